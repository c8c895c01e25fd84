#pragma once

// A menu item that keeps what it is told and is chosen by a call, as a user's click would.

#include "../MenuPeers.h"

#include <vector>

namespace Vcl {

class RecordingMenuItem final : public MenuItemPeer
{
public:
    explicit RecordingMenuItem(MenuItemHost& host) : m_host(host) {}

    void setCaption(const String& caption) override { m_caption = caption; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    void setVisible(bool visible) override { m_visible = visible; }
    void addSubItem(MenuItemPeer& item) override
    {
        m_subItems.push_back(static_cast<RecordingMenuItem*>(&item));
    }

    const String& caption() const { return m_caption; }
    bool enabled() const { return m_enabled; }
    bool visible() const { return m_visible; }
    const std::vector<RecordingMenuItem*>& subItems() const { return m_subItems; }
    // What a click on the item does: nothing while it cannot be chosen.
    void choose()
    {
        if (m_enabled && m_visible)
            m_host.menuItemChosen();
    }

private:
    MenuItemHost& m_host;
    String m_caption;
    bool m_enabled = true;
    bool m_visible = true;
    std::vector<RecordingMenuItem*> m_subItems;
};

} // namespace Vcl
