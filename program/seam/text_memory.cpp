#include "program/seam/text_memory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
TextMemory* installedMemory = nullptr;
}

TextMemory& Memory()
{
    if (!installedMemory) {
        std::fputs("countdown: no text memory installed\n", stderr);
        std::abort();
    }
    return *installedMemory;
}

void InstallMemory(TextMemory* memory)
{
    installedMemory = memory;
}

char* HeapAllocate(std::size_t size)
{
    // Throws rather than returning null.
    return static_cast<char*>(::operator new(size));
}

void HeapRelease(char* block)
{
    ::operator delete(block);
}

Text Text::CopyOf(std::string_view bytes)
{
    char* block = Memory().AllocateMemory(bytes.size() + 1);
    if (!bytes.empty())
        std::memcpy(block, bytes.data(), bytes.size());
    block[bytes.size()] = '\0';
    return Adopt(block);
}
