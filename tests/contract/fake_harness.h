#pragma once
// The in-memory fake as a row of the contract suite: its loop runs the step and returns, its clock is
// its own and wakes the start-up window's timers late, and the dialog is answered by a script.

#include "runtimes/fake/fake_runtime.h"
#include "tests/contract/contract_harness.h"
#include "tests/fake_misuse.h"

#include <memory>

class FakeHarness : public ContractHarness {
public:
    WindowRuntime& start(const WindowLayouts& windows) override
    {
        m_runtime = std::make_unique<FakeRuntime>(windows);
        // The start-up window's timers are woken late, so that a later timer's wake-up comes before
        // theirs: the events must still come in due order.
        m_runtime->wakeUpLateness[IndexOf(Window::SettingsWindow)] = std::chrono::milliseconds(2);
        return *m_runtime;
    }
    // The fake's loop ends when the step returns; it ended by itself only when the program ended it.
    bool runLoop(std::function<void()> step, std::chrono::milliseconds) override
    {
        m_runtime->duringMessageLoop = std::move(step);
        m_runtime->RunMessageLoop();
        return m_runtime->loopEnded();
    }
    void passTime(std::chrono::milliseconds time) override { m_runtime->passTime(time); }
    void answerNextDialog(const DialogAnswer& answer) override
    {
        DialogScript script;
        script.result = answer.confirm ? DialogConfirmed : 0;
        script.pick = [answer](LabelLook& look) {
            look.colour = answer.colour;
            look.styles.underline = answer.underline;
            look.styles.strikeOut = answer.strikeOut;
        };
        script.whileOpen = [this, answer] {
            if (answer.windowClosesFirst)
                m_runtime->CloseWindow(Window::CountdownWindow);
            else
                ++dialogsAnswered;
        };
        m_runtime->dialogScripts.push_back(script);
    }
    void click(ControlRef button) override { m_runtime->click(button); }
    void press(ControlRef label, std::int32_t heldKeys, MouseButton pressed) override
    {
        m_runtime->pressOnLabel(label, heldKeys, pressed == MouseButton::Primary);
    }
    void closeByUser(Window window) override { m_runtime->closeByUser(window); }
    // The fake's typing replaces what the box held.
    void typeInto(ControlRef box, std::string_view utf8) override { m_runtime->type(box, utf8); }
    void clear(ControlRef box) override { m_runtime->type(box, ""); }
    void setChecked(ControlRef option, bool checked) override { m_runtime->check(option, checked); }

private:
    std::unique_ptr<FakeRuntime> m_runtime;
};
