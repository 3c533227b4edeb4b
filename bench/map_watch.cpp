// Starts a program and prints its process id, the milliseconds from exec until it maps its first
// top-level window on the X display, and the milliseconds until that window shows its first painted
// frame (the pixel at its centre is no longer the black of a fresh Xvfb window). The program is left
// running. Run with no window manager.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {
double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_watch program [arguments]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_watch: no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    Window window = 0;
    while (!window) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect)
            window = event.xmap.window;
    }
    const double mapped = msSince(started);

    double painted = -1;
    XWindowAttributes attributes;
    while (painted < 0 && msSince(started) < 10000 && XGetWindowAttributes(display, window, &attributes)) {
        XImage* pixel =
            XGetImage(display, window, attributes.width / 2, attributes.height / 2, 1, 1, AllPlanes, ZPixmap);
        if (pixel) {
            if ((XGetPixel(pixel, 0, 0) & 0xFFFFFF) != 0)
                painted = msSince(started);
            XDestroyImage(pixel);
        }
        if (painted < 0)
            std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    std::printf("%d %.1f %.1f\n", static_cast<int>(child), mapped, painted);
    XCloseDisplay(display);
    return 0;
}
