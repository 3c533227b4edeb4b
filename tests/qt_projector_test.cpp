// The countdown window in front of an audience: the screen it opens on, the pointer over it, its title,
// and the options as a screen reader meets them. Run on two offscreen screens, on X11 and on Wayland;
// what a platform cannot show (placement where the compositor places) is skipped there, saying so.

#include "program/countdown_window/countdown_window.h"
#include "program/settings_window/settings_window.h"
#include "runtimes/qt/font_dialog.h"
#include "runtimes/qt/idle_pointer.h"
#include "runtimes/qt/qt_application.h"
#include "runtimes/qt/qt_window_runtime.h"
#include "runtimes/qt/screen_placement.h"
#include "tests/qt_runtime_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

class QtProjectorTest : public QObject, private QtRuntimeFixture {
    Q_OBJECT

private:
    bool m_unplugged = false;

    template <typename T> T* setting(ControlRef ref) { return qobject_cast<T*>(runtime->control(ref)); }
    QWidget* settings() { return runtime->widget(Window::SettingsWindow); }
    QWidget* window() { return runtime->widget(Window::CountdownWindow); }
    QLabel* line() { return qobject_cast<QLabel*>(runtime->control(Countdown::透明标签1)); }
    void start(bool fullScreen)
    {
        setting<QCheckBox>(Settings::选择框1)->setChecked(fullScreen);
        setting<QLineEdit>(Settings::编辑框_秒)->setText(QStringLiteral("600"));
        QTest::mouseClick(setting<QPushButton>(Settings::按钮1), Qt::LeftButton);
        QVERIFY(window());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        if (fullScreen)
            QTRY_VERIFY(window()->isMaximized() || (compositorPlaces() && window()->isFullScreen()));
    }
    template <typename T> T* attached()
    {
        for (QObject* child : window()->children())
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        return nullptr;
    }
    // How long a window manager may take to settle a window's frame where the program asked: the
    // state and the screen are the program's own at once, the frame is drawn when the window manager
    // gets to it, seconds later on a busy machine.
    static constexpr int frameSettles = 30'000;
    // How long the frame must stay where it is to count as settled: a window manager may pass through
    // a frame on its way, as when a window is taken out of maximised, moved and maximised again.
    static constexpr int frameStaysFor = 1'000;
    static QScreen* projector() { return QGuiApplication::screens().value(1); }
    static QScreen* laptop() { return QGuiApplication::primaryScreen(); }
    // The window's frame as a person sees it. On X11 that is the window manager's outermost window
    // around it, as the X server holds it: Qt works its own frameGeometry() out from the frame's
    // extents when it hears of them, and can keep one from a state the window manager has left.
    static QRect seenFrame(QWidget* widget)
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            return widget->frameGeometry();
        static const QRegularExpression parentLine(QStringLiteral("Parent window id: (0x[0-9a-f]+)"));
        static const QRegularExpression rootLine(QStringLiteral("Root window id: (0x[0-9a-f]+)"));
        QString id = QString::number(widget->winId());
        for (int depth = 0; depth < 8; ++depth) {
            const QString tree = xwininfo({QStringLiteral("-tree"), QStringLiteral("-id"), id});
            const QString parent = parentLine.match(tree).captured(1);
            if (parent.isEmpty() || parent == rootLine.match(tree).captured(1))
                break;
            id = parent;
        }
        const QString info = xwininfo({QStringLiteral("-id"), id});
        const auto field = [&info](const char* name) {
            const QRegularExpression line(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1StringView(name)));
            return line.match(info).captured(1).toInt();
        };
        return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                field("Height")};
    }
    static QString xwininfo(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral("xwininfo"), arguments);
        process.waitForFinished(10'000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    // Waits until the frame a person sees meets `settled` and stays put for a while: empty then, else
    // where the frame was last seen.
    template <typename Settled> static QString unsettledFrame(QWidget* widget, Settled settled)
    {
        QRect seen;
        QElapsedTimer since;
        const bool settles = QTest::qWaitFor(
            [&] {
                const QRect before = seen;
                seen = seenFrame(widget);
                if (!settled(seen) || seen != before) {
                    since.invalidate();
                    return false;
                }
                if (!since.isValid())
                    since.start();
                return since.elapsed() >= frameStaysFor;
            },
            frameSettles);
        if (settles)
            return {};
        return QStringLiteral("the frame a person sees is at %1,%2 %3x%4")
            .arg(seen.x())
            .arg(seen.y())
            .arg(seen.width())
            .arg(seen.height());
    }
    static bool frameStaysPut(QWidget* widget)
    {
        return unsettledFrame(widget, [](QRect) { return true; }).isEmpty();
    }
    static auto filling(QRect area)
    {
        return [area](QRect frame) { return frame == area; };
    }
    // Of normal size, at the stored offset from the area's corner.
    static auto atStoredPlace(QRect area)
    {
        return [area](QRect frame) {
            return frame.topLeft() == area.topLeft() + QPoint(50, 50) && area.contains(frame);
        };
    }
    // Moves the settings window onto the projector, 150 by 60 pixels into its area, and waits until the
    // window is there, as the countdown window reads it when it opens and as a person sees it: a platform
    // may report the new screen before the move reaches the window (Qt 6.8's offscreen one does), and a
    // window manager may set the frame down a little from where it was asked.
    bool moveSettingsOntoProjector()
    {
        const QRect area = projector()->availableGeometry();
        settings()->move(area.topLeft() + QPoint(150, 60));
        return QTest::qWaitFor([this, area] {
                   return settings()->screen() == projector() && area.contains(settings()->frameGeometry());
               }) &&
               unsettledFrame(settings(), [area](QRect frame) { return area.contains(frame); }).isEmpty();
    }
    static bool compositorPlaces() { return QGuiApplication::platformName() == QStringLiteral("wayland"); }
    static int xrandr(const QStringList& arguments)
    {
        return QProcess::execute(QStringLiteral("xrandr"), arguments);
    }
    static bool pointerHidden(QWidget* widget) { return widget->cursor().shape() == Qt::BlankCursor; }
    // As the platform delivers a move, without warping the pointer, which Wayland does not allow.
    void moveOverLine(QPoint at) { QTest::mouseMove(window()->windowHandle(), line()->mapTo(window(), at)); }

private slots:
    void init() { QVERIFY(startProgram()); }
    void cleanup()
    {
        endProgram();
        if (m_unplugged) {
            m_unplugged = false;
            QCOMPARE(xrandr({QStringLiteral("--output"), qEnvironmentVariable("COUNTDOWN_PROJECTOR_OUTPUT"),
                             QStringLiteral("--mode"), QStringLiteral("1024x768"),
                             QStringLiteral("--right-of"), qEnvironmentVariable("COUNTDOWN_LAPTOP_OUTPUT")}),
                     0);
            QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 2, 20'000);
        }
    }

    // Of normal size beside the settings window; full screen in front of the audience, on the other.
    void opensBesideOrAcrossFromTheSettingsWindow_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("settingsOnProjector");
        QTest::newRow("normal size, settings window on the laptop: the laptop") << false << false;
        QTest::newRow("normal size, settings window on the projector: the projector") << false << true;
        QTest::newRow("full screen, settings window on the laptop: the projector") << true << false;
        QTest::newRow("full screen, settings window on the projector: the laptop") << true << true;
    }
    void opensBesideOrAcrossFromTheSettingsWindow()
    {
        if (compositorPlaces())
            QSKIP("on Wayland the compositor places windows");
        if (!projector())
            QSKIP("this display has one screen");
        QFETCH(bool, fullScreen);
        QFETCH(bool, settingsOnProjector);
        if (settingsOnProjector)
            QVERIFY2(moveSettingsOntoProjector(), "the settings window did not reach the projector");
        QVERIFY2(frameStaysPut(settings()), "the settings window's frame does not settle");
        const QRect settingsFrame = seenFrame(settings());
        QScreen* expected = settingsOnProjector != fullScreen ? projector() : laptop();
        const QRect area = expected->availableGeometry();

        start(fullScreen);
        QCOMPARE(window()->screen(), expected);
        const QString unsettled = fullScreen ? unsettledFrame(window(), filling(area))
                                             : unsettledFrame(window(), atStoredPlace(area));
        QVERIFY2(unsettled.isEmpty(), qPrintable(unsettled));
        QCOMPARE(seenFrame(settings()), settingsFrame);
    }

    // The screen is chosen again each time the window opens: closed, the settings window taken across,
    // and 设置 pressed again, the line is on the other screen.
    void fullScreenFollowsTheSettingsWindowAcrossAtTheNextStart()
    {
        if (compositorPlaces())
            QSKIP("on Wayland the compositor places windows");
        if (!projector())
            QSKIP("this display has one screen");
        start(true);
        QCOMPARE(window()->screen(), projector());
        window()->close();
        QTRY_VERIFY2(!window(), "the countdown window did not close");
        QVERIFY2(moveSettingsOntoProjector(), "the settings window did not reach the projector");

        QTest::mouseClick(setting<QPushButton>(Settings::按钮1), Qt::LeftButton);
        QVERIFY(window());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QTRY_VERIFY(window()->isMaximized());
        QCOMPARE(window()->screen(), laptop());
        const QString unsettled = unsettledFrame(window(), filling(laptop()->availableGeometry()));
        QVERIFY2(unsettled.isEmpty(), qPrintable(unsettled));
    }

    // Where the compositor places windows, only full screen takes an output: with two, the line is full
    // screen on the one the compositor does not show the settings window on.
    void fullScreenTakesTheOtherOutputOnWayland()
    {
        if (!compositorPlaces())
            QSKIP("where the program places its windows, the cases above show it");
        if (!projector())
            QSKIP("this compositor has one output: maximised there, as the other cases show");
        QVERIFY(QTest::qWaitForWindowExposed(settings()));
        QScreen* own = settings()->screen();
        QScreen* other = own == laptop() ? projector() : laptop();

        start(true);
        QVERIFY2(window()->isFullScreen(), "the line is not full screen");
        // The size is what the compositor gave the window: the whole of the output it shows it on.
        QTRY_COMPARE_WITH_TIMEOUT(window()->size(), other->geometry().size(), frameSettles);
        QTRY_COMPARE(window()->windowHandle()->screen(), other);
        QCOMPARE(settings()->screen(), own);
    }

    // Opened on the projector, normal size beside the settings window there or full screen across from
    // it on the laptop.
    void openOnTheProjector(bool fullScreen)
    {
        if (!fullScreen)
            QVERIFY2(moveSettingsOntoProjector(), "the settings window did not reach the projector");
        start(fullScreen);
        QTRY_COMPARE(window()->screen(), projector());
    }

    void followsToARemainingScreenWhenItsOwnIsRemoved_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("normal size, at the stored offset") << false;
        QTest::newRow("full screen, maximised there") << true;
    }
    void followsToARemainingScreenWhenItsOwnIsRemoved()
    {
        if (compositorPlaces())
            QSKIP("on Wayland the compositor places windows");
        if (!projector())
            QSKIP("this display has one screen");
        QFETCH(bool, fullScreen);
        openOnTheProjector(fullScreen);
        if (QTest::currentTestFailed())
            return;

        // Qt announces the removal while the screen is still listed, as here.
        attached<ScreenFollower>()->screenRemoved(projector());
        QTRY_COMPARE(window()->screen(), laptop());
        QCOMPARE(window()->isMaximized(), fullScreen);
        const QRect area = laptop()->availableGeometry();
        const QString unsettled = fullScreen ? unsettledFrame(window(), filling(area))
                                             : unsettledFrame(window(), atStoredPlace(area));
        QVERIFY2(unsettled.isEmpty(), qPrintable(unsettled));
    }

    // A real unplugging, where the display can do it (see projector/with_two_screens.sh).
    void followsWhenTheProjectorIsUnplugged_data() { followsToARemainingScreenWhenItsOwnIsRemoved_data(); }
    void followsWhenTheProjectorIsUnplugged()
    {
        const QString output = qEnvironmentVariable("COUNTDOWN_PROJECTOR_OUTPUT");
        if (output.isEmpty() || !projector())
            QSKIP("no projector on this display to unplug");
        QFETCH(bool, fullScreen);
        openOnTheProjector(fullScreen);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(xrandr({QStringLiteral("--output"), output, QStringLiteral("--off")}), 0);
        m_unplugged = true;
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 1, 20'000);
        QTRY_COMPARE(window()->screen(), laptop());
        QTRY_COMPARE(window()->isMaximized(), fullScreen);
        const QRect area = laptop()->availableGeometry();
        const QString unsettled =
            fullScreen ? unsettledFrame(window(), filling(area))
                       : unsettledFrame(window(), [area](QRect frame) { return area.contains(frame); });
        QVERIFY2(unsettled.isEmpty(), qPrintable(unsettled));
    }

    void thePointerHidesOverTheMaximisedWindowWhenIdleAndShowsAtAMove()
    {
        start(true);
        IdlePointer* idle = attached<IdlePointer>();
        QVERIFY(idle);
        moveOverLine(QPoint(40, 40));
        QVERIFY(!pointerHidden(window()));
        QTRY_VERIFY2_WITH_TIMEOUT(pointerHidden(window()), "the pointer still shows after 3 s without a move",
                                  10'000);
        QVERIFY2(line()->cursor().shape() == Qt::BlankCursor, "the line has a pointer of its own");

        moveOverLine(QPoint(60, 50));
        QTRY_VERIFY2(!pointerHidden(window()), "a move did not bring the pointer back");
        QTRY_VERIFY_WITH_TIMEOUT(pointerHidden(window()), 10'000);

        // A press on the line still opens the font dialog, the pointer hidden or not.
        bool dialogOpened = false;
        QTimer::singleShot(50, settings(), [this, &dialogOpened] {
            if (FontColourDialog* dialog = runtime->openDialog(Window::CountdownWindow)) {
                dialogOpened = true;
                dialog->reject();
            }
        });
        QTest::mouseClick(line(), Qt::LeftButton, {}, QPoint(60, 50));
        QVERIFY2(dialogOpened, "a press on the line did not open the font dialog");
    }

    void theSettingsWindowAndANormalSizeCountdownWindowKeepThePointer()
    {
        start(false);
        IdlePointer* idle = attached<IdlePointer>();
        QVERIFY(idle);
        moveOverLine(QPoint(40, 40));
        QVERIFY2(!idle->armed(), "the pointer would hide over a window of normal size");

        // Maximised and back: the pointer shows and stays.
        window()->setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(window()->isMaximized());
        moveOverLine(QPoint(50, 40));
        QTRY_VERIFY_WITH_TIMEOUT(pointerHidden(window()), 10'000);
        window()->setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(!window()->isMaximized());
        QVERIFY(!pointerHidden(window()));
        QVERIFY(!idle->armed());
        QVERIFY(!pointerHidden(settings()));
    }

    void theCountdownWindowIsTitledInChinese()
    {
        start(false);
        QCOMPARE(window()->windowTitle(), QStringLiteral("倒计时"));
        QCOMPARE(window()->windowHandle()->title(), QStringLiteral("倒计时"));
        QCOMPARE(settings()->windowTitle(), QStringLiteral("倒计时设置"));
    }

    void aScreenReaderMeetsEachOptionOnceAsACheckBox_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("caption");
        QTest::newRow("全屏倒计时") << 0 << "全屏倒计时";
        QTest::newRow("倒计时完毕是否关闭倒计时页面") << 1 << "倒计时完毕是否关闭倒计时页面";
        QTest::newRow("倒计时完毕是否显示内容") << 2 << "倒计时完毕是否显示内容";
    }
    void aScreenReaderMeetsEachOptionOnceAsACheckBox()
    {
        QFETCH(int, box);
        QFETCH(QString, caption);
        const ControlRef options[] = {Settings::选择框1, Settings::选择框2, Settings::选择框3};
        QList<QAccessibleInterface*> named;
        QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(settings())};
        while (!pending.isEmpty()) {
            QAccessibleInterface* node = pending.takeFirst();
            if (node->text(QAccessible::Name) == caption)
                named.append(node);
            for (int i = 0; i < node->childCount(); ++i)
                pending.append(node->child(i));
        }
        QCOMPARE(named.size(), 1);
        QAccessibleInterface* option = named.constFirst();
        QCOMPARE(option->role(), QAccessible::CheckBox);
        QVERIFY(option->state().focusable);
        QVERIFY(setting<QCheckBox>(options[box])->focusPolicy() & Qt::TabFocus);

        auto* checkBox = setting<QCheckBox>(options[box]);
        QVERIFY(!checkBox->isChecked());
        option->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY2(checkBox->isChecked(), "the option does not toggle through its accessible action");
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PrepareApplication();
    QtProjectorTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "qt_projector_test.moc"
