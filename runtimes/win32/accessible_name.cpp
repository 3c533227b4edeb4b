#include "runtimes/win32/accessible_name.h"

#include "runtimes/win32/program_text.h"
#include "runtimes/win32/system_function.h"

#include <oleacc.h>
#include <string>

namespace {

// Spelled out here rather than linked from oleacc: linking it would load oleacc.dll at every start.
constexpr CLSID accPropServicesClass{
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID accPropServicesInterface{
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr MSAAPROPID nameProperty{
    0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};

// The annotation service of this thread's apartment, made once and kept for the life of the process,
// since the boxes of a window opened later need it again; null where the system has none.
IAccPropServices* services()
{
    static IAccPropServices* const made = [] {
        // COM is loaded here, once the first window is on the screen, rather than with the program.
        LoadLibraryW(L"ole32.dll");
        const auto joinApartment = SystemFunction<decltype(&CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
        const auto createInstance =
            SystemFunction<decltype(&CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
        if (!joinApartment || !createInstance)
            return static_cast<IAccPropServices*>(nullptr);
        const HRESULT joined = joinApartment(nullptr, COINIT_APARTMENTTHREADED);
        // Someone else may have joined this thread to another apartment first; that serves as well.
        if (FAILED(joined) && joined != RPC_E_CHANGED_MODE)
            return static_cast<IAccPropServices*>(nullptr);
        void* service = nullptr;
        if (FAILED(createInstance(accPropServicesClass, nullptr, CLSCTX_INPROC_SERVER,
                                  accPropServicesInterface, &service)))
            return static_cast<IAccPropServices*>(nullptr);
        return static_cast<IAccPropServices*>(service);
    }();
    return made;
}

IAccPropServices* replacement = nullptr;

IAccPropServices* annotationService()
{
    return replacement ? replacement : services();
}

} // namespace

void AnnotateNamesWith(IAccPropServices* annotations)
{
    replacement = annotations;
}

// On the box's client object, which a screen reader reads an edit box by, not on its window object.
void NameForScreenReaders(HWND box, std::string_view utf8Name)
{
    if (utf8Name.empty())
        return;
    if (IAccPropServices* annotations = annotationService())
        annotations->SetHwndPropStr(box, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, nameProperty,
                                    WideFromUtf8(utf8Name).c_str());
}

void ForgetScreenReaderName(HWND box)
{
    MSAAPROPID names[] = {nameProperty};
    if (IAccPropServices* annotations = annotationService())
        annotations->ClearHwndProps(box, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, names, 1);
}

bool ScreenReaderNamesAvailable()
{
    return services() != nullptr;
}
