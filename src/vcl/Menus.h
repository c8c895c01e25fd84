#pragma once

// A window's menu bar and its items. An item without sub-items is a command on
// the bar itself: choosing it runs OnClick at once.

#include "Component.h"
#include "NotifyEvent.h"
#include "Signal.h"

#include <memory>
#include <vector>

namespace Vcl {

class MenuBarPeer;
class MenuItemPeer;

class TMenuItem : public TComponent
{
    VCL_CLASS(TMenuItem);

public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    String Caption() const { return m_caption; }
    void setCaption(const String& caption);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    TNotifyEvent OnClick() const { return m_onClick; }
    void setOnClick(const TNotifyEvent& event) { m_onClick = event; }

    const std::vector<TMenuItem*>& Items() const { return m_items; }
    void Add(TMenuItem* item);
    void SetParentComponent(TComponent* container) override;

    // What choosing the item comes down to.
    void Click();

    // The item as the window system shows it.
    MenuItemPeer& peer() const { return *m_peer; }

private:
    class Host;

    String m_caption;
    bool m_enabled = true;
    bool m_visible = true;
    TNotifyEvent m_onClick;
    std::vector<TMenuItem*> m_items;
    std::unique_ptr<Host> m_host;
    std::unique_ptr<MenuItemPeer> m_peer;
};

class TMainMenu : public TComponent
{
    VCL_CLASS(TMainMenu);

public:
    explicit TMainMenu(TComponent* AOwner);

    const std::vector<TMenuItem*>& Items() const { return m_items; }
    void Add(TMenuItem* item);

    // Puts the items on a window's menu bar, left to right.
    void Populate(MenuBarPeer& bar) const;

    // Told after an item has been added.
    Signal<> itemsChanged;

private:
    std::vector<TMenuItem*> m_items;
};

} // namespace Vcl
