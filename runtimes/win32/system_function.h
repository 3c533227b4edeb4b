#pragma once
// A function that older Windows may lack (GetDpiForWindow and the like), looked up when the program
// runs, so that the program still starts on Windows 7.

#include <windows.h>

// Its address in a DLL that the process has loaded, or null.
template <class Function> Function SystemFunction(const wchar_t* module, const char* name)
{
    HMODULE loaded = GetModuleHandleW(module);
    if (!loaded)
        return nullptr;
    // Through the generic function type, which the compiler accepts any function type from.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(loaded, name)));
}
