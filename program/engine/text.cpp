#include "program/engine/text.h"

std::size_t TextLength(const char* text)
{
    return text ? std::strlen(text) : 0;
}
