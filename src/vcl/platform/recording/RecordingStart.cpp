// How a process starts on the recording platform: there is no window system to ready or to
// wait for, so the start-up goes straight to the program.

#include "../PlatformStart.h"
#include "../Process.h"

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
    started();
    return body();
}

} // namespace Vcl
