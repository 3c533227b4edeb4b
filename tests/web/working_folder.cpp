// The suite's page, like countdown.html, is built without Emscripten's file system. GoogleTest asks for
// the working folder as it starts (1.16 does, for the paths of its output files), and without a file
// system that call fails the page. A page has no working folder; the suite is told it is the root.

#include <cerrno>
#include <cstddef>
#include <cstring>

extern "C" char* getcwd(char* buffer, std::size_t size)
{
    if (!buffer || size < 2) {
        errno = ERANGE;
        return nullptr;
    }
    std::strcpy(buffer, "/");
    return buffer;
}
