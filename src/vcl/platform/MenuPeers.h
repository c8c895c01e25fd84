#pragma once

// Menu items and a window's menu bar as the window system shows them.

#include "vcl/String.h"

#include <span>

namespace Vcl {

// What an item on the screen reports to the component it shows.
class MenuItemHost
{
public:
    virtual ~MenuItemHost() = default;

    // The user chose the item: clicked it, or took it with the keyboard.
    virtual void menuItemChosen() = 0;
};

// An item on a window's menu bar or in the menu that another item drops down.
class MenuItemPeer
{
public:
    virtual ~MenuItemPeer() = default;

    // An ampersand marks the letter that chooses the item; "&&" stands for one.
    virtual void setCaption(const String& caption) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void setVisible(bool visible) = 0;
    // Puts an item at the end of the menu this one drops down, which it has from then on.
    virtual void addSubItem(MenuItemPeer& item) = 0;
};

class MenuBarPeer
{
public:
    virtual ~MenuBarPeer() = default;

    // The items on the bar, left to right, in place of those it had.
    virtual void setItems(std::span<MenuItemPeer* const> items) = 0;
};

} // namespace Vcl
