/*
 * Mirrors a menu item onto a QAction: the setters push its caption and state there, and triggering
 * it calls the host back.
 */
#include "QtMenuItem.h"

#include "QtString.h"

namespace Vcl {

QtMenuItem::QtMenuItem(MenuItemHost& host) : m_action(std::make_unique<QAction>())
{
    // The connection lasts as long as the action, so the host must outlive this item.
    QObject::connect(m_action.get(), &QAction::triggered, [&host] { host.menuItemChosen(); });
}

// The sub-menu goes before the action that drops it down.
QtMenuItem::~QtMenuItem() = default;

void QtMenuItem::setCaption(const String& caption)
{
    m_action->setText(toQt(caption));
}

void QtMenuItem::setEnabled(bool enabled)
{
    m_action->setEnabled(enabled);
}

void QtMenuItem::setVisible(bool visible)
{
    m_action->setVisible(visible);
}

void QtMenuItem::addSubItem(MenuItemPeer& item)
{
    if (!m_subMenu) {
        m_subMenu = std::make_unique<QMenu>();
        m_action->setMenu(m_subMenu.get());
    }
    m_subMenu->addAction(static_cast<QtMenuItem&>(item).action());
}

} // namespace Vcl
