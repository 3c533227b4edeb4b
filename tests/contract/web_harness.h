#pragma once
// The page's run time as a row of the contract suite, in headless Chromium: its loop is the page's
// event queue, its time is real, and the user's side is played on the page's own elements, with the
// events a browser raises for them.

#include "runtimes/web/page_bridge.h"
#include "runtimes/web/page_events.h"
#include "runtimes/web/web_runtime.h"
#include "tests/contract/contract_harness.h"

#include <emscripten.h>
#include <emscripten/val.h>
#include <memory>
#include <vector>

// clang-format off
// Types each character as an input method commits it: a beforeinput the page may refuse, then the
// edit and its input event.
EM_JS(void, typeIntoElement, (emscripten::EM_VAL handle, const char* utf8), {
    var box = Emval.toValue(handle);
    box.focus();
    for (var ch of UTF8ToString(utf8)) {
        var lineBreak = ch === '\n';
        if (lineBreak && box.tagName !== 'TEXTAREA')
            continue;
        var type = lineBreak ? 'insertLineBreak' : 'insertText';
        var data = lineBreak ? null : ch;
        var before = new InputEvent('beforeinput', {inputType: type, data: data, cancelable: true, bubbles: true});
        if (!box.dispatchEvent(before))
            continue;
        box.setRangeText(ch, box.selectionStart, box.selectionEnd, 'end');
        box.dispatchEvent(new InputEvent('input', {inputType: type, data: data, bubbles: true}));
    }
});
// Answers the next font dialog as soon as it is open, as the user would: the effects and the colour
// set on its controls, then 确定 or 取消 pressed. Where `closeId` is not 0, the event that closes the
// dialog's window is posted first, and the dialog answered only if it is still open a moment later,
// posting `outlivedId` first.
EM_JS(void, answerNextFontDialog, (int confirm, int colour, int underline, int strikeOut, int closeId, int outlivedId, int answeredId), {
    var observer = new MutationObserver(function () {
        var dialog = document.querySelector('dialog.font-dialog[open]');
        if (!dialog)
            return;
        observer.disconnect();
        if (closeId) {
            Module['pageEvents'].post(closeId);
            setTimeout(function () {
                if (!dialog.open)
                    return;
                Module['pageEvents'].post(outlivedId);
                Array.from(dialog.querySelectorAll('button')).find(function (b) {
                    return b.textContent === '确定';
                }).click();
            }, 100);
            return;
        }
        var boxes = dialog.querySelectorAll('input[type=checkbox]');
        boxes[2].checked = !!underline;
        boxes[3].checked = !!strikeOut;
        var chooser = dialog.querySelector('input[type=color]');
        chooser.value = '#' + ('00000' + colour.toString(16)).slice(-6);
        chooser.dispatchEvent(new Event('input', {bubbles: true}));
        setTimeout(function () {
            Module['pageEvents'].post(answeredId);
            Array.from(dialog.querySelectorAll('button')).find(function (b) {
                return b.textContent === (confirm ? '确定' : '取消');
            }).click();
        }, 10);
    });
    observer.observe(document.body, {childList: true, subtree: true, attributes: true});
});
// Empties the box as the keyboard does: all of it selected, then deleted, which the page may refuse.
EM_JS(void, clearElement, (emscripten::EM_VAL handle), {
    var box = Emval.toValue(handle);
    box.focus();
    box.select();
    var before = new InputEvent('beforeinput', {inputType: 'deleteContentBackward', cancelable: true, bubbles: true});
    if (!box.dispatchEvent(before))
        return;
    box.setRangeText("", 0, box.value.length, 'end');
    box.dispatchEvent(new InputEvent('input', {inputType: 'deleteContentBackward', bubbles: true}));
});
// Clicks the option's box when it is not as wanted.
EM_JS(void, setOptionChecked, (emscripten::EM_VAL handle, int checked), {
    var box = Emval.toValue(handle).querySelector('input');
    if (box && box.checked !== !!checked)
        box.click();
});
// A press of a mouse button (0 the primary, 1 the middle, 2 the secondary) on the element, with these
// keys held.
EM_JS(void, pressOnElement, (emscripten::EM_VAL handle, int button, int shift, int control, int alt), {
    var element = Emval.toValue(handle);
    var box = element.getBoundingClientRect();
    element.dispatchEvent(new PointerEvent('pointerdown', {bubbles: true, cancelable: true, button: button,
                                                           pointerType: 'mouse', isPrimary: true,
                                                           clientX: box.left + 10, clientY: box.top + 10,
                                                           shiftKey: !!shift, ctrlKey: !!control, altKey: !!alt}));
});
// clang-format on

