// Numbers to and from the program's texts, and the memory that texts live in.

#include "engine/number_text.h"
#include "qtruntime/program_text.h"
#include "qtruntime/qt_window_runtime.h"

#include <QList>
#include <new>

std::int32_t QtWindowRuntime::TextToInteger(const char* text)
{
    const QList<uint> codePoints = FromProgramText(text).toUcs4();
    const std::u32string converted(codePoints.begin(), codePoints.end());
    return ParseInteger(converted);
}

Text QtWindowRuntime::IntegerToText(std::int32_t value)
{
    return Text::CopyOf(FormatInteger(value).view());
}

char* QtWindowRuntime::AllocateMemory(std::size_t size)
{
    // Throws rather than returning null: the program never tests a request.
    return static_cast<char*>(::operator new(size));
}

void QtWindowRuntime::ReleaseMemory(char* block)
{
    ::operator delete(block);
}
