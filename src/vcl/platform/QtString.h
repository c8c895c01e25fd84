#pragma once

// The components' text as Qt's, and back: both are UTF-16, so each is one copy.

#include "vcl/String.h"

#include <QString>

namespace Vcl {

inline QString toQt(const String& text)
{
    return QString::fromUtf16(text.units().data(), qsizetype(text.size()));
}

inline String fromQt(const QString& text)
{
    return String(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                      std::size_t(text.size())));
}

} // namespace Vcl
