#include "program/countdown_window/countdown_window.h"
#include "program/engine/countdown_clock.h"
#include "program/engine/display_text.h"
#include "program/settings_window/settings_window.h"
#include "runtimes/core/timing/grid_events.h"
#include "runtimes/qt/font_dialog.h"
#include "runtimes/qt/program_text.h"
#include "runtimes/qt/qt_application.h"
#include "runtimes/qt/qt_window_runtime.h"
#include "runtimes/qt/runtime_widgets.h"
#include "tests/frame_answer_hold.h"
#include "tests/qt_runtime_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <optional>

// Lets the compositor's answers reach the toolkit again when it goes.
struct AnswersAgain {
    ~AnswersAgain() { FrameAnswerHold::answerAgain(); }
};

class QtCountdownWindowTest : public QObject, private QtRuntimeFixture {
    Q_OBJECT

private:
    template <typename T> T* setting(ControlRef ref) { return qobject_cast<T*>(runtime->control(ref)); }
    QWidget* window() { return runtime->widget(Window::CountdownWindow); }
    QLabel* label() { return qobject_cast<QLabel*>(runtime->control(Countdown::透明标签1)); }
    void start(const QString& seconds)
    {
        setting<QLineEdit>(Settings::编辑框_秒)->setText(seconds);
        QTest::mouseClick(setting<QPushButton>(Settings::按钮1), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }
    void pressOnLine() { QTest::mouseClick(label(), Qt::LeftButton, {}, QPoint(20, 20)); }
    // Runs once the dialog that a press opens is shown. A dialog still open after the act is cancelled,
    // so that a failing step ends its test instead of waiting forever.
    void whenDialogOpens(std::function<void(FontColourDialog*)> act)
    {
        QTimer::singleShot(50, runtime->widget(Window::SettingsWindow), [this, act] {
            QPointer<FontColourDialog> dialog = runtime->openDialog(Window::CountdownWindow);
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            act(dialog);
            if (dialog && dialog->isVisible() && !dialog->closing()) {
                dialog->reject();
                QFAIL("the dialog was still open after the step");
            }
        });
    }
    struct Look {
        QString face;
        int pixelSize;
        bool bold, italic, underline, strikeOut;
        QColor colour;
        bool operator==(const Look&) const = default;
    };
    Look look()
    {
        const QFont font = label()->font();
        return {QFontInfo(font).family(),
                QFontInfo(font).pixelSize(),
                font.bold(),
                font.italic(),
                font.underline(),
                font.strikeOut(),
                label()->palette().color(QPalette::WindowText)};
    }
    // The chooser's face list, style list and size list, left to right as it lays them out. The list
    // that a combo box pops up is not one of them (Qt 6.8 builds the writing systems' at once).
    static QList<QListView*> chooserLists(FontColourDialog* dialog)
    {
        QList<QListView*> lists;
        for (QListView* list : dialog->chooser()->findChildren<QListView*>()) {
            bool popup = false;
            for (QObject* above = list->parent(); above && !popup; above = above->parent())
                popup = qobject_cast<QComboBox*>(above) != nullptr;
            if (!popup)
                lists << list;
        }
        const auto left = [dialog](QListView* list) { return list->mapTo(dialog, QPoint()).x(); };
        std::ranges::sort(lists, {}, left);
        return lists;
    }
    static QPushButton* colourButton(FontColourDialog* dialog)
    {
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->accessibleName() == QStringLiteral("颜色"))
                return button;
        return nullptr;
    }
    static QLineEdit* sizeBox(FontColourDialog* dialog)
    {
        for (QLineEdit* edit : dialog->chooser()->findChildren<QLineEdit*>())
            if (!edit->isReadOnly() && edit->validator())
                return edit;
        return nullptr;
    }

private slots:
    void init() { QVERIFY(startProgram()); }
    void cleanup() { endProgram(); }

