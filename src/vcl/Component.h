#pragma once

// The root of every component: a name, an owner that destroys it, and the
// loading state during which a window description is being applied to it.

#include "String.h"

#include <QList>
#include <QObject>

namespace Vcl {

class TComponent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Vcl::String Name READ Name WRITE setName)

public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return m_owner; }
    String Name() const { return m_name; }
    void setName(const String& name);

    // The components this one owns, in creation order.
    const QList<TComponent*>& Components() const { return m_components; }
    TComponent* FindComponent(const String& name) const;

    // True from the start of applying a description until Loaded().
    bool Loading() const { return m_loading; }
    void BeginLoading() { m_loading = true; }
    // Called once the whole description has been applied, in creation order.
    virtual void Loaded() { m_loading = false; }

    // Where a component written inside another one in a description goes:
    // controls into their parent window, menu items into their menu.
    virtual void SetParentComponent(TComponent* container);

private:
    String m_name;
    TComponent* m_owner = nullptr;
    QList<TComponent*> m_components;
    bool m_loading = false;
};

} // namespace Vcl
