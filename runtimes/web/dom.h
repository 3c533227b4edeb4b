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

// A window's element: the one that `selector` finds in `parent`, when the page already holds the window
// (countdown.html carries its start-up window, written at build time by this same code), or a new one.
// An element taken from the page stays as the user left it: with what was typed and ticked in it, its
// focus and an input method's unfinished text.
inline emscripten::val TakeOrCreate(const emscripten::val& parent, const std::string& selector,
                                    const char* tag, const char* className = nullptr)
{
    emscripten::val found = parent.call<emscripten::val>("querySelector", selector);
    return found.isNull() ? CreateElement(tag, className) : found;
}

// Whether the element was taken from the page rather than made: it is in place already.
inline bool InPlace(const emscripten::val& element)
{
    return !element["parentNode"].isNull();
}

// Puts a new element at the end of its parent. One in place stays where it is: moving it would take
// the focus and an input method's text from it.
inline void Attach(emscripten::val& parent, const emscripten::val& element)
{
    if (!InPlace(element))
        parent.call<void>("appendChild", element);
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
