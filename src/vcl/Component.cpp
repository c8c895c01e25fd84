#include "Component.h"

#include "platform/QtString.h"

namespace Vcl {

TComponent::TComponent(TComponent* AOwner) : QObject(AOwner), m_owner(AOwner)
{
    if (m_owner)
        m_owner->m_components.append(this);
}

TComponent::~TComponent()
{
    // Owned components go first, the last created first.
    while (!m_components.isEmpty())
        delete m_components.takeLast();
    if (m_owner)
        m_owner->m_components.removeOne(this);
}

void TComponent::setName(const String& name)
{
    m_name = name;
    // Qt's own tools (the object tree in a debugger, accessibility) know it by this name.
    setObjectName(toQt(name));
}

TComponent* TComponent::FindComponent(const String& name) const
{
    const QString wanted = toQt(name);
    for (TComponent* component : m_components)
        if (component->objectName().compare(wanted, Qt::CaseInsensitive) == 0)
            return component;
    return nullptr;
}

void TComponent::SetParentComponent(TComponent*) {}

} // namespace Vcl
