#pragma once

// A form's top-level window on the screen: its frame and caption, its place and size, its
// states, its menu bar and its own scroll bars, and what it reports up to the form it shows
// (FormWindowHost). As a control peer it is the client area that the form's controls stand in.
//
// A form's bounds are its outer rectangle, the window manager's frame included. The window
// learns the frame as the window system tells it, and fits itself to the outer rectangle the
// form asks for; its size() is its own, inside the frame, menu bar included.

#include "ControlPeer.h"
#include "vcl/Geometry.h"
#include "vcl/String.h"
#include "vcl/Types.h"

#include <optional>

namespace Vcl {

class Canvas;
class MenuBarPeer;
class Placements;

// What a form's window reports to the form it shows, and asks of it. The window runs each
// report as one guarded handler.
class FormWindowHost
{
public:
    virtual ~FormWindowHost() = default;

    // Draws the client area's background, in the client area's coordinates.
    virtual void paintClient(Canvas& canvas) = 0;
    // The window is on the screen; its size or place has changed; the window manager has told
    // its frame; its state (minimised, maximised) has changed; it was asked to close.
    virtual void windowExposed() = 0;
    virtual void windowGeometryChanged() = 0;
    virtual void windowFrameChanged() = 0;
    virtual void windowStateChanged() = 0;
    virtual void windowCloseRequested() = 0;
    // A modal window has come to block this one, or has gone.
    virtual void windowBlocked(bool blocked) = 0;
    // A key that no control took, as a TVirtualKey (0 for any other); false leaves it to the
    // window.
    virtual bool dialogKey(int key, TShiftState shift) = 0;
};

// What the form asks of its window, as it stands at the moment of asking.
struct WindowPlacement
{
    enum class Placing
    {
        AsDesigned,      // at the bounds' top-left corner
        ByWindowManager, // wherever the window manager puts it
        Centred          // in the middle of its monitor
    };
    TRect bounds;              // the outer rectangle, frame included
    bool sizeByClient = false; // the client size was given: the window's own size stands
    Placing placing = Placing::AsDesigned;
};

// How the window is made: at the placement's outer rectangle, or with the client size asked
// for (the menu bar's height added when it has one); a window of fixed size has no frame to
// resize it by.
struct WindowRequest
{
    WindowPlacement placement;
    TSize client;
    bool withMenu = false;
    bool fixedSize = false;
};

class WindowPeer : public ControlPeer
{
public:
    // Frame and caption
    virtual void setCaption(const String& caption) = 0;
    // The frame that the border style and icons ask for; a window shown keeps being shown.
    virtual void setFrameStyle(TFormBorderStyle style, TBorderIcons icons) = 0;

    // Made, placed, shown
    // Makes the window on the screen, sized as if it had no frame, and asks the window
    // manager what frame it will draw.
    virtual void makeNative(const WindowRequest& request) = 0;
    // Sizes the window again for the frame the window manager announced.
    virtual void fitToAnnouncedFrame(const WindowRequest& request) = 0;
    // The outer rectangle the form asks for once the window is made.
    virtual void setOuter(const TRect& outer) = 0;
    // The window's own size, inside the frame, menu bar included; and a new one.
    virtual TSize size() const = 0;
    virtual void resize(TSize size) = 0;
    // The window's outer rectangle now (see WindowFrame).
    virtual TRect outerRect(const WindowPlacement& placement) const = 0;
    // Where the window goes at its first showing, or that it is shown again.
    virtual void placeOnFirstShow(const WindowPlacement& placement) = 0;
    virtual void showingAgain() = 0;
    // Whether the window itself takes the keyboard focus when shown, as one whose controls
    // cannot take it must, so that its keys reach it and no other window.
    virtual void setHoldsFocus(bool holdsFocus) = 0;
    // Shows the window in a state.
    virtual void show(TWindowState state) = 0;
    // Raises and activates the window, unless it is minimised.
    virtual void activate() = 0;
    virtual void hide() = 0;
    virtual bool shown() const = 0;

    // States
    // Normal when neither minimised nor maximised.
    virtual TWindowState state() const = 0;
    virtual void setState(TWindowState state) = 0;
    // A window minimised although its frame offers no way back comes back from the event loop.
    virtual void comeBackFromMinimised() = 0;
    // Disables every other window of the program while this one is shown (a modal window).
    virtual void setModal(bool modal) = 0;
    // Blocked by a modal window: the frame offers no move, resize or close meanwhile.
    virtual void setBlocked(bool blocked) = 0;

    // The window manager's frame
    // The window is on the screen; it has moved; its state has changed.
    virtual void exposed() = 0;
    virtual void moved() = 0;
    virtual void stateChanged() = 0;
    // Once the frame drawn is known, gives the window the outer rectangle meant for it, once;
    // gives the window's new size when that resized it.
    virtual std::optional<TSize> settleOnce(const WindowPlacement& placement) = 0;

    // Menu bar, client area, scroll bars
    virtual MenuBarPeer& menuBar() = 0;
    virtual void setMenuBarShown(bool shown) = 0;
    virtual int menuBarHeight() const = 0;
    // Lays out menu bar, scroll bars and client area for the window's size: the controls reach
    // extent (right and bottom) and everything up to reach; the scroll bars appear where the
    // client area falls short of extent. Returns the client size.
    virtual TSize arrange(TSize extent, TSize reach, bool autoScroll) = 0;
    // The client area's visible part, in the client area's coordinates.
    virtual TRect viewportRect() const = 0;
    virtual bool horizontalBarShown() const = 0;
    virtual bool verticalBarShown() const = 0;
    // Where the moved controls wait for the handler's transaction to end.
    virtual Placements& placements() = 0;
};

} // namespace Vcl
