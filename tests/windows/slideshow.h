#pragma once
// A stand-in for a presentation program's slide show: a popup window over the whole primary monitor,
// as PowerPoint's and WPS's slide shows are, an ordinary window (not topmost) that counts the Page Down
// keys that reach it, the presenter's clicker turning the slides. It runs on a thread of its own, so
// that the test's thread can wait and look while the slide show answers its messages.

#include <atomic>
#include <thread>
#include <windows.h>

namespace slideshow {

class Slideshow {
public:
    Slideshow()
    {
        m_thread = std::thread([this] { run(); });
        while (!m_ready.load())
            std::this_thread::yield();
    }
    ~Slideshow()
    {
        if (m_handle)
            PostMessageW(m_handle, WM_CLOSE, 0, 0);
        else
            PostThreadMessageW(m_threadId.load(), WM_QUIT, 0, 0);
        m_thread.join();
    }
    Slideshow(const Slideshow&) = delete;
    Slideshow& operator=(const Slideshow&) = delete;

    HWND handle() const { return m_handle; }
    // Brought to the top and given the keyboard from its own thread, as a click on it does.
    void takeTheKeyboard() const { SendMessageW(m_handle, takeKeyboardMessage, 0, 0); }
    int pageDowns() const { return m_pageDowns.load(); }

private:
    static constexpr UINT takeKeyboardMessage = WM_APP + 1;

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<Slideshow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        switch (message) {
        case takeKeyboardMessage:
            // As a click on it: on top of the ordinary windows, with the keyboard.
            BringWindowToTop(window);
            SetForegroundWindow(window);
            return 0;
        case WM_KEYDOWN:
            if (self && wParam == VK_NEXT)
                ++self->m_pageDowns;
            return 0;
        case WM_PAINT: {
            // A slide: a dark ground, a big title and a line beneath it, on its right, clear of where
            // the countdown opens.
            PAINTSTRUCT paint{};
            const HDC dc = BeginPaint(window, &paint);
            RECT client{};
            GetClientRect(window, &client);
            const HBRUSH ground = CreateSolidBrush(RGB(24, 62, 120));
            FillRect(dc, &client, ground);
            DeleteObject(ground);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, RGB(255, 255, 255));
            const auto line = [&](const wchar_t* text, int height, int top, int bottom) {
                const HFONT font =
                    CreateFontW(-height, 0, 0, 0, FW_BOLD, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, L"黑体");
                const HGDIOBJ previous = SelectObject(dc, font);
                RECT area{client.right * 9 / 20, top, client.right, bottom};
                DrawTextW(dc, text, -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
                SelectObject(dc, previous);
                DeleteObject(font);
            };
            line(L"第三章  光的折射", client.bottom / 11, client.bottom / 3, client.bottom / 2);
            line(L"入射角与折射角的关系", client.bottom / 20, client.bottom / 2, client.bottom * 2 / 3);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
        }
    }

    void run()
    {
        m_threadId = GetCurrentThreadId();
        WNDCLASSW info{};
        info.lpfnWndProc = procedure;
        info.hInstance = GetModuleHandleW(nullptr);
        info.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        info.lpszClassName = L"TestSlideshow";
        RegisterClassW(&info);
        // The whole primary monitor, taskbar included, as a slide show covers it.
        m_handle = CreateWindowExW(0, info.lpszClassName, L"幻灯片放映", WS_POPUP, 0, 0,
                                   GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr,
                                   nullptr, info.hInstance, nullptr);
        if (m_handle) {
            SetWindowLongPtrW(m_handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
            ShowWindow(m_handle, SW_SHOW);
        }
        m_ready = true;
        MSG message{};
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    HWND m_handle = nullptr;
    std::atomic<DWORD> m_threadId{0};
    std::atomic<int> m_pageDowns{0};
    std::atomic<bool> m_ready{false};
    std::thread m_thread;
};

} // namespace slideshow
