/*
 * Answers questions about an object's class through ClassType; TObject's own record has no parent
 * and is built on first use.
 */
#include "Object.h"

#include "ClassInfo.h"

namespace Vcl {

const ClassInfo& TObject::StaticClass()
{
    static const ClassInfo info("TObject", nullptr, {});
    return info;
}

String TObject::ClassName() const
{
    return String::fromUtf8(ClassType().name());
}

bool TObject::InheritsFrom(const ClassInfo& other) const
{
    return ClassType().inheritsFrom(other);
}

} // namespace Vcl
