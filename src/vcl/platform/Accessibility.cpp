/*
 * Keeps a table from class descriptors to a role and a name function. AccessibleClass constructors
 * fill it, and describedAs searches it from a control's own class up through its bases.
 */
#include "Accessibility.h"

#include "vcl/ClassInfo.h"
#include "vcl/Object.h"

#include <map>

namespace Vcl {

namespace {

struct Description
{
    AccessibleRole role; // unless roleOf says it
    AccessibleClass::RoleOf roleOf;
    AccessibleClass::NameOf name;
};

// The table is built on first use, so AccessibleClass objects at file scope can register whatever
// order the source files are initialised in.
std::map<const ClassInfo*, Description>& describedClasses()
{
    static std::map<const ClassInfo*, Description> classes;
    return classes;
}

} // namespace

AccessibleClass::AccessibleClass(const ClassInfo& controlClass, AccessibleRole role, NameOf name)
{
    describedClasses().insert_or_assign(&controlClass, Description{role, nullptr, name});
}

AccessibleClass::AccessibleClass(const ClassInfo& controlClass, RoleOf role, NameOf name)
{
    // Pane only fills the field: describedAs asks the role function whenever there is one.
    // Describing a class again replaces its earlier entry.
    describedClasses().insert_or_assign(&controlClass,
                                        Description{AccessibleRole::Pane, role, name});
}

String AccessibleClass::nameless(const TObject&)
{
    return {};
}

std::optional<AccessibleDescription> describedAs(const TObject& control)
{
    const auto& classes = describedClasses();
    for (const ClassInfo* type = &control.ClassType(); type; type = type->base()) {
        const auto found = classes.find(type);
        if (found != classes.end()) {
            const Description& description = found->second;
            return AccessibleDescription{description.roleOf ? description.roleOf(control)
                                                            : description.role,
                                         description.name};
        }
    }
    return std::nullopt;
}

} // namespace Vcl
