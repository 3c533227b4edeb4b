// Any bytes through the Qt run time's TextToInteger: always a number, and the number a plain decimal
// rendering of it gives back.

#include "program/program_windows.h"
#include "program/seam/number_text.h"
#include "runtimes/qt/qt_window_runtime.h"

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QtWindowRuntime runtime(ProgramWindows());
    InstallRuntime(&runtime);
    const std::string text(reinterpret_cast<const char*>(data),
                           strnlen(reinterpret_cast<const char*>(data), size));
    const std::int32_t value = runtime.TextToInteger(text.c_str());
    const Text digits = runtime.IntegerToText(value);
    if (runtime.TextToInteger(digits.get()) != value)
        std::abort();
    return 0;
}
