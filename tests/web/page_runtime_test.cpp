// What only the page's run time does, beside its row of the contract: the line's text written into the
// node it has, the page left as it was by a window that closes full screen, and the timers woken when a
// frozen page comes back.

#include "runtimes/web/page_bridge.h"
#include "runtimes/web/page_events.h"
#include "runtimes/web/web_runtime.h"
#include "tests/contract/runtime_contract.h"

#include <emscripten.h>
#include <emscripten/val.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

using emscripten::val;

// clang-format off
// Keeps count of the key listeners that the page's own script adds to the document and takes away.
EM_JS(void, countDocumentKeyListeners, (), {
    var live = new Set();
    window.documentKeyListeners = live;
    document.addEventListener = function (type, listener, options) {
        if (type === 'keydown')
            live.add(listener);
        return EventTarget.prototype.addEventListener.call(this, type, listener, options);
    };
    document.removeEventListener = function (type, listener, options) {
        if (type === 'keydown')
            live.delete(listener);
        return EventTarget.prototype.removeEventListener.call(this, type, listener, options);
    };
});
EM_JS(int, documentKeyListeners, (), { return window.documentKeyListeners.size; });
EM_JS(void, stopCountingDocumentKeyListeners, (), {
    delete document.addEventListener;
    delete document.removeEventListener;
});
// clang-format on

class PageRuntime : public ::testing::Test {
protected:
    PageRuntime()
        : runtime(
              std::make_unique<WebRuntime>(WindowLayouts(contract::startupWindow, contract::secondWindow)))
    {
        contract::seen = {};
        InstallRuntime(runtime.get());
        runtime->LoadStartupWindow(Window::SettingsWindow);
    }
    ~PageRuntime() override
    {
        runtime.reset();
        InstallRuntime(nullptr);
    }
    val element(ControlRef ref) const
    {
        return runtime->panelOf(ref.window)
            .call<val>("querySelector", "[data-control=\"" + std::string(ref.control) + "\"]");
    }

    std::unique_ptr<WebRuntime> runtime;
};

TEST_F(PageRuntime, EachNewLineIsNewTextInTheLabelsOneTextNode)
{
    runtime->OpenWindow(Window::CountdownWindow);
    const val label = element(contract::second::label);
    ASSERT_FALSE(label.isNull());
    runtime->WriteProperty(contract::second::label, Property::Caption, FontField::None,
                           contract::gb("一").c_str());
    const val node = label["firstChild"];
    for (const char* line : {"距离0时0分2秒结束", "距离0时0分1秒结束", ""}) {
        runtime->WriteProperty(contract::second::label, Property::Caption, FontField::None,
                               contract::gb(line).c_str());
        EXPECT_EQ(label["textContent"].as<std::string>(), line);
        EXPECT_EQ(label["childNodes"]["length"].as<int>(), 1) << line;
        EXPECT_TRUE(label["firstChild"].strictlyEquals(node)) << "a new node for " << line;
    }
}

TEST_F(PageRuntime, AWindowClosedFullScreenLeavesNoKeyListenerBehind)
{
    countDocumentKeyListeners();
    runtime->OpenWindow(Window::CountdownWindow);
    const int before = documentKeyListeners();
    runtime->WriteProperty(contract::second::window, Property::WindowState, FontField::None, MaximisedState);
    EXPECT_GT(documentKeyListeners(), before) << "full screen listens for Esc on the page";
    runtime->CloseWindow(Window::CountdownWindow);
    EXPECT_EQ(documentKeyListeners(), before) << "the closed window's Esc listener is still on the page";
    stopCountingDocumentKeyListeners();
}

TEST(PageTimers, AFrozenPageThatResumesWhileShownWakesEveryTimerAtOnce)
{
    bool woke = false;
    const int id = Events().listen([&woke](auto...) { woke = true; });
    PageWakeAfter(id, 60'000);
    // Chromium resumes a frozen page that stayed visible without a visibility change.
    val::global("document").call<void>("dispatchEvent", val::global("Event").new_(std::string("resume")));
    Events().dispatchPosted();
    EXPECT_TRUE(woke) << "a timer of the frozen page still waits for its late wake-up";
    PageDropWakeUp(id);
    Events().forget(id);
}

} // namespace
