#include "Component.h"

#include "ClassInfo.h"

#include <algorithm>

namespace Vcl {

VCL_CLASS_INFO(TComponent, TObject, property("Name", &TComponent::Name, &TComponent::setName))

TComponent::TComponent(TComponent* AOwner) : m_owner(AOwner)
{
    if (m_owner) {
        m_owner->m_components.push_back(this);
        m_owner->Notification(this, opInsert);
    }
}

TComponent::~TComponent()
{
    // Owned components go first, the last created first.
    while (!m_components.empty()) {
        TComponent* last = m_components.back();
        delete last;
    }
    if (m_owner) {
        std::erase(m_owner->m_components, this);
        m_owner->Notification(this, opRemove);
    }
}

void TComponent::setName(const String& name)
{
    m_name = name;
}

namespace {

char16_t asciiLower(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z' ? char16_t(unit - u'A' + u'a') : unit;
}

bool sameText(const String& left, const String& right)
{
    return std::ranges::equal(left.units(), right.units(), [](char16_t a, char16_t b) {
        return asciiLower(a) == asciiLower(b);
    });
}

} // namespace

TComponent* TComponent::FindComponent(const String& name) const
{
    for (TComponent* component : m_components)
        if (sameText(component->m_name, name))
            return component;
    return nullptr;
}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::Notification(TComponent*, TOperation) {}

} // namespace Vcl
