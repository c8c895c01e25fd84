#pragma once

// A form's window on Qt: a FormWindow, fitted to the window manager's frame by a WindowFrame,
// its frame's functions withheld while a modal window blocks it (FrameFunctions).

#include "QtControl.h"
#include "WindowFrame.h"
#include "vcl/platform/WindowPeer.h"
#include "vcl/platform/x11/FrameFunctions.h"

#include <memory>
#include <optional>
#include <utility>

namespace Vcl {

class FormWindow;

class QtWindowPeer final : public QtControlPeer<WindowPeer>
{
public:
    explicit QtWindowPeer(std::unique_ptr<FormWindowHost> host);

    FormWindow* window() const;
    QWidget* clientArea() const override;

    void setCaption(const String& caption) override;
    void setFrameStyle(TFormBorderStyle style, TBorderIcons icons) override;

    void makeNative(const WindowRequest& request) override;
    void fitToAnnouncedFrame(const WindowRequest& request) override;
    void setOuter(const TRect& outer) override;
    TSize size() const override;
    void resize(TSize size) override;
    TRect outerRect(const WindowPlacement& placement) const override;
    void placeOnFirstShow(const WindowPlacement& placement) override;
    void showingAgain() override;
    void setHoldsFocus(bool holdsFocus) override;
    void show(TWindowState state) override;
    void activate() override;
    void hide() override;
    bool shown() const override;

    TWindowState state() const override;
    void setState(TWindowState state) override;
    void comeBackFromMinimised() override;
    void setModal(bool modal) override;
    void setBlocked(bool blocked) override;

    void exposed() override;
    void moved() override;
    void stateChanged() override;
    std::optional<TSize> settleOnce(const WindowPlacement& placement) override;

    MenuBarPeer& menuBar() override;
    void setMenuBarShown(bool shown) override;
    int menuBarHeight() const override;
    TSize arrange(TSize extent, TSize reach, bool autoScroll) override;
    TRect viewportRect() const override;
    bool horizontalBarShown() const override;
    bool verticalBarShown() const override;
    Placements& placements() override;

private:
    // The window's size inside a frame, for what was asked.
    QSize innerSize(const WindowRequest& request, const QMargins& frame) const;

    WindowFrame m_frame;
    FrameFunctions m_frameFunctions;
    // The menu bar's height when the window was made.
    int m_menuHeight = 0;
    // The window's own size limits, kept while a modal window holds it at its size.
    std::optional<std::pair<QSize, QSize>> m_limitsWhileBlocked;
};

} // namespace Vcl
