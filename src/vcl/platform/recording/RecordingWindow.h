#pragma once

// A form's window on the recording platform. It keeps what it is told, and stands for a window
// manager that draws one frame of known extents (RecordingWindow::frame) from the start, so the
// window is fitted to it at once, and places every window where it is asked. Its menu bar is
// one row of a known height (menuRowHeight) when it has items; its own scroll bars take
// scrollBarWidth. A test plays the user and the window manager through the calls at the end.

#include "../MenuPeers.h"
#include "../Placements.h"
#include "../WindowPeer.h"
#include "RecordingControl.h"
#include "RecordingMenuItem.h"

#include <memory>
#include <vector>

namespace Vcl {

class RecordingMenuBar final : public MenuBarPeer
{
public:
    void setItems(std::span<MenuItemPeer* const> items) override;
    const std::vector<RecordingMenuItem*>& items() const { return m_items; }

private:
    std::vector<RecordingMenuItem*> m_items;
};

class RecordingWindow final : public RecordingControlPeer<WindowPeer>
{
public:
    // The frame's extents: left, top (the title bar), right, bottom.
    static constexpr int frameLeft = 4, frameTop = 23, frameRight = 4, frameBottom = 4;
    static constexpr int menuRowHeight = 20;
    static constexpr int scrollBarWidth = 16;

    explicit RecordingWindow(std::unique_ptr<FormWindowHost> host) : m_host(std::move(host)) {}

    void setCaption(const String& caption) override { m_caption = caption; }
    void setFrameStyle(TFormBorderStyle style, TBorderIcons icons) override
    {
        m_style = style;
        m_icons = icons;
    }

    void makeNative(const WindowRequest& request) override;
    void fitToAnnouncedFrame(const WindowRequest& request) override;
    void setOuter(const TRect& outer) override;
    TSize size() const override { return m_size; }
    void resize(TSize size) override;
    TRect outerRect(const WindowPlacement& placement) const override;
    void placeOnFirstShow(const WindowPlacement& placement) override;
    void showingAgain() override {}
    void setHoldsFocus(bool holdsFocus) override { m_holdsFocus = holdsFocus; }
    void show(TWindowState state) override;
    void activate() override;
    void hide() override { m_shown = false; }
    bool shown() const override { return m_shown; }

    TWindowState state() const override { return m_state; }
    void setState(TWindowState state) override;
    void comeBackFromMinimised() override { m_state = wsNormal; }
    void setModal(bool modal) override { m_modal = modal; }
    void setBlocked(bool blocked) override { m_blocked = blocked; }

    void exposed() override {}
    void moved() override {}
    void stateChanged() override {}
    std::optional<TSize> settleOnce(const WindowPlacement&) override { return std::nullopt; }

    MenuBarPeer& menuBar() override { return m_menuBar; }
    void setMenuBarShown(bool shown) override { m_menuBarShown = shown; }
    int menuBarHeight() const override;
    TSize arrange(TSize extent, TSize reach, bool autoScroll) override;
    TRect viewportRect() const override { return {0, 0, m_client.width, m_client.height}; }
    bool horizontalBarShown() const override { return m_horizontalBar; }
    bool verticalBarShown() const override { return m_verticalBar; }
    Placements& placements() override { return m_placements; }

    // What the window was told.
    const String& caption() const { return m_caption; }
    TFormBorderStyle frameStyle() const { return m_style; }
    TBorderIcons borderIcons() const { return m_icons; }
    TPoint position() const { return m_position; }
    bool holdsFocus() const { return m_holdsFocus; }
    bool active() const { return m_active; }
    bool modal() const { return m_modal; }
    bool blocked() const { return m_blocked; }
    const RecordingMenuBar& recordedMenuBar() const { return m_menuBar; }

    // The user and the window manager: a resize of the frame to an outer size, a close request,
    // a key that no control took.
    void resizeOuter(TSize outer);
    void requestClose() { m_host->windowCloseRequested(); }
    bool pressKey(int key, TShiftState shift) { return m_host->dialogKey(key, shift); }

private:
    // The window's size inside the frame for an outer rectangle.
    static TSize innerFor(TSize outer);
    void sized(TSize size);

    std::unique_ptr<FormWindowHost> m_host;
    String m_caption;
    TFormBorderStyle m_style = bsSizeable;
    TBorderIcons m_icons;
    TPoint m_position;
    TSize m_size;
    TSize m_client;
    TWindowState m_state = wsNormal;
    bool m_shown = false;
    bool m_holdsFocus = false;
    bool m_active = false;
    bool m_modal = false;
    bool m_blocked = false;
    bool m_menuBarShown = false;
    bool m_horizontalBar = false;
    bool m_verticalBar = false;
    RecordingMenuBar m_menuBar;
    Placements m_placements;
};

} // namespace Vcl
