#pragma once

// The components' text as Qt's, and back: both are UTF-16, so each is one copy.

#include "vcl/String.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Vcl {

inline QString toQt(const String& text)
{
    return QString::fromUtf16(text.units().data(), qsizetype(text.size()));
}

inline QStringList toQt(const std::vector<String>& texts)
{
    QStringList list;
    list.reserve(qsizetype(texts.size()));
    for (const String& text : texts)
        list.append(toQt(text));
    return list;
}

inline String fromQt(const QString& text)
{
    return String(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                      std::size_t(text.size())));
}

} // namespace Vcl
