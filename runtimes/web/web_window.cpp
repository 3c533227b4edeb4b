#include "runtimes/web/web_window.h"

#include "runtimes/core/placement/window_placement.h"
#include "runtimes/core/placement/window_stacking.h"
#include "runtimes/core/runtime_core.h"
#include "runtimes/core/window_policies.h"
#include "runtimes/web/dom.h"
#include "runtimes/web/page_bridge.h"
#include "runtimes/web/page_events.h"
#include "runtimes/web/program_text.h"

#include <cstdint>
#include <emscripten.h>
#include <vector>

using emscripten::val;

namespace {

// The page's main landmark, which holds the windows: the page's own, or made with the first window.
val WindowsArea()
{
    val area = Document().call<val>("querySelector", std::string("main"));
    if (area.isNull()) {
        area = CreateElement("main");
        Document()["body"].call<void>("appendChild", area);
    }
    return area;
}

} // namespace

// The screen that a window maximised in front of an audience goes full screen on, for the page's
// script, which asks while the loop waits: a plain export answers at once, where a bound function
// would answer with a promise. The page writes into the buffer each screen as the browser lists it
// (left, top, width, height, then the same of its available area), then the browser window's
// rectangle, and asks.
extern "C" EMSCRIPTEN_KEEPALIVE std::int32_t* countdownScreensBuffer(std::size_t screens)
{
    static std::vector<std::int32_t> buffer;
    buffer.assign(screens * 8 + 4, 0);
    return buffer.data();
}

extern "C" EMSCRIPTEN_KEEPALIVE int countdownAudienceScreen(const std::int32_t* numbers, std::size_t screens)
{
    const auto rectAt = [numbers](std::size_t first) {
        return Rect{numbers[first], numbers[first + 1], numbers[first + 2], numbers[first + 3]};
    };
    std::vector<ScreenArea> areas;
    for (std::size_t i = 0; i < screens; ++i)
        areas.push_back({rectAt(i * 8), rectAt(i * 8 + 4)});
    return static_cast<int>(AudienceScreen(areas, rectAt(screens * 8)));
}

WebWindow::WebWindow(RuntimeCore& core, Window window, const WindowLayout& layout, bool closable,
                     emscripten::val opener)
    : m_layout(layout), m_opener(std::move(opener))
{
    const std::string_view caption =
        layout.caption.empty() ? layout.presentation.untitledTitle : layout.caption;
    val area = WindowsArea();
    // The window that the page already holds is taken as it is, shown; a new one is built hidden.
    m_panel =
        TakeOrCreate(area, "section.panel[aria-label=\"" + std::string(caption) + "\"]", "section", "panel");
    if (!InPlace(m_panel))
        m_panel.set("hidden", true);
    m_panel.call<void>("setAttribute", std::string("aria-label"), std::string(caption));
    SetStyle(m_panel, "left", Pixels(layout.rect.left));
    SetStyle(m_panel, "top", Pixels(layout.rect.top));

    val bar = TakeOrCreate(m_panel, ".title-bar", "header", "title-bar");
    // The title is the window's heading, drawn as the title bar's text.
    val title = TakeOrCreate(bar, ".title", "h1", "title");
    title.set("textContent", PageStringFromSource(caption));
    Attach(bar, title);
    if (closable) {
        val close = TakeOrCreate(bar, ".close", "button", "close");
        close.set("type", std::string("button"));
        close.set("textContent", std::string("×"));
        close.call<void>("setAttribute", std::string("aria-label"), std::string("关闭"));
        m_closedId = Events().listen([&core, window](auto...) { core.closedByUser(window); });
        PageListen(close, "click", m_closedId);
        Attach(bar, close);
    }
    Attach(m_panel, bar);

    m_client = TakeOrCreate(m_panel, ".client", "div", "client");
    SetStyle(m_client, "width", Pixels(layout.rect.width));
    SetStyle(m_client, "height", Pixels(layout.rect.height));
    // How far a caption may shrink, where the page's first script finds it when it fits the captions of
    // the window the page carries, before the program runs.
    m_client["dataset"].set("smallestCaption", std::to_string(smallestCaption.numerator) + "/" +
                                                   std::to_string(smallestCaption.denominator));
    if (layout.resizable)
        m_client["classList"].call<void>("add", std::string("resizable"));
    Attach(m_panel, m_client);
    PageMakeMovable(m_panel, bar);
    if (layout.presentation.hidesIdlePointer)
        PageHideIdlePointer(m_panel);

    m_resizedId = Events().listen([&core, window](auto...) { core.windowResized(window); });
    m_leftFullScreenId = Events().listen([this](auto...) { m_state = NormalState; });
    Attach(area, m_panel);
}

