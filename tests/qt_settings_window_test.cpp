#include "app/program_windows.h"
#include "engine/countdown_clock.h"
#include "engine/display_text.h"
#include "qtruntime/grid_timer.h"
#include "qtruntime/program_text.h"
#include "qtruntime/qt_window_runtime.h"
#include "qtruntime/suspend_aware_clock.h"
#include "settings/settings_window.h"
#include "shell/program.h"
#include "tests/qt_runtime_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

class SettingsWindowTest : public QObject, private QtRuntimeFixture {
    Q_OBJECT

private:
    QWidget* window() { return runtime->widget(Window::SettingsWindow); }
    template <typename T> T* control(const char* name)
    {
        return qobject_cast<T*>(runtime->control(Window::SettingsWindow, name));
    }
    void press() { QTest::mouseClick(control<QPushButton>("按钮1"), Qt::LeftButton); }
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
        startProgram();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }
    void cleanup() { endProgram(); }

    void windowMatchesItsTable()
    {
        QCOMPARE(window()->windowTitle(), QStringLiteral("倒计时设置"));
        QCOMPARE(window()->size(), QSize(271, 525));
        const QRect client = window()->rect();
        for (const ControlSpec& row : SettingsWindowLayout.controls) {
            const QString name = QString::fromUtf8(row.name.data(), qsizetype(row.name.size()));
            QObject* object = runtime->control(Window::SettingsWindow, row.name);
            QVERIFY2(object, qPrintable(name));
            const QString caption = QString::fromUtf8(row.caption.data(), qsizetype(row.caption.size()));
            const QRect rect(row.rect.left, row.rect.top, row.rect.width, row.rect.height);
            if (auto* widget = qobject_cast<QWidget*>(object)) {
                QCOMPARE(widget->geometry(), rect);
                QVERIFY2(client.contains(rect), qPrintable(name + QStringLiteral(" is cut off")));
                QVERIFY2(widget->isVisible() && widget->isEnabled(), qPrintable(name));
            }
            switch (row.kind) {
            case ControlKind::CheckBox:
                QVERIFY(!qobject_cast<QCheckBox*>(object)->isChecked());
                QCOMPARE(qobject_cast<QCheckBox*>(object)->accessibleName(), caption);
                break;
            case ControlKind::Button:
                QCOMPARE(qobject_cast<QPushButton*>(object)->text(), caption);
                break;
            case ControlKind::TransparentLabel:
                QCOMPARE(qobject_cast<QLabel*>(object)->text(), caption);
                QVERIFY(!qobject_cast<QLabel*>(object)->autoFillBackground());
                break;
            case ControlKind::LineEdit:
                QVERIFY(qobject_cast<QLineEdit*>(object)->text().isEmpty());
                QVERIFY(!qobject_cast<QWidget*>(object)->accessibleName().isEmpty());
                break;
            case ControlKind::TextEdit:
                QVERIFY(qobject_cast<QPlainTextEdit*>(object)->toPlainText().isEmpty());
                QVERIFY(!qobject_cast<QWidget*>(object)->accessibleName().isEmpty());
                break;
            case ControlKind::Timer:
                QVERIFY(!qobject_cast<GridTimer*>(object)->isActive());
                break;
            case ControlKind::FontDialog:
                QFAIL("the settings window has no dialog");
                break;
            }
        }
    }

    void focusMovesFromTheOptionsToTheButtonToTheBoxes()
    {
        const char* expected[] = {"选择框1",   "选择框2",   "选择框3",   "按钮1",     "编辑框_时",
                                  "编辑框_分", "编辑框_秒", "编辑框_前", "编辑框_后", "编辑框_完"};
        QWidget* widget = control<QWidget>(expected[0]);
        for (const char* name : expected) {
            QCOMPARE(widget->objectName(), QString::fromUtf8(name));
            do
                widget = widget->nextInFocusChain();
            while (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible());
        }
    }

    void numberBoxesTakeASignAndDigitsOnly()
    {
        QLineEdit* hours = control<QLineEdit>("编辑框_时");
        typeInto(hours, QStringLiteral("-1x2a"));
        QCOMPARE(hours->text(), QStringLiteral("-12"));
        QLineEdit* minutes = control<QLineEdit>("编辑框_分");
        typeInto(minutes, QStringLiteral("１５分"));
        QCOMPARE(minutes->text(), QStringLiteral("１５"));
    }

    void textsCrossAsGb18030WithNothingLost()
    {
        control<QPlainTextEdit>("编辑框_前")->setPlainText(QStringLiteral("距离\n下课😀"));
        const Text read =
            Runtime().ReadTextProperty({Window::SettingsWindow, "编辑框_前"}, Property::Content);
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
        control<QLineEdit>("编辑框_时")->setText(hours);
        control<QLineEdit>("编辑框_分")->setText(minutes);
        control<QLineEdit>("编辑框_秒")->setText(seconds);
        press();
        QCOMPARE((QList<int>{remainingHours, remainingMinutes, remainingSeconds}), counters);
        GridTimer* tick = control<GridTimer>("时钟1");
        QVERIFY(tick->isActive());
        QCOMPARE(tick->period().count(), 1000);
        QVERIFY(runtime->widget(Window::CountdownWindow));
        QVERIFY2(window()->isVisible(), "the settings stay open beside the countdown");
    }

    void aLaterPressRestartsTheInterval()
    {
        press();
        QTest::qWait(600);
        press();
        const auto untilNextTick = control<GridTimer>("时钟1")->nextDue() - SuspendAwareNow();
        QVERIFY2(untilNextTick > std::chrono::milliseconds(900), "the next tick comes a full second later");
    }

    void aStalledThreadGetsEveryTickItOwes()
    {
        control<QLineEdit>("编辑框_秒")->setText(QStringLiteral("30"));
        press();
        QThread::msleep(3200);
        QTest::qWait(100);
        QCOMPARE(remainingSeconds, 27);
    }

    void theTickTimerDrivesTheCountdown()
    {
        control<QLineEdit>("编辑框_秒")->setText(QStringLiteral("2"));
        press();
        QTRY_COMPARE_WITH_TIMEOUT(remainingSeconds, 0, 3500);
        QCOMPARE(FromProgramText(displayText.get()), QStringLiteral("0时0分0秒"));
    }
};

// A separate case: it runs the program from its entry to its exit.
class ProgramExitTest : public QObject {
    Q_OBJECT

private slots:
    void closingTheSettingsWindowEndsWithZeroAndOneCleanup()
    {
        QtWindowRuntime runtime(ProgramWindows());
        InstallRuntime(&runtime);
        QTimer::singleShot(0, this, [&] {
            QTest::mouseClick(qobject_cast<QPushButton*>(runtime.control(Window::SettingsWindow, "按钮1")),
                              Qt::LeftButton);
            QVERIFY(runtime.widget(Window::CountdownWindow));
        });
        QTimer::singleShot(1300, this, [&] {
            QVERIFY(!displayText.isAbsent());
            runtime.widget(Window::SettingsWindow)->close();
        });
        ProgramEntry();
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
    QApplication::setQuitOnLastWindowClosed(false);
    SettingsWindowTest settings;
    ProgramExitTest program;
    return QTest::qExec(&settings, argc, argv) | QTest::qExec(&program, argc, argv);
}

#include "qt_settings_window_test.moc"
