#include "ClassRegistry.h"

#include "vcl/Button.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Menus.h"
#include "vcl/Panel.h"
#include "vcl/ScrollBar.h"
#include "vcl/Shape.h"
#include "vcl/Timer.h"

namespace Vcl {

ClassRegistry& ClassRegistry::instance()
{
    static ClassRegistry registry;
    return registry;
}

ClassRegistry::ClassRegistry()
{
    add<TPanel>();
    add<TShape>();
    add<TImage>();
    add<TLabel>();
    add<TButton>();
    add<TScrollBar>();
    add<TTimer>();
    add<TMainMenu>();
    add<TMenuItem>();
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