WebWindow::~WebWindow()
{
    hide();
    if (!m_sizeWatch.isUndefined())
        m_sizeWatch.call<void>("disconnect");
    m_panel.call<void>("remove");
    for (int id : {m_resizedId, m_closedId, m_leftFullScreenId})
        Events().forget(id);
}

void WebWindow::show()
{
    m_shown = true;
    m_panel.set("hidden", false);
    PageFitCaptions(m_client);
    PagePlaceBeside(m_panel, m_opener);
    PageRaise(m_panel);
    // Of normal size, a window that stays in front of the lesson goes into a window of its own where
    // the browser has one, which it opens only within a press of the user's: the one this comes from.
    if (m_closedId && StaysInFront(m_layout.presentation, m_state == MaximisedState))
        m_inFront =
            PageShowInFront(m_panel, m_layout.rect.width, m_layout.rect.height, m_resizedId, m_closedId);
    applyState();
    if (!m_layout.presentation.keepsDisplayAwakeBecause.empty())
        PageKeepAwake(m_leftFullScreenId, true);
    // Size changes from here on, also the first, come from the page's own observation.
    m_sizeWatch = PageWatchSize(m_client, m_resizedId);
    // The first control takes the keyboard, and the page's own copy of the window gives it the focus
    // as it loads; where the user has put the focus already, it stays.
    val first = m_client.call<val>("querySelector", std::string("input, textarea, button, select"));
    if (!first.isNull() && !LeavesKeyboardAlone(m_layout.presentation)) {
        first.call<void>("setAttribute", std::string("autofocus"), std::string(""));
        val focused = Document()["activeElement"];
        if (focused.isNull() || focused.strictlyEquals(Document()["body"]))
            first.call<void>("focus");
    }
    // When the program has the window and acts on its input, for whoever measures the page's start and
    // tells what the user did before it from what came after.
    val::global("performance").call<void>("mark", std::string("window-ready"));
    PageWindowShown();
}

void WebWindow::hide()
{
    if (!m_shown)
        return;
    m_shown = false;
    leaveFront();
    leaveMaximised();
    PageKeepAwake(m_leftFullScreenId, false);
    m_panel.set("hidden", true);
}

ClientSize WebWindow::clientSize() const
{
    if (!m_shown)
        return {m_layout.rect.width, m_layout.rect.height};
    return {m_client["clientWidth"].as<std::int32_t>(), m_client["clientHeight"].as<std::int32_t>()};
}

void WebWindow::setState(std::int32_t state)
{
    if (state == m_state)
        return;
    m_state = state;
    if (m_shown)
        applyState();
}

void WebWindow::applyState()
{
    leaveMaximised();
    if (m_state == MaximisedState) {
        leaveFront();
        m_restore = PageMaximise(m_panel, m_leftFullScreenId);
    }
}

void WebWindow::leaveFront()
{
    if (m_inFront.isUndefined())
        return;
    m_inFront();
    m_inFront = val::undefined();
}

void WebWindow::leaveMaximised()
{
    if (m_restore.isUndefined())
        return;
    m_restore();
    m_restore = val::undefined();
}
