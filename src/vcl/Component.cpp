#include "Component.h"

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

TComponent* TComponent::FindComponent(const QString& name) const
{
    for (TComponent* component : m_components)
        if (component->Name().compare(name, Qt::CaseInsensitive) == 0)
            return component;
    return nullptr;
}

void TComponent::SetParentComponent(TComponent*) {}

} // namespace Vcl
