#include "runtimes/win32/win32_timer_wake_up.h"

#include <algorithm>
#include <map>

namespace {

// Identifiers from here on are the wake-ups'; the ones below are left to the windows' own timers. An
// identifier is never given twice, so that a stale WM_TIMER cannot wake a newer timer.
constexpr UINT_PTR firstId = 0x100;
UINT_PTR nextId = firstId;
std::map<UINT_PTR, Win32TimerWakeUp*> live;

} // namespace

Win32TimerWakeUp::Win32TimerWakeUp(HWND window, std::function<void()> woke)
    : m_window(window), m_id(nextId++), m_woke(std::move(woke))
{
    live.emplace(m_id, this);
}

Win32TimerWakeUp::~Win32TimerWakeUp()
{
    KillTimer(m_window, m_id);
    live.erase(m_id);
}

void Win32TimerWakeUp::wakeAfter(std::optional<std::chrono::milliseconds> wait)
{
    // Once the window is gone, SetTimer and KillTimer fail and nothing wakes: safe after a close.
    if (!wait) {
        KillTimer(m_window, m_id);
        return;
    }
    const auto ms = std::clamp<long long>(wait->count(), USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    SetTimer(m_window, m_id, static_cast<UINT>(ms), nullptr);
}

bool Win32TimerWakeUp::Woke(HWND window, UINT_PTR id)
{
    if (id < firstId)
        return false;
    // One wake-up per request: the core asks for the next one, if any, from its grid.
    KillTimer(window, id);
    const auto found = live.find(id);
    if (found == live.end() || found->second->m_window != window)
        return true;
    // A copy: the routine may close the window and with it this wake-up.
    if (const std::function<void()> woke = found->second->m_woke)
        woke();
    return true;
}
