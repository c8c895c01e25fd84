#pragma once

// The root of every component: a name, an owner that destroys it, and the
// loading state during which a window description is being applied to it.

#include "Object.h"
#include "String.h"

#include <vector>

namespace Vcl {

enum TOperation
{
    opInsert,
    opRemove
};

class TComponent : public TObject
{
    VCL_CLASS(TComponent);

public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return m_owner; }
    String Name() const { return m_name; }
    void setName(const String& name);

    // The components this one owns, in creation order.
    const std::vector<TComponent*>& Components() const { return m_components; }
    // The owned component of that name, the case of ASCII letters aside.
    TComponent* FindComponent(const String& name) const;

    // True from the start of applying a description until Loaded().
    bool Loading() const { return m_loading; }
    void BeginLoading() { m_loading = true; }
    // Called once the whole description has been applied, in creation order.
    virtual void Loaded() { m_loading = false; }

    // Where a component written inside another one in a description goes:
    // controls into their parent window, menu items into their menu.
    virtual void SetParentComponent(TComponent* container);

protected:
    // An owned component has come (opInsert) or is going (opRemove): a component that keeps
    // a reference to it lets go here.
    virtual void Notification(TComponent* component, TOperation operation);

private:
    String m_name;
    TComponent* m_owner = nullptr;
    std::vector<TComponent*> m_components;
    bool m_loading = false;
};

} // namespace Vcl
