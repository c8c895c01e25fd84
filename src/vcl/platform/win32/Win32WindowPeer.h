#pragma once

// A form's top-level window on Win32: the frame the border style and icons ask for, the
// window system's own menu bar and scroll bars, and a client area inside, which the form's
// controls stand in and which moves beneath the scroll bars. The window system knows the
// frame from the start, so the window is its outer rectangle at once and nothing settles
// later.

#include "Win32Control.h"
#include "Win32Menus.h"
#include "Win32PaintedControl.h"
#include "vcl/platform/Placements.h"
#include "vcl/platform/WindowPeer.h"

#include <memory>
#include <vector>

namespace Vcl {

class Win32WindowPeer final : public WindowPeer, public Win32Control
{
public:
    explicit Win32WindowPeer(std::unique_ptr<FormWindowHost> host);
    ~Win32WindowPeer() override;

    HWND clientArea() const override { return m_client->hwnd(); }
    // Tab, Enter, Escape and Alt with a button's letter, before the control with the focus
    // sees them; true when the window took the key.
    bool preTranslateKey(const MSG& message);

    // ControlPeer: the form's place and showing are the window's own (below).
    void setBounds(const TRect&) override {}
    void setShown(bool) override {}
    void setEnabled(bool enabled) override { enable(enabled); }
    void setParent(ControlPeer*) override {}
    void raise() override {}
    void stackBelow(ControlPeer&) override {}
    void invalidate() override { m_client->invalidate(); }
    void setOpaque(bool) override {}
    void setFocusable(bool) override {}
    void takeFocus() override { focus(); }
    bool hasFocus() const override { return focused(); }
    void followInTabOrder(ControlPeer&) override {}
    void setDescribedBy(const TObject& control) override { describeBy(control); }

    void setCaption(const String& caption) override;
    void setFrameStyle(TFormBorderStyle style, TBorderIcons icons) override;

    void makeNative(const WindowRequest& request) override;
    void fitToAnnouncedFrame(const WindowRequest& request) override;
    void setOuter(const TRect& outer) override;
    TSize size() const override;
    void resize(TSize size) override;
    TRect outerRect(const WindowPlacement& placement) const override;
    void placeOnFirstShow(const WindowPlacement& placement) override;
    void showingAgain() override {}
    void setHoldsFocus(bool holdsFocus) override { m_holdsFocus = holdsFocus; }
    void show(TWindowState state) override;
    void activate() override;
    void hide() override;
    bool shown() const override;

    TWindowState state() const override;
    void setState(TWindowState state) override;
    void comeBackFromMinimised() override;
    void setModal(bool modal) override;
    // A window the modal one disabled takes no input, its frame included.
    void setBlocked(bool) override {}

    void exposed() override {}
    void moved() override {}
    void stateChanged() override {}
    std::optional<TSize> settleOnce(const WindowPlacement&) override { return std::nullopt; }

    MenuBarPeer& menuBar() override { return *m_menuBar; }
    void setMenuBarShown(bool shown) override { m_menuBar->setShown(shown); }
    int menuBarHeight() const override;
    TSize arrange(TSize extent, TSize reach, bool autoScroll) override;
    TRect viewportRect() const override;
    bool horizontalBarShown() const override { return m_horizontalBar; }
    bool verticalBarShown() const override { return m_verticalBar; }
    Placements& placements() override { return m_placements; }

protected:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The frame's edges, in device pixels: what the window rectangle adds to the window's own
    // size.
    RECT frameInsets() const;
    void sizeFor(const WindowRequest& request);
    void scrollBy(int bar, WORD code);
    void placeClient();
    void enableTheOthers();
    void activated(bool active);

    std::unique_ptr<FormWindowHost> m_host;
    std::unique_ptr<Win32PaintedControl> m_client;
    std::unique_ptr<Win32MenuBar> m_menuBar;
    Placements m_placements;
    POINT m_defaultPosition{0, 0}; // where the window system would put a new window
    bool m_holdsFocus = false;
    HWND m_lastFocus = nullptr;
    bool m_modal = false;
    std::vector<HWND> m_disabled; // the windows this modal one disabled
    TWindowState m_lastState = wsNormal;
    bool m_hiddenMaximised = false; // hidden while maximised: to be shown maximised again
    // The window's own scroll bars and how far the client area is scrolled.
    bool m_arranging = false;
    bool m_horizontalBar = false;
    bool m_verticalBar = false;
    TSize m_visible; // the client area's visible size
    TSize m_range;   // how far each bar scrolls
    TPoint m_scrolled;
    TSize m_reach;
};

} // namespace Vcl
