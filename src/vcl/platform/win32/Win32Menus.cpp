/*
 * Keeps a tree of menu items and builds the window's native menus from it. A setter stores its
 * value, then climbs to the topmost item, whose bar, if it has one, throws its menus away and
 * makes new ones. Choosing goes the other way: a command number leads through one table for the
 * whole process to the item and its host. Items and bars point at each other without owning, so
 * each clears the other's pointers when it goes.
 */
#include "Win32Menus.h"

#include <algorithm>
#include <map>

namespace Vcl {

namespace {

// The items by the command the window system reports when one is chosen: 16 bits of it.
std::map<WORD, Win32MenuItem*>& itemsByCommand()
{
    static std::map<WORD, Win32MenuItem*> items;
    return items;
}

WORD freeCommand()
{
    static WORD next = 1000;
    auto& items = itemsByCommand();
    // The counter wraps from 65535 to 0, which is skipped, as are numbers still held by living
    // items.
    while (next == 0 || items.contains(next))
        ++next;
    return next++;
}

} // namespace

Win32MenuItem::Win32MenuItem(MenuItemHost& host) : m_host(host), m_command(freeCommand())
{
    itemsByCommand()[m_command] = this;
}

Win32MenuItem::~Win32MenuItem()
{
    itemsByCommand().erase(m_command);
    // Sub-items outlive their parent here: they only lose the link. The list is emptied before
    // detach() makes the bar rebuild.
    for (Win32MenuItem* item : m_subItems)
        item->m_parent = nullptr;
    m_subItems.clear();
    detach();
}

void Win32MenuItem::detach()
{
    if (m_parent) {
        // Out of the parent's list first, since changed() may rebuild the menus at once from that
        // list.
        std::erase(m_parent->m_subItems, this);
        m_parent->changed();
        m_parent = nullptr;
    }
    if (m_bar) {
        Win32MenuBar* bar = m_bar;
        m_bar = nullptr;
        bar->forget(this);
    }
}

bool Win32MenuItem::choose(WORD command)
{
    const auto found = itemsByCommand().find(command);
    if (found == itemsByCommand().end())
        return false;
    found->second->m_host.menuItemChosen();
    return true;
}

void Win32MenuItem::setCaption(const String& caption)
{
    m_caption = caption;
    changed();
}

void Win32MenuItem::setEnabled(bool enabled)
{
    m_enabled = enabled;
    changed();
}

void Win32MenuItem::setVisible(bool visible)
{
    m_visible = visible;
    changed();
}

void Win32MenuItem::addSubItem(MenuItemPeer& peer)
{
    auto& item = static_cast<Win32MenuItem&>(peer);
    // An item has one place at a time, so adding it again moves it to the end.
    item.detach();
    item.m_parent = this;
    m_subItems.push_back(&item);
    changed();
}

void Win32MenuItem::changed() const
{
    const Win32MenuItem* top = this;
    while (top->m_parent)
        top = top->m_parent;
    if (top->m_bar)
        top->m_bar->rebuild();
}

void Win32MenuItem::appendTo(HMENU menu) const
{
    if (!m_visible)
        return;
    const UINT state = m_enabled ? MF_ENABLED : MF_GRAYED;
    // A caption of a single dash makes a separator, whatever the item's state or sub-items.
    if (m_caption == String(u"-")) {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        return;
    }
    if (m_subItems.empty()) {
        AppendMenuW(menu, MF_STRING | state, m_command, wide(m_caption));
        return;
    }
    HMENU dropDown = CreatePopupMenu();
    for (const Win32MenuItem* item : m_subItems)
        item->appendTo(dropDown);
    // The drop-down now belongs to the menu it is appended to, and DestroyMenu on the bar's menu
    // destroys it too.
    AppendMenuW(menu, MF_POPUP | MF_STRING | state, reinterpret_cast<UINT_PTR>(dropDown),
                wide(m_caption));
}

Win32MenuBar::~Win32MenuBar()
{
    for (Win32MenuItem* item : m_items)
        item->m_bar = nullptr;
    if (m_menu) {
        if (IsWindow(m_window) && GetMenu(m_window) == m_menu)
            SetMenu(m_window, nullptr);
        DestroyMenu(m_menu);
    }
}

void Win32MenuBar::setItems(std::span<MenuItemPeer* const> items)
{
    // The old links go before the new ones are set, so an item in both lists ends up linked.
    for (Win32MenuItem* item : m_items)
        item->m_bar = nullptr;
    m_items.clear();
    for (MenuItemPeer* peer : items) {
        auto* item = static_cast<Win32MenuItem*>(peer);
        item->m_bar = this;
        m_items.push_back(item);
    }
    rebuild();
}

void Win32MenuBar::setShown(bool shown)
{
    m_shown = shown;
    SetMenu(m_window, present() ? m_menu : nullptr);
}

void Win32MenuBar::forget(Win32MenuItem* item)
{
    std::erase(m_items, item);
    rebuild();
}

void Win32MenuBar::rebuild()
{
    HMENU old = m_menu;
    m_menu = nullptr;
    if (!m_items.empty()) {
        m_menu = CreateMenu();
        for (const Win32MenuItem* item : m_items)
            item->appendTo(m_menu);
    }
    SetMenu(m_window, present() ? m_menu : nullptr);
    // The old menu is destroyed only after the window has let go of it; SetMenu does not destroy
    // the one it replaces.
    if (old)
        DestroyMenu(old);
    DrawMenuBar(m_window);
}

} // namespace Vcl
