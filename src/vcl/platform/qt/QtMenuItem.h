#pragma once

// A menu item as a Qt action, with a Qt menu for its sub-items once it has any.

#include "vcl/platform/MenuPeers.h"

#include <QAction>
#include <QMenu>

#include <memory>

namespace Vcl {

class QtMenuItem final : public MenuItemPeer
{
public:
    explicit QtMenuItem(MenuItemHost& host);
    ~QtMenuItem() override;

    void setCaption(const String& caption) override;
    void setEnabled(bool enabled) override;
    void setVisible(bool visible) override;
    void addSubItem(MenuItemPeer& item) override;

    QAction* action() const { return m_action.get(); }

private:
    std::unique_ptr<QAction> m_action;
    std::unique_ptr<QMenu> m_subMenu;
};

} // namespace Vcl
