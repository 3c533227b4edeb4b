/*
 * Wraps the browser's document in Emscripten values, so that callers can create elements and set
 * inline styles without spelling out the JavaScript calls.
 */
#pragma once
// Small steps on the page's elements, for the run time's windows and controls.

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
    // Lengths need their unit, which Pixels appends: 12 becomes 12px.
    element["style"].set(property, value);
}

inline std::string Pixels(int value)
{
    return std::to_string(value) + "px";
}
