#pragma once
// The program's two text routines over zero-terminated byte strings. A null pointer is an absent
// text and counts as empty.

#include "program/seam/text_memory.h"

#include <cstddef>
#include <cstring>

// Bytes before the terminating zero; 0 for an absent text.
std::size_t TextLength(const char* text);

// Joins the texts in order into one new block from AllocateMemory: one allocation of the total length
// plus one, each piece measured once and copied once, a zero byte at the end. The pieces are neither
// changed nor released, so constants may be passed.
template <std::size_t N> Text ConcatTexts(const char* const (&pieces)[N])
{
    static_assert(N >= 1);
    std::size_t lengths[N];
    std::size_t total = 1;
    for (std::size_t i = 0; i < N; ++i) {
        lengths[i] = TextLength(pieces[i]);
        total += lengths[i];
    }

    char* block = Memory().AllocateMemory(total);
    char* end = block;
    for (std::size_t i = 0; i < N; ++i) {
        if (lengths[i] != 0)
            std::memcpy(end, pieces[i], lengths[i]);
        end += lengths[i];
    }
    *end = '\0';
    return Text::Adopt(block);
}
