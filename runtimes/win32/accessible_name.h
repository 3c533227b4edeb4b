#pragma once
// The name a screen reader speaks for a box whose caption stands beside it rather than in it: a dynamic
// annotation of the box's accessible object (IAccPropServices::SetHwndPropStr with PROPID_ACC_NAME,
// which Windows 7 has), so that Narrator, NVDA and any UI Automation client read the box's name from
// its table row. Without COM or oleacc the box stays unnamed, and the program goes on.

#include <string_view>
#include <windows.h>

struct IAccPropServices;

// Puts another annotation service in the system's place, for a system whose service keeps nothing
// (Wine's): it is asked just as the system's would be. Null gives the place back to the system's.
void AnnotateNamesWith(IAccPropServices* annotations);

void NameForScreenReaders(HWND box, std::string_view utf8Name);
// Takes the annotation back before the box goes.
void ForgetScreenReaderName(HWND box);
// Whether this system made the annotation service: false where COM or oleacc is missing.
bool ScreenReaderNamesAvailable();
