#pragma once

// Menu items and a window's menu bar as the window system's own menus. The items keep what
// they are told; the bar makes its menus from them afresh whenever any of them changes, which
// happens while the program starts and hardly ever after.

#include "Win32Api.h"
#include "vcl/platform/MenuPeers.h"

#include <vector>

namespace Vcl {

class Win32MenuBar;

class Win32MenuItem final : public MenuItemPeer
{
public:
    explicit Win32MenuItem(MenuItemHost& host);
    ~Win32MenuItem() override;
    Win32MenuItem(const Win32MenuItem&) = delete;
    Win32MenuItem& operator=(const Win32MenuItem&) = delete;

    void setCaption(const String& caption) override;
    void setEnabled(bool enabled) override;
    void setVisible(bool visible) override;
    void addSubItem(MenuItemPeer& item) override;

    // The user chose the item with this command; false when no item has it.
    static bool choose(WORD command);

private:
    friend class Win32MenuBar;

    // Appends the item, and the menu it drops down, to menu.
    void appendTo(HMENU menu) const;
    // Something shown has changed: the bar makes its menus again.
    void changed() const;
    void detach();

    MenuItemHost& m_host;
    WORD m_command;
    String m_caption;
    bool m_enabled = true;
    bool m_visible = true;
    std::vector<Win32MenuItem*> m_subItems;
    Win32MenuItem* m_parent = nullptr;
    Win32MenuBar* m_bar = nullptr;
};

class Win32MenuBar final : public MenuBarPeer
{
public:
    explicit Win32MenuBar(HWND window) : m_window(window) {}
    ~Win32MenuBar() override;
    Win32MenuBar(const Win32MenuBar&) = delete;
    Win32MenuBar& operator=(const Win32MenuBar&) = delete;

    void setItems(std::span<MenuItemPeer* const> items) override;
    void setShown(bool shown);
    // Whether the window shows a bar now.
    bool present() const { return m_shown && m_menu; }

private:
    friend class Win32MenuItem;

    void rebuild();
    void forget(Win32MenuItem* item);

    HWND m_window;
    HMENU m_menu = nullptr;
    bool m_shown = false;
    std::vector<Win32MenuItem*> m_items;
};

} // namespace Vcl
