#pragma once

// The last part of a path: what follows its last separator (on Windows a backslash as well as a
// slash); the whole path when it has none.

#include <string_view>

namespace Vcl {

inline std::string_view fileNameOf(std::string_view path)
{
#ifdef _WIN32
    const std::size_t separator = path.find_last_of("/\\");
#else
    const std::size_t separator = path.rfind('/');
#endif
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

} // namespace Vcl
