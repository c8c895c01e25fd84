#pragma once

// Binary data from a window description, with the name of the class that the
// data is stored as (a picture's format, for instance). A value type of the
// foundation: the description loader makes it, a picture's Data property takes it.

#include <QByteArray>
#include <QMetaType>
#include <QString>

namespace Vcl {

struct TaggedData
{
    QString className;
    QByteArray bytes;
};

} // namespace Vcl

Q_DECLARE_METATYPE(Vcl::TaggedData)