class WebHarness : public ContractHarness {
public:
    WindowRuntime& start(const WindowLayouts& windows) override
    {
        m_runtime = std::make_unique<WebRuntime>(windows);
        InstallRuntime(m_runtime.get());
        return *m_runtime;
    }
    bool runLoop(std::function<void()> step, std::chrono::milliseconds patience) override
    {
        bool rescued = false;
        const int stepId = Events().listen([step](auto...) { step(); });
        const int rescueId = Events().listen([this, &rescued](auto...) {
            rescued = true;
            m_runtime->quitLoop();
        });
        PagePost(stepId);
        PageWakeAfter(rescueId, static_cast<int>(patience.count()));
        m_runtime->RunMessageLoop();
        PageDropWakeUp(rescueId);
        Events().forget(stepId);
        Events().forget(rescueId);
        return !rescued;
    }
    void passTime(std::chrono::milliseconds time) override
    {
        bool passed = false;
        const int id = Events().listen([&passed](auto...) { passed = true; });
        PageWakeAfter(id, static_cast<int>(time.count()));
        while (!passed)
            Events().waitAndDispatch();
        PageDropWakeUp(id);
        Events().forget(id);
    }
    ~WebHarness() override
    {
        for (int id : m_listeners)
            Events().forget(id);
    }
    void answerNextDialog(const DialogAnswer& answer) override
    {
        int closeId = 0;
        int outlivedId = 0;
        const int answeredId = Events().listen([this](auto...) { ++dialogsAnswered; });
        m_listeners.push_back(answeredId);
        if (answer.windowClosesFirst) {
            closeId = Events().listen([this](auto...) { m_runtime->CloseWindow(Window::CountdownWindow); });
            outlivedId = Events().listen([this](auto...) { dialogOutlivedItsWindow = true; });
            m_listeners.insert(m_listeners.end(), {closeId, outlivedId});
        }
        answerNextFontDialog(answer.confirm, answer.colour, answer.underline, answer.strikeOut, closeId,
                             outlivedId, answeredId);
    }
    void click(ControlRef button) override
    {
        emscripten::val element = this->element(button);
        if (!element.isNull())
            element.call<void>("click");
    }
    void press(ControlRef label, std::int32_t heldKeys, MouseButton pressed) override
    {
        emscripten::val element = this->element(label);
        const int button = pressed == MouseButton::Primary ? 0 : pressed == MouseButton::Middle ? 1 : 2;
        if (!element.isNull())
            pressOnElement(element.as_handle(), button, heldKeys & ShiftHeld, heldKeys & ControlHeld,
                           heldKeys & AltHeld);
    }
    void closeByUser(Window window) override
    {
        emscripten::val panel = m_runtime->panelOf(window);
        if (panel.isUndefined())
            return;
        // The start-up window has no close button: the page is the program, and its tab closes it.
        emscripten::val close = panel.call<emscripten::val>("querySelector", std::string(".close"));
        if (close.isNull()) {
            m_runtime->closedByUser(window);
            return;
        }
        close.call<void>("click");
        Events().dispatchPosted();
    }
    void typeInto(ControlRef box, std::string_view utf8) override
    {
        emscripten::val element = this->element(box);
        if (!element.isNull())
            typeIntoElement(element.as_handle(), std::string(utf8).c_str());
    }

    void clear(ControlRef box) override
    {
        emscripten::val element = this->element(box);
        if (!element.isNull())
            clearElement(element.as_handle());
    }
    void setChecked(ControlRef option, bool checked) override
    {
        emscripten::val element = this->element(option);
        if (!element.isNull())
            setOptionChecked(element.as_handle(), checked);
    }

private:
    // The control's element on its window's panel; null when there is none.
    emscripten::val element(ControlRef ref) const
    {
        emscripten::val panel = m_runtime->panelOf(ref.window);
        if (panel.isUndefined())
            return emscripten::val::null();
        return panel.call<emscripten::val>("querySelector",
                                           "[data-control=\"" + std::string(ref.control) + "\"]");
    }

    std::unique_ptr<WebRuntime> m_runtime;
    std::vector<int> m_listeners;
};
