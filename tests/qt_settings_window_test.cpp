#include "program/engine/countdown_clock.h"
#include "program/engine/display_text.h"
#include "program/program.h"
#include "program/program_windows.h"
#include "program/settings_window/settings_window.h"
#include "runtimes/core/timing/clock.h"
#include "runtimes/core/timing/grid_events.h"
#include "runtimes/qt/program_text.h"
#include "runtimes/qt/qt_application.h"
#include "runtimes/qt/qt_window_runtime.h"
#include "runtimes/qt/runtime_widgets.h"
#include "tests/qt_runtime_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <utility>

// At the first paint of a program window, notes each caption not yet shown or not yet placed.
class FirstPaintWatch : public QObject {
public:
    bool painted = false;
    QStringList missing;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = dynamic_cast<RuntimeWindow*>(watched);
        if (event->type() != QEvent::Paint || !window || std::exchange(painted, true))
            return false;
        for (PressableLabel* label : window->findChildren<PressableLabel*>())
            if (label->text().isEmpty() && !label->caption().isEmpty())
                missing << label->caption() + QStringLiteral(" not shown");
        for (WrappingCheckBox* option : window->findChildren<WrappingCheckBox*>())
            if (option->captionLabel()->geometry().isEmpty())
                missing << option->accessibleName() + QStringLiteral(" not placed");
        return false;
    }
};

class QtSettingsWindowTest : public QObject, private QtRuntimeFixture {
    Q_OBJECT

private:
    QWidget* window() { return runtime->widget(Window::SettingsWindow); }
    template <typename T> T* control(ControlRef ref) { return qobject_cast<T*>(runtime->control(ref)); }
    void press() { QTest::mouseClick(control<QPushButton>(Settings::按钮1), Qt::LeftButton); }
    // Key events carrying any character, as an input method delivers them.
    static void typeInto(QWidget* box, const QString& text)
    {
        for (QChar character : text) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            QApplication::sendEvent(box, &key);
        }
    }

