#pragma once

// A window's menu bar and its items. An item without sub-items is a command on
// the bar itself: choosing it runs OnClick at once.

#include "Component.h"
#include "NotifyEvent.h"

#include <memory>

namespace Vcl {

class MenuBarPeer;
class MenuItemPeer;

class TMenuItem : public TComponent
{
    Q_OBJECT
    Q_PROPERTY(Vcl::String Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
    Q_PROPERTY(Vcl::TNotifyEvent OnClick READ OnClick WRITE setOnClick)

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

    const QList<TMenuItem*>& Items() const { return m_items; }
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
    QList<TMenuItem*> m_items;
    std::unique_ptr<Host> m_host;
    std::unique_ptr<MenuItemPeer> m_peer;
};

class TMainMenu : public TComponent
{
    Q_OBJECT

public:
    explicit TMainMenu(TComponent* AOwner);

    const QList<TMenuItem*>& Items() const { return m_items; }
    void Add(TMenuItem* item);

    // Puts the items on a window's menu bar, left to right.
    void Populate(MenuBarPeer& bar) const;

signals:
    void itemsChanged();

private:
    QList<TMenuItem*> m_items;
};

} // namespace Vcl
