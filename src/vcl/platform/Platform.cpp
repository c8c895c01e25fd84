/*
 * Swaps one program-wide pointer on install, and falls back to defaultPlatform() while that
 * pointer is null.
 */
#include "Platform.h"

#include <utility>

namespace Vcl {

namespace {
Platform* installedPlatform = nullptr;
}

Platform& Platform::current()
{
    return installedPlatform ? *installedPlatform : defaultPlatform();
}

Platform* Platform::install(Platform* platform)
{
    return std::exchange(installedPlatform, platform);
}

} // namespace Vcl