private slots:
    void init()
    {
        QVERIFY(startProgram());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }
    void cleanup() { endProgram(); }

    // Every caption can be read whole: a label's text fits its box at its width, a button's its face,
    // and a check box's caption lies inside the window without running into another control. Run at
    // scale 1 and, as a second test, at scale 2.
    void everyCaptionFitsItsControl()
    {
        const QRect client = window()->rect();
        const QList<QWidget*> controls = window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            const QString name =
                control->objectName().isEmpty() ? control->accessibleName() : control->objectName();
            QVERIFY2(client.contains(control->geometry()), qPrintable(name + QStringLiteral(" is cut off")));
            QVERIFY2(control->isVisible() && control->isEnabled(), qPrintable(name));
            if (auto* button = qobject_cast<QPushButton*>(control)) {
                const int needed = button->fontMetrics().horizontalAdvance(button->text()) +
                                   2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
                QVERIFY2(needed <= button->width(), qPrintable(name));
            }
            if (auto* label = qobject_cast<QLabel*>(control); label && !label->objectName().isEmpty())
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(name + QStringLiteral(" wraps beyond its height")));
            auto* option = dynamic_cast<WrappingCheckBox*>(control);
            if (!option)
                continue;
            const QLabel* caption = option->captionLabel();
            QVERIFY2(client.contains(caption->geometry()),
                     qPrintable(name + QStringLiteral("'s caption is cut off")));
            QVERIFY2(caption->heightForWidth(caption->width()) <= caption->height(), qPrintable(name));
            for (QWidget* other : controls) {
                auto* otherLabel = dynamic_cast<PressableLabel*>(other);
                const bool emptyLabel = otherLabel && otherLabel->caption().isEmpty();
                if (other == option || other == caption || emptyLabel)
                    continue;
                // The rows of two check boxes may share a sliver of two pixels, no more.
                const QRect shared = caption->geometry() & other->geometry();
                QVERIFY2(shared.isEmpty() || shared.height() <= 2 || shared.width() <= 2,
                         qPrintable(name + QStringLiteral("'s caption runs into ") + other->objectName()));
            }
        }
    }

    // The captions are laid out after the window goes to the display; they are in place, and shown,
    // by its first paint, not a frame later.
    void theFirstPaintShowsEveryCaptionInPlace()
    {
        endProgram();
        FirstPaintWatch watch;
        qApp->installEventFilter(&watch);
        QVERIFY(startProgram());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QTRY_VERIFY_WITH_TIMEOUT(watch.painted, 10'000);
        qApp->removeEventFilter(&watch);
        QVERIFY2(watch.missing.isEmpty(), qPrintable(watch.missing.join(QStringLiteral(", "))));
    }

    void everyBoxStartsEmptyAndEveryOptionClear()
    {
        for (QLineEdit* box : window()->findChildren<QLineEdit*>())
            QVERIFY(box->text().isEmpty());
        for (QPlainTextEdit* box : window()->findChildren<QPlainTextEdit*>())
            QVERIFY(box->toPlainText().isEmpty());
        for (QCheckBox* option : window()->findChildren<QCheckBox*>()) {
            QVERIFY(!option->isChecked());
            QVERIFY(!option->accessibleName().isEmpty());
        }
        QVERIFY(!runtime->timerEvents(Settings::时钟1)->running());
    }

    void editBoxesStayWhiteUnderAnyTheme_data()
    {
        QTest::addColumn<QPalette>("theme");
        QPalette dark(QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::Base, QColor(0x23, 0x23, 0x23));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        dark.setColor(QPalette::HighlightedText, Qt::white);
        QPalette highContrast(Qt::black);
        highContrast.setColor(QPalette::Base, Qt::black);
        highContrast.setColor(QPalette::Text, Qt::white);
        highContrast.setColor(QPalette::Highlight, Qt::white);
        highContrast.setColor(QPalette::HighlightedText, Qt::black);
        QTest::newRow("light") << QPalette(Qt::lightGray);
        QTest::newRow("dark") << dark;
        QTest::newRow("high contrast") << highContrast;
    }
    void editBoxesStayWhiteUnderAnyTheme()
    {
        QFETCH(QPalette, theme);
        const QPalette original = QApplication::palette();
        // A selection that shows on white keeps the theme's own colours.
        const bool themeSelectionShows = qGray(theme.color(QPalette::Highlight).rgb()) <= 200;
        const auto check = [this, &theme, themeSelectionShows] {
            QList<QWidget*> boxes;
            for (QLineEdit* box : window()->findChildren<QLineEdit*>())
                boxes << box;
            for (QPlainTextEdit* box : window()->findChildren<QPlainTextEdit*>())
                boxes << box;
            QCOMPARE(boxes.size(), 6);
            for (QWidget* box : boxes) {
                const QPalette palette = box->palette();
                QCOMPARE(palette.color(QPalette::Base), QColor(Qt::white));
                QCOMPARE(palette.color(QPalette::Text), QColor(Qt::black));
                QVERIFY2(qGray(palette.color(QPalette::Highlight).rgb()) <= 200,
                         "the selection shows on white");
                QVERIFY2(qAbs(qGray(palette.color(QPalette::Highlight).rgb()) -
                              qGray(palette.color(QPalette::HighlightedText).rgb())) > 100,
                         "selected text shows on the selection");
                if (themeSelectionShows && QApplication::palette() == theme) {
                    QCOMPARE(palette.color(QPalette::Highlight), theme.color(QPalette::Highlight));
                    QCOMPARE(palette.color(QPalette::HighlightedText),
                             theme.color(QPalette::HighlightedText));
                }
            }
        };
        // A theme chosen before the window opens, and one switched to while it is open.
        QApplication::setPalette(theme);
        endProgram();
        QVERIFY(startProgram());
        check();
        QApplication::setPalette(original);
        check();
        QApplication::setPalette(theme);
        check();
        QApplication::setPalette(original);
    }

    void focusMovesFromTheOptionsToTheButtonToTheBoxes()
    {
        using namespace Settings;
        const ControlRef expected[] = {选择框1,   选择框2,   选择框3,   按钮1,     编辑框_时,
                                       编辑框_分, 编辑框_秒, 编辑框_前, 编辑框_后, 编辑框_完};
        QWidget* widget = control<QWidget>(expected[0]);
        for (const ControlRef& ref : expected) {
            QCOMPARE(widget->objectName(), FromSource(ref.control));
            do
                widget = widget->nextInFocusChain();
            while (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible());
        }
    }

    void numberBoxesTakeASignAndDigitsOnly()
    {
        QLineEdit* hours = control<QLineEdit>(Settings::编辑框_时);
        typeInto(hours, QStringLiteral("-1x2a"));
        QCOMPARE(hours->text(), QStringLiteral("-12"));
        QLineEdit* minutes = control<QLineEdit>(Settings::编辑框_分);
        typeInto(minutes, QStringLiteral("１５分"));
        QCOMPARE(minutes->text(), QStringLiteral("１５"));
    }

    void textsCrossAsGb18030WithNothingLost()
    {
        control<QPlainTextEdit>(Settings::编辑框_前)->setPlainText(QStringLiteral("距离\n下课😀"));
        const Text read = Runtime().ReadTextProperty(Settings::编辑框_前, Property::Content);
        QCOMPARE(QByteArray(read.get()), ToProgramText(QStringLiteral("距离\n下课😀")));
        QCOMPARE(QByteArray("\xCA\xB1"), ToProgramText(QStringLiteral("时")));
        QCOMPARE(FromProgramText(read.get()), QStringLiteral("距离\n下课😀"));
    }

    void pressLoadsTheCountersAndStartsTheTick_data()
    {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QList<int>>("counters");
        QTest::newRow("empty") << ""
                               << ""
                               << "" << QList<int>{0, 0, 0};
        QTest::newRow("digits") << "1"
                                << "2"
                                << "3" << QList<int>{1, 2, 3};
        QTest::newRow("negative") << "-1"
                                  << ""
                                  << "5" << QList<int>{-1, 0, 5};
        QTest::newRow("full-width") << "１"
                                    << "－２"
                                    << "０３" << QList<int>{1, -2, 3};
        QTest::newRow("overflow") << "99999999999"
                                  << ""
                                  << "-99999999999" << QList<int>{2147483647, 0, -2147483647 - 1};
    }
    void pressLoadsTheCountersAndStartsTheTick()
    {
        QFETCH(QString, hours);
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        QFETCH(QList<int>, counters);
        control<QLineEdit>(Settings::编辑框_时)->setText(hours);
        control<QLineEdit>(Settings::编辑框_分)->setText(minutes);
        control<QLineEdit>(Settings::编辑框_秒)->setText(seconds);
        press();
        QCOMPARE((QList<int>{remainingHours, remainingMinutes, remainingSeconds}), counters);
        GridEvents* tick = runtime->timerEvents(Settings::时钟1);
        QVERIFY(tick->running());
        QCOMPARE(tick->period().count(), 1000);
        QVERIFY(runtime->widget(Window::CountdownWindow));
        QVERIFY2(window()->isVisible(), "the settings stay open beside the countdown");
    }

    void aLaterPressRestartsTheInterval()
    {
        press();
        QTest::qWait(600);
        // Measured from before the press, so that a loaded machine's delay after it does not count.
        const auto pressedAgain = SuspendAwareClock().now();
        press();
        const auto untilNextTick = runtime->timerEvents(Settings::时钟1)->nextDue() - pressedAgain;
        QVERIFY2(untilNextTick > std::chrono::milliseconds(900), "the next tick comes a full second later");
    }

    void aStalledThreadGetsEveryTickItOwes()
    {
        control<QLineEdit>(Settings::编辑框_秒)->setText(QStringLiteral("30"));
        QElapsedTimer sincePress;
        sincePress.start();
        press();
        QThread::msleep(3200);
        // The three ticks owed come back to back as soon as the thread is free, not one a second. One a
        // second would reach 27 no sooner than 1.8 s after the stall, so a loaded machine has 1.5 s.
        QTRY_VERIFY_WITH_TIMEOUT(remainingSeconds <= 27, 1500);
        const qint64 owed = 30 - remainingSeconds;
        QVERIFY2(owed <= sincePress.elapsed() / 1000, "no tick comes before it is due");
    }

    void theTickTimerDrivesTheCountdown()
    {
        control<QLineEdit>(Settings::编辑框_秒)->setText(QStringLiteral("2"));
        press();
        QTRY_COMPARE_WITH_TIMEOUT(remainingSeconds, 0, 10'000);
        QCOMPARE(FromProgramText(displayText.get()), QStringLiteral("0时0分0秒"));
    }
};

// A separate case: it runs the program from its entry to its exit.
class ProgramExitTest : public QObject {
    Q_OBJECT

private slots:
    void theCountdownWindowClosesAloneAndTheSettingsWindowEndsTheProgram()
    {
        QtWindowRuntime runtime(ProgramWindows());
        InstallRuntime(&runtime);
        bool ranOnAfterTheCountdownClosed = false;
        QTimer::singleShot(0, this, [&] {
            runtime.WriteProperty(Settings::编辑框_秒, Property::Content, FontField::None, "30");
            QTest::mouseClick(qobject_cast<QPushButton*>(runtime.control(Settings::按钮1)), Qt::LeftButton);
            QVERIFY(runtime.widget(Window::CountdownWindow));
            runtime.widget(Window::CountdownWindow)->close();
        });
        // The program runs on: its settings window stays and the tick goes on counting.
        QTimer::singleShot(1300, this, [&] {
            ranOnAfterTheCountdownClosed = runtime.widget(Window::SettingsWindow) &&
                                           runtime.widget(Window::SettingsWindow)->isVisible() &&
                                           !runtime.widget(Window::CountdownWindow) && remainingSeconds < 30;
            runtime.widget(Window::SettingsWindow)->close();
        });
        // Should the loop not end, this ends it, and the test fails.
        bool rescued = false;
        QTimer stuck;
        stuck.setSingleShot(true);
        connect(&stuck, &QTimer::timeout, this, [&rescued] {
            rescued = true;
            QCoreApplication::exit(1);
        });
        stuck.start(10'000);
        ProgramEntry();
        QVERIFY2(!rescued, "closing the settings window did not end the message loop");
        QVERIFY2(ranOnAfterTheCountdownClosed, "the program ran on after its countdown window closed");
        QCOMPARE(runtime.exitCode(), 0);
        QVERIFY2(displayText.isAbsent(), "the clean-up released the last line");
        QVERIFY(!runtime.widget(Window::CountdownWindow));
        QVERIFY(!runtime.widget(Window::SettingsWindow));
        InstallRuntime(nullptr);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PrepareApplication();
    QtSettingsWindowTest settings;
    ProgramExitTest program;
    return QTest::qExec(&settings, argc, argv) | QTest::qExec(&program, argc, argv);
}

#include "qt_settings_window_test.moc"
