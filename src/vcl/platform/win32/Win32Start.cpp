// How a process starts on Win32: there is always a desktop to reach, so nothing is checked
// before the window system's objects are made; the common controls are readied for the
// system's buttons and scroll bars.

#include "Win32Api.h"
#include "vcl/platform/PlatformStart.h"
#include "vcl/platform/Process.h"

#include <commctrl.h>

namespace Vcl {

PlatformStart::~PlatformStart() = default;

std::optional<String> PlatformStart::prepare(const String&, const std::string&, const std::string&)
{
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
