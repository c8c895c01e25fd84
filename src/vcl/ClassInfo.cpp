#include "ClassInfo.h"

namespace Vcl {

ClassInfo::ClassInfo(std::string_view name, const ClassInfo* base,
                     std::initializer_list<Member> members, std::string_view description)
    : m_name(name), m_base(base), m_description(description)
{
    for (const Member& member : members) {
        if (const auto* property = std::get_if<PropertyInfo>(&member))
            m_properties.push_back(*property);
        else
            m_ignored.push_back(std::get<IgnoredSetting>(member));
    }
}

bool ClassInfo::inheritsFrom(const ClassInfo& other) const
{
    for (const ClassInfo* info = this; info; info = info->m_base)
        if (info == &other)
            return true;
    return false;
}

std::string_view ClassInfo::description() const
{
    for (const ClassInfo* info = this; info; info = info->m_base)
        if (!info->m_description.empty())
            return info->m_description;
    return {};
}

namespace {

// The first of a class's members, or else its bases', that has the name.
template <typename Member, typename Members>
const Member* findNamed(const ClassInfo* info, std::string_view name, Members members)
{
    for (; info; info = info->base())
        for (const Member& member : members(*info))
            if (member.name == name)
                return &member;
    return nullptr;
}

} // namespace

const PropertyInfo* ClassInfo::findProperty(std::string_view name) const
{
    return findNamed<PropertyInfo>(
        this, name, [](const ClassInfo& info) -> auto& { return info.m_properties; });
}

const HandlerInfo* ClassInfo::findHandler(std::string_view name) const
{
    return findNamed<HandlerInfo>(
        this, name, [](const ClassInfo& info) -> auto& { return info.m_handlers; });
}

const FieldInfo* ClassInfo::findField(std::string_view name) const
{
    return findNamed<FieldInfo>(
        this, name, [](const ClassInfo& info) -> auto& { return info.m_fields; });
}

bool ClassInfo::ignores(std::string_view setting) const
{
    return findNamed<IgnoredSetting>(
               this, setting, [](const ClassInfo& info) -> auto& { return info.m_ignored; }) !=
           nullptr;
}

bool writeProperty(TObject& object, std::string_view name, const PropertyValue& value)
{
    const PropertyInfo* property = object.ClassType().findProperty(name);
    if (!property || !property->write)
        return false;
    property->write(object, value);
    return true;
}

} // namespace Vcl
