/*
 * Builds menus out of Qt actions. Each item keeps one action, passes its properties on to it and
 * gets the user's choice back as Click. Items enter the tree through SetParentComponent; a main
 * menu then only signals the change, and its bar is filled when Populate is called.
 */
#include "Menus.h"

#include "Exceptions.h"
#include "description/ClassRegistry.h"
#include "platform/EventDispatch.h"
#include "platform/MenuBar.h"
#include "platform/QtString.h"

#include <QAction>
#include <QMenu>

REGISTER_COMPONENT_CLASS(TMainMenu)
REGISTER_COMPONENT_CLASS(TMenuItem)

namespace Vcl {

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), m_action(new QAction(this))
{
    connect(m_action, &QAction::triggered, this, &TMenuItem::Click);
}

TMenuItem::~TMenuItem()
{
    // QAction::setMenu does not take ownership and the menu has no parent, so the item deletes it.
    delete m_subMenu;
}

void TMenuItem::Click()
{
    dispatchEvent(m_onClick, this);
}

void TMenuItem::setCaption(const String& caption)
{
    m_caption = caption;
    m_action->setText(toQt(caption));
}

void TMenuItem::setEnabled(bool enabled)
{
    m_enabled = enabled;
    m_action->setEnabled(enabled);
}

void TMenuItem::setVisible(bool visible)
{
    m_visible = visible;
    m_action->setVisible(visible);
}

void TMenuItem::Add(TMenuItem* item)
{
    m_items.append(item);
    // Made only for the first child, because an action with a menu opens it instead of acting as a
    // command.
    if (!m_subMenu) {
        m_subMenu = new QMenu;
        m_action->setMenu(m_subMenu);
    }
    m_subMenu->addAction(item->action());
}

void TMenuItem::SetParentComponent(TComponent* container)
{
    if (auto* menu = qobject_cast<TMainMenu*>(container))
        menu->Add(this);
    else if (auto* item = qobject_cast<TMenuItem*>(container))
        item->Add(this);
    else
        throw EInvalidOperation("a menu item belongs in a menu or another menu item");
}

TMainMenu::TMainMenu(TComponent* AOwner) : TComponent(AOwner) {}

void TMainMenu::Add(TMenuItem* item)
{
    m_items.append(item);
    emit itemsChanged();
}

void TMainMenu::Populate(MenuBar* bar) const
{
    // Emptied first, so that filling the bar again does not list items twice.
    bar->clear();
    for (TMenuItem* item : m_items)
        bar->addAction(item->action());
}

} // namespace Vcl
