#include "countdown/countdown_window.h"
#include "engine/countdown_clock.h"
#include "engine/display_text.h"
#include "qtruntime/font_colour_dialog.h"
#include "qtruntime/grid_timer.h"
#include "qtruntime/program_text.h"
#include "qtruntime/qt_window_runtime.h"
#include "settings/settings_window.h"
#include "tests/qt_runtime_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class CountdownWindowTest : public QObject, private QtRuntimeFixture {
    Q_OBJECT

private:
    template <typename T> T* setting(const char* name)
    {
        return qobject_cast<T*>(runtime->control(Window::SettingsWindow, name));
    }
    QWidget* window() { return runtime->widget(Window::CountdownWindow); }
    QLabel* label() { return qobject_cast<QLabel*>(runtime->control(Window::CountdownWindow, "透明标签1")); }
    void start(const QString& seconds)
    {
        setting<QLineEdit>("编辑框_秒")->setText(seconds);
        QTest::mouseClick(setting<QPushButton>("按钮1"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }
    void pressOnLine() { QTest::mouseClick(label(), Qt::LeftButton, {}, QPoint(20, 20)); }
    // Runs once the dialog that a press opens is shown.
    void whenDialogOpens(std::function<void(FontColourDialog*)> act)
    {
        QTimer::singleShot(50, runtime->widget(Window::SettingsWindow), [this, act] {
            FontColourDialog* dialog = runtime->openDialog(Window::CountdownWindow);
            QVERIFY(dialog);
            act(dialog);
        });
    }

private slots:
    void init() { startProgram(); }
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
        GridTimer* refresh = qobject_cast<GridTimer*>(runtime->control(Window::CountdownWindow, "时钟1"));
        QVERIFY(refresh->isActive());
        QCOMPARE(refresh->period().count(), 1000);
    }

    void fullScreenMaximisesAndTheLabelFollowsEverySize()
    {
        setting<QCheckBox>("选择框1")->setChecked(true);
        start(QStringLiteral("5"));
        QTRY_VERIFY(window()->isMaximized());
        QTRY_COMPARE(label()->size(), window()->size());
        QVERIFY(window()->width() > 380);
        window()->showNormal();
        QTRY_COMPARE(label()->size(), window()->size());
        window()->resize(500, 300);
        QTRY_COMPARE(label()->size(), QSize(500, 300));
        QCOMPARE(label()->pos(), QPoint(8, 0));
    }

    void refreshShowsTheLineAndTheCompletionText()
    {
        setting<QCheckBox>("选择框3")->setChecked(true);
        setting<QPlainTextEdit>("编辑框_完")->setPlainText(QStringLiteral("下课了\n<b>不是粗体</b>"));
        setting<QPlainTextEdit>("编辑框_前")->setPlainText(QStringLiteral("距离"));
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

    void theRefreshTimerDrivesTheLabelAndTheCloseOption()
    {
        setting<QCheckBox>("选择框2")->setChecked(true);
        start(QStringLiteral("1"));
        QTRY_VERIFY_WITH_TIMEOUT(!runtime->widget(Window::CountdownWindow), 3500);
        QVERIFY(runtime->widget(Window::SettingsWindow)->isVisible());
        QVERIFY2(qobject_cast<GridTimer*>(runtime->control(Window::SettingsWindow, "时钟1"))->isActive(),
                 "the tick goes on");
    }

    void writesToAClosedWindowAreIgnored()
    {
        start(QStringLiteral("1"));
        runtime->CloseWindow(Window::CountdownWindow);
        QVERIFY(!window());
        runtime->WriteProperty({Window::CountdownWindow, "透明标签1"}, Property::Caption, FontField::None,
                               "x");
        QCOMPARE(Runtime().ReadProperty({Window::CountdownWindow, ""}, Property::Width, FontField::None), 0);
        QVERIFY(
            Runtime().ReadTextProperty({Window::CountdownWindow, "透明标签1"}, Property::Caption).isAbsent());
    }

    void aCancelledDialogChangesNothing()
    {
        start(QStringLiteral("9"));
        const QFont before = label()->font();
        whenDialogOpens([](FontColourDialog* dialog) { dialog->reject(); });
        pressOnLine();
        QCOMPARE(label()->font(), before);
        QCOMPARE(label()->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    void aConfirmedDialogGivesTheLabelItsFontAndColour()
    {
        start(QStringLiteral("9"));
        whenDialogOpens([](FontColourDialog* dialog) {
            dialog->findChild<QFontDialog*>()->setCurrentFont(QFont(QStringLiteral("Noto Sans CJK SC"), 40));
            dialog->setChosenColour(QColor(Qt::red));
            dialog->accept();
        });
        pressOnLine();
        QCOMPARE(QFontInfo(label()->font()).pointSize(), 40);
        QCOMPARE(label()->font().families().constFirst(), QStringLiteral("Noto Sans CJK SC"));
        QCOMPARE(label()->palette().color(QPalette::WindowText), QColor(Qt::red));

        // The next dialog starts from the last confirmed choice.
        whenDialogOpens([](FontColourDialog* dialog) {
            QCOMPARE(QFontInfo(dialog->chosenFont()).pointSize(), 40);
            dialog->reject();
        });
        pressOnLine();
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
            setting<QLineEdit>("编辑框_秒")->setText(QString::number(press));
            QTest::mouseClick(setting<QPushButton>("按钮1"), Qt::LeftButton);
        }
        QCoreApplication::processEvents();
        int countdownWindows = 0;
        for (QWidget* topLevel : QApplication::topLevelWidgets())
            countdownWindows += topLevel->isVisible() && topLevel != runtime->widget(Window::SettingsWindow);
        QCOMPARE(countdownWindows, 1);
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
        setting<QCheckBox>("选择框2")->setChecked(bothOptions);
        setting<QCheckBox>("选择框3")->setChecked(bothOptions);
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
            dialog->findChild<QFontDialog*>()->setCurrentFont(QFont(QStringLiteral("Noto Sans CJK SC"), 40));
            dialog->accept();
        });
        pressOnLine();
        RefreshDisplay();
        runtime->CloseWindow(Window::CountdownWindow);
        start(QStringLiteral("9"));
        QCOMPARE(label()->text(), QStringLiteral("透明标签"));
        QCOMPARE(label()->font().pixelSize(), 19);
        QVERIFY(qobject_cast<GridTimer*>(runtime->control(Window::CountdownWindow, "时钟1"))->isActive());
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    CountdownWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qt_countdown_window_test.moc"
