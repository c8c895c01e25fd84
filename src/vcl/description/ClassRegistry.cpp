/*
 * Maps class names to factories in one shared table; create() gives nullptr for a name that was
 * not added, and a second add() under a name replaces the first.
 */
#include "ClassRegistry.h"

namespace Vcl {

ClassRegistry& ClassRegistry::instance()
{
    // Built on the first call, so registrations made at file scope find it ready in whatever order
    // they run.
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::add(const QString& className, Factory factory)
{
    m_factories.insert(className, std::move(factory));
}

TComponent* ClassRegistry::create(const QString& className, TComponent* owner) const
{
    const auto found = m_factories.find(className);
    return found == m_factories.end() ? nullptr : found.value()(owner);
}

QString ClassRegistry::shortName(const char* qualified)
{
    const QString name = QString::fromLatin1(qualified);
    return name.mid(name.lastIndexOf(u':') + 1);
}

} // namespace Vcl
