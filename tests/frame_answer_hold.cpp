#include "tests/frame_answer_hold.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <thread>

struct wl_proxy;

namespace {

std::mutex guard;
std::condition_variable released;
const void* armedFor = nullptr;
bool held = false;
// Statics are set up on the main thread, before main.
const std::thread::id mainThread = std::this_thread::get_id();

const void* withheldFor = nullptr;
int withheldCount = 0;

void* waylandClient()
{
    // Loaded by Qt's Wayland plug-in before any proxy exists.
    static void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    return library;
}

const char* classOf(wl_proxy* proxy)
{
    static const auto className =
        reinterpret_cast<const char* (*)(wl_proxy*)>(dlsym(waylandClient(), "wl_proxy_get_class"));
    return className(proxy);
}

// The listener knows the window as Qt's whole Wayland window object, which holds the platform window
// that QWindow::handle() gives a few words from its start.
bool isWindow(const void* listenerData, const void* window)
{
    const auto whole = reinterpret_cast<std::uintptr_t>(listenerData);
    const auto part = reinterpret_cast<std::uintptr_t>(window);
    return window && part >= whole && part - whole <= 256;
}

// A frame's answer that the toolkit is never told of.
void answerUnheard(void*, wl_proxy*, std::uint32_t) {}

} // namespace

namespace FrameAnswerHold {

void arm(const void* window)
{
    const std::lock_guard lock(guard);
    armedFor = window;
}

bool holding()
{
    const std::lock_guard lock(guard);
    return held;
}

void release()
{
    const std::lock_guard lock(guard);
    armedFor = nullptr;
    held = false;
    released.notify_all();
}

void withhold(const void* window)
{
    const std::lock_guard lock(guard);
    withheldFor = window;
    withheldCount = 0;
}

int withheld()
{
    const std::lock_guard lock(guard);
    return withheldCount;
}

void answerAgain()
{
    const std::lock_guard lock(guard);
    withheldFor = nullptr;
}

} // namespace FrameAnswerHold

extern "C" void wl_proxy_destroy(wl_proxy* proxy)
{
    static const auto destroy =
        reinterpret_cast<void (*)(wl_proxy*)>(dlsym(waylandClient(), "wl_proxy_destroy"));
    static const auto listenerData =
        reinterpret_cast<void* (*)(wl_proxy*)>(dlsym(waylandClient(), "wl_proxy_get_user_data"));
    // Off the main thread, the callbacks that Qt lets go of are its frames' answers, each with its
    // window as its listener's data.
    const void* frameOf =
        std::this_thread::get_id() != mainThread && std::strcmp(classOf(proxy), "wl_callback") == 0
            ? listenerData(proxy)
            : nullptr;
    destroy(proxy);
    if (!frameOf)
        return;
    std::unique_lock lock(guard);
    if (!isWindow(frameOf, armedFor))
        return;
    armedFor = nullptr;
    held = true;
    released.wait_for(lock, std::chrono::milliseconds(500), [] { return !held; });
    held = false;
}

// A frame's answer comes to the listener that the toolkit gives its callback, with its window as the
// listener's data.
extern "C" int wl_proxy_add_listener(wl_proxy* proxy, void (**implementation)(void), void* data)
{
    using AddListener = int (*)(wl_proxy*, void (**)(void), void*);
    static const auto add = reinterpret_cast<AddListener>(dlsym(waylandClient(), "wl_proxy_add_listener"));
    static void (*unheard[])(void) = {reinterpret_cast<void (*)(void)>(&answerUnheard)};
    {
        const std::lock_guard lock(guard);
        if (isWindow(data, withheldFor) && std::strcmp(classOf(proxy), "wl_callback") == 0) {
            ++withheldCount;
            implementation = unheard;
        }
    }
    return add(proxy, implementation, data);
}
