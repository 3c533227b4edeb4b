#pragma once
// Small steps on the page's elements, for the run time's windows and controls.

#include <cstdint>
#include <cstdio>
#include <emscripten/val.h>
#include <string>

inline emscripten::val Document()
{
    return emscripten::val::global("document");
}

inline emscripten::val CreateElement(const char* tag, const char* className = nullptr)
{
    emscripten::val element = Document().call<emscripten::val>("createElement", std::string(tag));
    if (className)
        element.set("className", std::string(className));
    return element;
}

inline void SetStyle(emscripten::val& element, const char* property, const std::string& value)
{
    element["style"].set(property, value);
}

inline std::string Pixels(int value)
{
    return std::to_string(value) + "px";
}

// A colour 0xRRGGBB as CSS and a colour input write it: #rrggbb.
inline std::string ColourText(std::int32_t colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour) & 0xFFFFFFu);
    return text;
}
