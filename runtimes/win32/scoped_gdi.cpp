#include "runtimes/win32/scoped_gdi.h"

namespace {
// Everything runs on the one user-interface thread.
int live = 0;
} // namespace

int LiveGdiHandles()
{
    return live;
}

void gdi_count::taken()
{
    ++live;
}

void gdi_count::given()
{
    --live;
}
