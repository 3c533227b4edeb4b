#include "runtimes/web/web_runtime.h"

#include "runtimes/web/controls.h"
#include "runtimes/web/dom.h"
#include "runtimes/web/font_dialog.h"
#include "runtimes/web/page_bridge.h"
#include "runtimes/web/page_events.h"
#include "runtimes/web/web_timer_wake_up.h"
#include "runtimes/web/web_window.h"

using emscripten::val;

WebRuntime::WebRuntime(WindowLayouts layouts) : RuntimeCore(layouts) {}

WebRuntime::~WebRuntime()
{
    closeAllWindows();
}

std::unique_ptr<CoreWindow> WebRuntime::buildWindow(Window window, const WindowLayout& layout)
{
    // The page is the program: the start-up window stays as long as the tab. Every other window
    // opens from it.
    const std::optional<Window> startup = startupWindow();
    const bool closable = startup != window;
    const val opener = closable && startup ? panelOf(*startup) : val::undefined();
    return std::make_unique<WebWindow>(*this, window, layout, closable, opener);
}

std::unique_ptr<CoreControl> WebRuntime::buildControl(Window, CoreWindow& built, const ControlSpec& row)
{
    return BuildControl(*this, builtWindowAs<WebWindow>(built).client(), row);
}

std::unique_ptr<TimerWakeUp> WebRuntime::makeWakeUp(CoreWindow&, std::function<void()> woke)
{
    return std::make_unique<WebTimerWakeUp>(std::move(woke));
}

void WebRuntime::runLoop()
{
    m_quit = false;
    while (!m_quit)
        Events().waitAndDispatch();
}

std::optional<LabelLook> WebRuntime::runFontDialog(Window window, CoreControl& dialog, const LabelLook& start)
{
    // In the document that shows the window's panel: the page's, or the window's of its own.
    const val panel = panelOf(window);
    return builtControlAs<WebFontDialog>(dialog).show(start, panel.isUndefined() ? Document()
                                                                                 : panel["ownerDocument"]);
}

val WebRuntime::panelOf(Window window) const
{
    const WebWindow* built = builtWindowAs<WebWindow>(window);
    return built ? built->panel() : val::undefined();
}
