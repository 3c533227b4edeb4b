#pragma once
// The Win32 run time as a row of the contract suite: its loop is the program's own message loop, its
// time is real, the user's actions are window messages, and the dialog is answered on the system's
// font chooser once it is up.

#include "runtimes/win32/font_dialog.h"
#include "runtimes/win32/program_text.h"
#include "runtimes/win32/win32_window_runtime.h"
#include "tests/contract/contract_harness.h"
#include "tests/windows/font_dialog_controls.h"

#include <memory>
#include <windows.h>

class Win32Harness : public ContractHarness {
public:
    ~Win32Harness() override
    {
        KillTimer(nullptr, m_closedUnderTimer);
        closedUnder = nullptr;
        answering = nullptr;
        m_runtime.reset();
    }

    WindowRuntime& start(const WindowLayouts& windows) override
    {
        m_runtime = std::make_unique<Win32WindowRuntime>(windows);
        InstallRuntime(m_runtime.get());
        return *m_runtime;
    }

    bool runLoop(std::function<void()> step, std::chrono::milliseconds patience) override
    {
        // Thread timers, which the loop's DispatchMessage runs; killed afterwards, so that nothing of
        // this test reaches the next one through the thread's queue.
        running = this;
        m_step = std::move(step);
        m_rescued = false;
        const UINT_PTR stepTimer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, runStep);
        const UINT_PTR rescueTimer = SetTimer(nullptr, 0, static_cast<UINT>(patience.count()), rescue);
        m_runtime->RunMessageLoop();
        KillTimer(nullptr, stepTimer);
        KillTimer(nullptr, rescueTimer);
        running = nullptr;
        return !m_rescued;
    }

    void passTime(std::chrono::milliseconds time) override
    {
        const auto end = std::chrono::steady_clock::now() + time;
        for (;;) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return;
            MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(left.count()), QS_ALLINPUT,
                                        MWMO_INPUTAVAILABLE);
            MSG message{};
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    }

    void answerNextDialog(const DialogAnswer& answer) override
    {
        AnswerNextFontDialog([this, answer](HWND dialog) {
            using namespace font_dialog_controls;
            if (answer.windowClosesFirst) {
                // A dialog cancelled by its window's closing is taken down as soon as this returns. One
                // still there a while later has outlived its window, and is answered so as not to hang.
                m_runtime->CloseWindow(Window::CountdownWindow);
                closedUnder = dialog;
                answering = this;
                KillTimer(nullptr, m_closedUnderTimer);
                m_closedUnderTimer = SetTimer(nullptr, 0, 2000, answerOutlivingDialog);
                return;
            }
            const auto setOption = [dialog](int id, bool on) {
                const HWND option = GetDlgItem(dialog, id);
                if ((SendMessageW(option, BM_GETCHECK, 0, 0) == BST_CHECKED) != on)
                    SendMessageW(option, BM_CLICK, 0, 0);
            };
            setOption(underlineOption, answer.underline);
            setOption(strikeOutOption, answer.strikeOut);
            const auto wanted = static_cast<std::uint32_t>(answer.colour);
            ChooseColour(dialog, RGB((wanted >> 16) & 0xFF, (wanted >> 8) & 0xFF, wanted & 0xFF));
            const int button = answer.confirm ? IDOK : IDCANCEL;
            ++dialogsAnswered;
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
        });
    }

    void click(ControlRef button) override
    {
        if (HWND handle = m_runtime->handle(button))
            SendMessageW(handle, BM_CLICK, 0, 0);
    }
    // The press as the label's window receives it; Alt is not in the message, but in the keyboard's
    // state, which a test cannot set.
    void press(ControlRef label, std::int32_t heldKeys, MouseButton pressed) override
    {
        const HWND handle = m_runtime->handle(label);
        if (!handle)
            return;
        const WPARAM held = (heldKeys & ShiftHeld ? MK_SHIFT : 0) | (heldKeys & ControlHeld ? MK_CONTROL : 0);
        // The system has already swapped the buttons for a left hand: the primary one is the left one.
        struct Messages {
            UINT down, up;
            WPARAM button;
        };
        const Messages messages =
            pressed == MouseButton::Primary     ? Messages{WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON}
            : pressed == MouseButton::Secondary ? Messages{WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON}
                                                : Messages{WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON};
        SendMessageW(handle, messages.down, held | messages.button, MAKELPARAM(10, 10));
        SendMessageW(handle, messages.up, held, MAKELPARAM(10, 10));
    }

    void closeByUser(Window window) override
    {
        if (HWND handle = m_runtime->handle(window))
            SendMessageW(handle, WM_CLOSE, 0, 0);
    }

    // Characters as an input method hands them to the box: WM_CHAR, a line break as Enter.
    void typeInto(ControlRef box, std::string_view utf8) override
    {
        const HWND handle = m_runtime->handle(box);
        if (!handle)
            return;
        SetFocus(handle);
        for (wchar_t unit : WideFromUtf8(utf8))
            SendMessageW(handle, WM_CHAR, unit == L'\n' ? L'\r' : unit, 0);
    }

    // Select all, then delete, as the keyboard does it.
    void clear(ControlRef box) override
    {
        if (HWND handle = m_runtime->handle(box)) {
            SendMessageW(handle, EM_SETSEL, 0, -1);
            SendMessageW(handle, WM_CLEAR, 0, 0);
        }
    }
    void setChecked(ControlRef option, bool checked) override
    {
        const HWND handle = m_runtime->handle(option);
        if (handle && (SendMessageW(handle, BM_GETCHECK, 0, 0) == BST_CHECKED) != checked)
            SendMessageW(handle, BM_CLICK, 0, 0);
    }

    std::optional<std::string> lacksFourByteCharacters() const override { return LacksFourByteCharacters(); }

private:
    static void CALLBACK runStep(HWND, UINT, UINT_PTR timer, DWORD)
    {
        KillTimer(nullptr, timer);
        if (running && running->m_step)
            std::exchange(running->m_step, nullptr)();
    }
    static void CALLBACK rescue(HWND, UINT, UINT_PTR timer, DWORD)
    {
        KillTimer(nullptr, timer);
        if (!running)
            return;
        running->m_rescued = true;
        PostQuitMessage(1);
    }

    static void CALLBACK answerOutlivingDialog(HWND, UINT, UINT_PTR timer, DWORD)
    {
        KillTimer(nullptr, timer);
        if (!closedUnder || !IsWindow(closedUnder) || !answering)
            return;
        answering->dialogOutlivedItsWindow = true;
        PostMessageW(std::exchange(closedUnder, nullptr), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }

    static inline Win32Harness* running = nullptr;
    // The dialog whose window the program closed while it was open.
    static inline HWND closedUnder = nullptr;
    static inline Win32Harness* answering = nullptr;
    UINT_PTR m_closedUnderTimer = 0;
    std::unique_ptr<Win32WindowRuntime> m_runtime;
    std::function<void()> m_step;
    bool m_rescued = false;
};
