// How a process starts on Win32: a window is made and destroyed before the window system's
// objects are made, to learn whether the desktop takes windows at all; the common controls are
// readied for the system's buttons and scroll bars.

#include "Win32Api.h"
#include "vcl/platform/PlatformStart.h"
#include "vcl/platform/Process.h"

#include <commctrl.h>

namespace Vcl {

PlatformStart::~PlatformStart() = default;

std::optional<String> PlatformStart::prepare(const String&, const std::string&, const std::string&)
{
    // Windows gives every process a desktop; Wine with no X display to reach gives one on which
    // no window can be made, and a program that went on would run for ever with no window.
    const HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    if (!probe)
        return String(u"no window can be made: the program needs a desktop session to show its "
                      u"windows on");
    DestroyWindow(probe);
    return std::nullopt;
}

void PlatformStart::started() {}

int runApplication(int&, char**, const ProcessNames&, const std::function<void()>& started,
                   const std::function<int()>& body)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    started();
    return body();
}

} // namespace Vcl