    void opensAtItsStoredSizeShowingTheStoredCaptionAndFont()
    {
        start(QStringLiteral("5"));
        QCOMPARE(window()->size(), QSize(380, 365));
        QVERIFY(!window()->isMaximized());
        QCOMPARE(label()->text(), QStringLiteral("透明标签"));
        QCOMPARE(label()->pos(), QPoint(8, 0));
        QCOMPARE(label()->size(), QSize(380, 365));
        QCOMPARE(label()->font().pixelSize(), 19);
        QCOMPARE(label()->font().families().constFirst(), QStringLiteral("黑体"));
        QCOMPARE(label()->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(label()->alignment(), Qt::AlignCenter);
        QVERIFY(label()->wordWrap());
        GridEvents* refresh = runtime->timerEvents(Countdown::时钟1);
        QVERIFY(refresh->running());
        QCOMPARE(refresh->period().count(), 1000);
    }

    void fullScreenMaximisesAndTheLabelFollowsEverySize()
    {
        setting<QCheckBox>(Settings::选择框1)->setChecked(true);
        start(QStringLiteral("5"));
        QTRY_VERIFY(window()->isMaximized());
        QTRY_COMPARE(label()->size(), window()->size());
        QVERIFY(window()->width() > 380);
        const QSize maximised = window()->size();
        window()->showNormal();
        // Resized before the compositor has given back its normal size, the window would be drawn at
        // a size that does not match the state the compositor last gave it.
        QTRY_VERIFY(window()->size() != maximised);
        QTRY_COMPARE(label()->size(), window()->size());
        window()->resize(500, 300);
        QTRY_COMPARE(label()->size(), QSize(500, 300));
        QCOMPARE(label()->pos(), QPoint(8, 0));
    }

    void refreshShowsTheLineAndTheCompletionText()
    {
        setting<QCheckBox>(Settings::选择框3)->setChecked(true);
        setting<QPlainTextEdit>(Settings::编辑框_完)->setPlainText(QStringLiteral("下课了\n<b>不是粗体</b>"));
        setting<QPlainTextEdit>(Settings::编辑框_前)->setPlainText(QStringLiteral("距离"));
        start(QStringLiteral("2"));
        SettingsTimerFired();
        RefreshDisplay();
        QCOMPARE(label()->text(), QStringLiteral("距离0时0分1秒"));
        QCOMPARE(label()->accessibleName(), label()->text());
        SettingsTimerFired();
        RefreshDisplay();
        QCOMPARE(label()->text(), QStringLiteral("下课了\n<b>不是粗体</b>"));
        QCOMPARE(label()->textFormat(), Qt::PlainText);
    }

    // On a touch screen (an interactive board) the finger's tap is the press: Qt makes the primary
    // button's press of a touch that no widget takes, and the line reports it where it landed, with no
    // key held.
    void aClickOrATapOnTheLineOpensTheFontDialog_data()
    {
        QTest::addColumn<bool>("tap");
        QTest::newRow("the primary button's click") << false;
        QTest::newRow("a tap on a touch screen") << true;
    }
    void aClickOrATapOnTheLineOpensTheFontDialog()
    {
        QFETCH(bool, tap);
        start(QStringLiteral("9"));
        auto* line = qobject_cast<PressableLabel*>(label());
        QVERIFY(line);
        struct Press {
            QPoint at;
            Qt::KeyboardModifiers held;
        };
        std::optional<Press> reported;
        const auto report = line->pressed;
        line->pressed = [&reported, report](int x, int y, Qt::KeyboardModifiers held) {
            reported = Press{{x, y}, held};
            report(x, y, held);
        };
        whenDialogOpens([](FontColourDialog* dialog) {
            dialog->chooser()->setCurrentFont(QFont(QStringLiteral("Noto Sans CJK SC"), 40));
            dialog->accept();
        });
        const QPoint at(20, 30);
        if (tap) {
            static QPointingDevice* const touchScreen =
                QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
            QTest::touchEvent(window(), touchScreen).press(0, at, line);
            QTest::touchEvent(window(), touchScreen).release(0, at, line);
        } else {
            QTest::mouseClick(line, Qt::LeftButton, {}, at);
        }
        QVERIFY2(reported, "the line reported no press");
        QCOMPARE(reported->at, at);
        QCOMPARE(reported->held, Qt::NoModifier);
        QCOMPARE(label()->font().families().constFirst(), QStringLiteral("Noto Sans CJK SC"));
    }

    void aConfirmedDialogGivesTheLabelItsFontAndColour_data()
    {
        QTest::addColumn<bool>("underline");
        QTest::addColumn<bool>("strikeOut");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("underline, red") << true << false << QColor(Qt::red);
        QTest::newRow("strike-through, blue") << false << true << QColor(Qt::blue);
    }
    void aConfirmedDialogGivesTheLabelItsFontAndColour()
    {
        QFETCH(bool, underline);
        QFETCH(bool, strikeOut);
        QFETCH(QColor, colour);
        start(QStringLiteral("9"));
        whenDialogOpens([&](FontColourDialog* dialog) {
            QFont chosen(QStringLiteral("Noto Sans CJK SC"), 40);
            chosen.setUnderline(underline);
            chosen.setStrikeOut(strikeOut);
            dialog->chooser()->setCurrentFont(chosen);
            dialog->setChosenColour(colour);
            dialog->accept();
        });
        pressOnLine();
        QCOMPARE(QFontInfo(label()->font()).pointSize(), 40);
        QCOMPARE(label()->font().families().constFirst(), QStringLiteral("Noto Sans CJK SC"));
        QCOMPARE(label()->font().underline(), underline);
        QCOMPARE(label()->font().strikeOut(), strikeOut);
        QCOMPARE(label()->palette().color(QPalette::WindowText), colour);

        // The next dialog starts from the last confirmed choice.
        whenDialogOpens([&](FontColourDialog* dialog) {
            QCOMPARE(QFontInfo(dialog->chosenFont()).pointSize(), 40);
            QCOMPARE(dialog->chosenFont().underline(), underline);
            QCOMPARE(dialog->chosenColour(), colour);
            dialog->reject();
        });
        pressOnLine();
    }

    void confirmingTheFirstDialogUnchangedKeepsTheLook()
    {
        start(QStringLiteral("9"));
        const Look before = look();
        whenDialogOpens([this](FontColourDialog* dialog) {
            // The chooser offers the face the label draws, not the one its style names, which may be
            // missing here and stand for another face on another machine.
            QCOMPARE(dialog->chooser()->currentFont().family(), QFontInfo(label()->font()).family());
            dialog->accept();
        });
        pressOnLine();
        const Look after = look();
        QCOMPARE(after.face, before.face);
        QCOMPARE(after.pixelSize, 19);
        QVERIFY(after == before);
    }

    void keysActOnTheWholeDialog_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("confirmed");
        for (const char* where : {"face list", "style list", "size list", "size box", "colour button"})
            QTest::newRow(qPrintable(QStringLiteral("Esc in the %1").arg(QLatin1String(where))))
                << QString::fromLatin1(where) << int(Qt::Key_Escape) << false;
        for (const char* where : {"face list", "style list", "size list", "size box"})
            QTest::newRow(qPrintable(QStringLiteral("Enter in the %1").arg(QLatin1String(where))))
                << QString::fromLatin1(where) << int(Qt::Key_Return) << true;
    }
    void keysActOnTheWholeDialog()
    {
        QFETCH(QString, where);
        QFETCH(int, key);
        QFETCH(bool, confirmed);
        start(QStringLiteral("9"));
        const Look before = look();
        QString otherFace;
        whenDialogOpens([&](FontColourDialog* dialog) {
            const QList<QListView*> lists = chooserLists(dialog);
            QCOMPARE(lists.size(), 3);
            // First pick another face with the mouse, as a user trying the choices would.
            QListView* faces = lists[0];
            const QModelIndex other = faces->model()->index(0, 0);
            otherFace = other.data().toString();
            QTest::mouseClick(faces->viewport(), Qt::LeftButton, {}, faces->visualRect(other).center());
            QWidget* target = where == QLatin1String("face list")    ? static_cast<QWidget*>(lists[0])
                              : where == QLatin1String("style list") ? lists[1]
                              : where == QLatin1String("size list")  ? lists[2]
                              : where == QLatin1String("size box")   ? static_cast<QWidget*>(sizeBox(dialog))
                                                                     : colourButton(dialog);
            QVERIFY(target);
            target->setFocus();
            QTest::keyClick(target, Qt::Key(key));
            QTRY_VERIFY2(!dialog->isVisible(), "the whole dialog closes");
            QVERIFY(dialog->chooser()->isVisibleTo(dialog));
        });
        pressOnLine();
        if (confirmed)
            QCOMPARE(look().face, QFontInfo(QFont(otherFace)).family());
        else
            QVERIFY2(look() == before, "a cancelled dialog changes nothing");
    }

