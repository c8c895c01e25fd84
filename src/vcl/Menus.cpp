/*
 * Keeps a tree of menu items and its counterpart in the window system in step. Each item owns a
 * peer, and its setters store a value and pass it on. A choice by the user comes back from the
 * peer through Host to Click, which dispatches OnClick. A main menu has no peer of its own; it
 * lists its items and hands their peers to a bar in Populate.
 */
#include "Menus.h"

#include "ClassInfo.h"
#include "Exceptions.h"
#include "description/ClassRegistry.h"
#include "platform/EventDispatch.h"
#include "platform/MenuPeers.h"
#include "platform/Platform.h"

#include <vector>

REGISTER_COMPONENT_CLASS(TMainMenu)
REGISTER_COMPONENT_CLASS(TMenuItem)

namespace Vcl {

VCL_CLASS_INFO(TMenuItem, TComponent,
               property("Caption", &TMenuItem::Caption, &TMenuItem::setCaption),
               property("Enabled", &TMenuItem::Enabled, &TMenuItem::setEnabled),
               property("Visible", &TMenuItem::Visible, &TMenuItem::setVisible),
               property("OnClick", &TMenuItem::OnClick, &TMenuItem::setOnClick))

VCL_CLASS_INFO(TMainMenu, TComponent)

class TMenuItem::Host final : public MenuItemHost
{
public:
    explicit Host(TMenuItem& item) : m_item(item) {}
    void menuItemChosen() override { m_item.Click(); }

private:
    TMenuItem& m_item;
};

// m_host must stay declared before m_peer: members are built in that order, and createMenuItem is
// given the host.
TMenuItem::TMenuItem(TComponent* AOwner)
    : TComponent(AOwner), m_host(std::make_unique<Host>(*this)),
      m_peer(Platform::current().createMenuItem(*m_host))
{
}

// The item leaves the screen before its host goes.
TMenuItem::~TMenuItem() = default;

void TMenuItem::Click()
{
    dispatchEvent(m_onClick, this);
}

void TMenuItem::setCaption(const String& caption)
{
    m_caption = caption;
    m_peer->setCaption(caption);
}

void TMenuItem::setEnabled(bool enabled)
{
    m_enabled = enabled;
    m_peer->setEnabled(enabled);
}

void TMenuItem::setVisible(bool visible)
{
    m_visible = visible;
    m_peer->setVisible(visible);
}

void TMenuItem::Add(TMenuItem* item)
{
    // The list holds plain pointers and does not own the items.
    m_items.push_back(item);
    m_peer->addSubItem(item->peer());
}

void TMenuItem::SetParentComponent(TComponent* container)
{
    // A null container matches neither cast and ends in the exception.
    if (auto* menu = dynamic_cast<TMainMenu*>(container))
        menu->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(container))
        item->Add(this);
    else
        throw EInvalidOperation("a menu item belongs in a menu or another menu item");
}

TMainMenu::TMainMenu(TComponent* AOwner) : TComponent(AOwner) {}

void TMainMenu::Add(TMenuItem* item)
{
    m_items.push_back(item);
    // Fired after the item is in the list, so a listener that calls Populate includes it.
    itemsChanged();
}

void TMainMenu::Populate(MenuBarPeer& bar) const
{
    std::vector<MenuItemPeer*> peers;
    peers.reserve(std::size_t(m_items.size()));
    for (TMenuItem* item : m_items)
        peers.push_back(&item->peer());
    // The bar gets the full list each time, hidden items included.
    bar.setItems(peers);
}

} // namespace Vcl