    // A dialog taken down while the toolkit's Wayland event thread is handling the compositor's answer
    // to its last frame: after a repaint, the key comes while that thread is held in the answer (see
    // frame_answer_hold.h), the moment at which a busy machine now and then preempts it. Qt 6.8 takes
    // some answers on its main thread, which is never held, and weston 14 answers no frame of a window
    // it does not show on its output (where it places a new dialog is its own choice), so the dialog
    // is repainted for another answer for five seconds; where none is held, the key comes all the
    // same. Elsewhere than on Wayland nothing answers frames, and the key comes after the repaint.
    // Counts the closes that met an answer: what the cases check is that the program survives every
    // close however it comes, and the closes that met an answer are those that could show the fault.
    static void closeWhileTheFrameIsAnswered(QWidget* window, const std::function<void()>& close, int& met)
    {
        const bool wayland = onWayland();
        struct Release {
            ~Release() { FrameAnswerHold::release(); }
        } release;
        if (wayland)
            FrameAnswerHold::arm(window->windowHandle()->handle());
        const QDeadlineTimer patience(5000);
        do
            window->repaint();
        while (wayland && !QTest::qWaitFor(FrameAnswerHold::holding, 1000) && !patience.hasExpired());
        met += FrameAnswerHold::holding() ? 1 : 0;
        close();
    }
    static void closeByKeyWhileTheFrameIsAnswered(QWidget* dialog, QWidget* target, Qt::Key key, int& met)
    {
        closeWhileTheFrameIsAnswered(
            dialog, [&] { QTest::keyClick(target, key); }, met);
        FrameAnswerHold::release();
        QTRY_VERIFY2_WITH_TIMEOUT(!dialog->isVisible(), "the dialog closes", 20000);
    }
    static bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }
    // How many closes meet an answer is the toolkit's and the compositor's to decide (Qt 6.4 answers
    // frames on its event thread, Qt 6.8 takes some on its main thread, and weston answers no frame of
    // a window it does not show), so it is said, not demanded: a run where none met shows the program
    // surviving the closes, and no more.
    static void tellMet(int met, int rounds, const char* window)
    {
        if (onWayland())
            qInfo("%d of %d closes met an answer to the %s's frame", met, rounds, window);
    }

    void closingTheDialogByKeyWhileItsFrameIsAnsweredKeepsTheProgram()
    {
        const int rounds = qEnvironmentVariableIsSet("COUNTDOWN_DIALOG_ROUNDS")
                               ? qEnvironmentVariableIntValue("COUNTDOWN_DIALOG_ROUNDS")
                               : 6;
        start(QStringLiteral("3600"));
        int met = 0;
        for (int round = 0; round < rounds; ++round) {
            bool closed = false;
            whenDialogOpens([&](FontColourDialog* dialog) {
                QListView* faces = chooserLists(dialog).value(0);
                QVERIFY(faces);
                faces->setFocus();
                faces->setCurrentIndex(faces->model()->index(round % 3, 0));
                closeByKeyWhileTheFrameIsAnswered(dialog, faces, round % 2 ? Qt::Key_Return : Qt::Key_Escape,
                                                  met);
                closed = !QTest::currentTestFailed();
            });
            pressOnLine();
            QVERIFY2(closed, qPrintable(QStringLiteral("round %1: the dialog did not close").arg(round)));
        }
        tellMet(met, rounds, "dialog");
    }

    // The colour chooser that the dialog opens is a dialog of its own, closed by a key the same way.
    void closingTheColourChooserByKeyWhileItsFrameIsAnsweredKeepsTheProgram()
    {
        const int rounds = qEnvironmentVariableIsSet("COUNTDOWN_DIALOG_ROUNDS")
                               ? qEnvironmentVariableIntValue("COUNTDOWN_DIALOG_ROUNDS")
                               : 6;
        start(QStringLiteral("3600"));
        const QColor before = look().colour;
        int met = 0;
        for (int round = 0; round < rounds; ++round) {
            bool closed = false;
            whenDialogOpens([&](FontColourDialog* dialog) {
                QPushButton* colour = colourButton(dialog);
                QVERIFY(colour);
                QTimer::singleShot(50, dialog, [&] {
                    QPointer<QColorDialog> chooser = dialog->findChild<QColorDialog*>();
                    // A chooser left open by a failed step would keep the test waiting.
                    struct Cancel {
                        QPointer<QColorDialog>& chooser;
                        ~Cancel()
                        {
                            if (chooser && chooser->isVisible())
                                chooser->reject();
                        }
                    } cancel{chooser};
                    QVERIFY2(chooser, "the colour chooser opens");
                    QVERIFY(QTest::qWaitForWindowExposed(chooser));
                    closeByKeyWhileTheFrameIsAnswered(
                        chooser, chooser->focusWidget() ? chooser->focusWidget() : chooser, Qt::Key_Escape,
                        met);
                    closed = !QTest::currentTestFailed();
                });
                QTest::mouseClick(colour, Qt::LeftButton);
                QTest::keyClick(dialog, Qt::Key_Escape);
                QTRY_VERIFY2(!dialog->isVisible(), "the font dialog closes after the chooser");
            });
            pressOnLine();
            QVERIFY2(closed,
                     qPrintable(QStringLiteral("round %1: the colour chooser did not close").arg(round)));
        }
        QCOMPARE(look().colour, before);
        tellMet(met, rounds, "chooser");
    }

    // The countdown window taken down the same way, closed by the program (as at zero) and by the
    // user; it takes no input until it goes.
    void closingTheWindowWhileItsFrameIsAnsweredKeepsTheProgram()
    {
        const int rounds = qEnvironmentVariableIsSet("COUNTDOWN_DIALOG_ROUNDS")
                               ? qEnvironmentVariableIntValue("COUNTDOWN_DIALOG_ROUNDS")
                               : 6;
        int met = 0;
        for (int round = 0; round < rounds; ++round) {
            start(QStringLiteral("3600"));
            QPointer<QWidget> closed = window();
            const bool byTheUser = round % 2;
            closeWhileTheFrameIsAnswered(
                closed,
                [&] {
                    if (byTheUser)
                        closed->close();
                    else
                        runtime->CloseWindow(Window::CountdownWindow);
                },
                met);
            QVERIFY2(!window(), "the program has closed the window");
            QVERIFY2(!closed || !closed->isVisible() || !closed->isEnabled(),
                     "the closing window takes no input");
            FrameAnswerHold::release();
            QTRY_VERIFY2_WITH_TIMEOUT(
                !closed, qPrintable(QStringLiteral("round %1: the window goes").arg(round)), 20000);
        }
        QVERIFY(runtime->widget(Window::SettingsWindow)->isVisible());
        tellMet(met, rounds, "window");
    }

    // The window's next frame drawn with its answer kept from the toolkit, as a compositor that does
    // not draw the window never answers it (weston answers no frame of a window off its outputs), until
    // the returned guard goes. Elsewhere than on Wayland there is no answer to keep.
    [[nodiscard]] static AnswersAgain withholdTheNextFrame(QWidget* window, bool& withheld)
    {
        if (onWayland()) {
            FrameAnswerHold::withhold(window->windowHandle()->handle());
            withheld = QTest::qWaitFor(
                [window] {
                    window->repaint();
                    return FrameAnswerHold::withheld() > 0;
                },
                10000);
        } else {
            withheld = true;
        }
        return {};
    }

    // A window whose last frame is never answered goes all the same, a second or so after it closed.
    void aWindowWhoseLastFrameIsNeverAnsweredGoes()
    {
        start(QStringLiteral("3600"));
        QPointer<QWidget> closed = window();
        bool withheld = false;
        const AnswersAgain answers = withholdTheNextFrame(closed, withheld);
        QVERIFY2(withheld, "no frame of the countdown window asked the compositor for an answer");
        runtime->CloseWindow(Window::CountdownWindow);
        QTRY_VERIFY2_WITH_TIMEOUT(!closed, "the window goes though its last frame is never answered", 20000);
        QVERIFY(runtime->widget(Window::SettingsWindow)->isVisible());
    }

    // The program's end, the settings window closed by the user: its loop ends only once every window
    // it closed has gone, the countdown window too, whose last frame is never answered.
    void theLoopEndsOnceEveryClosedWindowHasGone()
    {
        start(QStringLiteral("3600"));
        QPointer<QWidget> countdown = window();
        QPointer<QWidget> settings = runtime->widget(Window::SettingsWindow);
        bool withheld = false;
        const AnswersAgain answers = withholdTheNextFrame(countdown, withheld);
        QVERIFY2(withheld, "no frame of the countdown window asked the compositor for an answer");
        QObject context;
        QTimer::singleShot(0, &context, [settings] { settings->close(); });
        bool rescued = false;
        QTimer::singleShot(20000, &context, [&rescued] {
            rescued = true;
            QCoreApplication::exit(1);
        });
        runtime->RunMessageLoop();
        QVERIFY2(!rescued, "the loop went on after the settings window closed");
        QVERIFY2(!countdown || !countdown->isVisible(), "the loop ended before the countdown window went");
        QVERIFY2(!settings || !settings->isVisible(), "the loop ended before the settings window went");
    }

    void sizesReachAProjectorsScreen()
    {
        start(QStringLiteral("9"));
        whenDialogOpens([](FontColourDialog* dialog) {
            QListView* sizes = chooserLists(dialog).value(2);
            QVERIFY(sizes);
            const auto listed = [sizes] {
                QList<int> values;
                for (int row = 0; row < sizes->model()->rowCount(); ++row)
                    values << sizes->model()->index(row, 0).data().toInt();
                return values;
            };
            QVERIFY(listed().contains(300));
            QVERIFY(listed().contains(72));
            // Another face refills the list; the large sizes come back with it.
            QListView* faces = chooserLists(dialog).value(0);
            faces->setCurrentIndex(faces->model()->index(1, 0));
            QVERIFY(listed().contains(300));

            QLineEdit* box = sizeBox(dialog);
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("1000"));
            QCOMPARE(box->text(), QStringLiteral("1000"));
            QTest::keyClick(box, Qt::Key_Return);
        });
        pressOnLine();
        QCOMPARE(QFontInfo(label()->font()).pointSize(), 1000);
    }

    // The box takes any number of as many digits as the largest size while it is typed; what is
    // confirmed is never larger than the largest size of every run time, in the look's pixels.
    void aSizeTypedAboveTheLargestGivesTheLargest()
    {
        start(QStringLiteral("9"));
        whenDialogOpens([](FontColourDialog* dialog) {
            QLineEdit* box = sizeBox(dialog);
            QVERIFY(box);
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("9999"));
            QTest::keyClick(box, Qt::Key_Return);
        });
        pressOnLine();
        QCOMPARE(label()->font().pixelSize(), largestFontSize);
    }

    void closingTheWindowWhileTheDialogIsOpenIsHarmless()
    {
        start(QStringLiteral("9"));
        whenDialogOpens([this](FontColourDialog*) { runtime->CloseWindow(Window::CountdownWindow); });
        pressOnLine();
        QVERIFY(!window());
        QVERIFY(!runtime->openDialog(Window::CountdownWindow));
        QTest::qWait(10); // let the closed window be deleted
    }

    void aThousandPressesLeaveOneWindowFollowingTheLast()
    {
        for (int press = 1; press <= 1000; ++press) {
            setting<QLineEdit>(Settings::编辑框_秒)->setText(QString::number(press));
            QTest::mouseClick(setting<QPushButton>(Settings::按钮1), Qt::LeftButton);
        }
        // On Wayland a closed window goes only once its last frame is answered.
        const auto countdownWindows = [this] {
            int visible = 0;
            for (QWidget* topLevel : QApplication::topLevelWidgets())
                visible += topLevel->isVisible() && topLevel != runtime->widget(Window::SettingsWindow);
            return visible;
        };
        QTRY_COMPARE_WITH_TIMEOUT(countdownWindows(), 1, 20000);
        QCOMPARE(remainingSeconds, 1000);
        SettingsTimerFired();
        QCOMPARE(FromProgramText(displayText.get()), QStringLiteral("0时0分999秒"));
    }

    void closingTheWindowInAnyStateIsHarmless_data()
    {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<bool>("bothOptions");
        QTest::addColumn<int>("ticksBeforeClose");
        QTest::newRow("before its first refresh") << "5" << false << 0;
        QTest::newRow("while counting") << "5" << false << 2;
        QTest::newRow("at zero with both options") << "1" << true << 1;
    }
    void closingTheWindowInAnyStateIsHarmless()
    {
        QFETCH(QString, seconds);
        QFETCH(bool, bothOptions);
        QFETCH(int, ticksBeforeClose);
        setting<QCheckBox>(Settings::选择框2)->setChecked(bothOptions);
        setting<QCheckBox>(Settings::选择框3)->setChecked(bothOptions);
        start(seconds);
        for (int tick = 0; tick < ticksBeforeClose; ++tick) {
            SettingsTimerFired();
            RefreshDisplay();
        }
        if (window())
            window()->close();
        QVERIFY(!window());
        QTest::qWait(10);
        SettingsTimerFired();
        RefreshDisplay(); // a refresh that a closed window's timer could no longer send
        start(QStringLiteral("3"));
        QCOMPARE(label()->text(), QStringLiteral("透明标签"));
    }

    void aReopenedWindowStartsFromItsStoredLook()
    {
        start(QStringLiteral("9"));
        whenDialogOpens([](FontColourDialog* dialog) {
            dialog->chooser()->setCurrentFont(QFont(QStringLiteral("Noto Sans CJK SC"), 40));
            dialog->accept();
        });
        pressOnLine();
        RefreshDisplay();
        runtime->CloseWindow(Window::CountdownWindow);
        start(QStringLiteral("9"));
        QCOMPARE(label()->text(), QStringLiteral("透明标签"));
        QCOMPARE(label()->font().pixelSize(), 19);
        QVERIFY(runtime->timerEvents(Countdown::时钟1)->running());
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PrepareApplication();
    QtCountdownWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qt_countdown_window_test.moc"
