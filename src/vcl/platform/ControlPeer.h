#pragma once

// A control's counterpart on the screen: a rectangle in the client area of its parent's
// counterpart, drawn by the platform (a native button or scroll bar) or by the control itself.

#include "vcl/Geometry.h"

#include <functional>

namespace Vcl {

class Canvas;
class TObject;

// How a self-drawn control paints: in its own coordinates, on a canvas clipped to what is to be
// repainted.
using Painting = std::function<void(Canvas&)>;

class ControlPeer
{
public:
    virtual ~ControlPeer() = default;

    // The rectangle in the parent's client area; a width or height below zero shows nothing.
    virtual void setBounds(const TRect& bounds) = 0;
    virtual void setShown(bool shown) = 0;
    virtual void setEnabled(bool enabled) = 0;
    // Moves the peer into the client area of parent (a form's included); nullptr: out of any
    // window.
    virtual void setParent(ControlPeer* parent) = 0;

    // Stacking among the siblings: on top of all, or just below one.
    virtual void raise() = 0;
    virtual void stackBelow(ControlPeer& sibling) = 0;

    // Asks for the whole rectangle to be painted again.
    virtual void invalidate() = 0;
    // Whether the painting covers every pixel, so that nothing beneath need be drawn first.
    virtual void setOpaque(bool opaque) = 0;

    // Whether a click or Tab gives it the keyboard focus.
    virtual void setFocusable(bool focusable) = 0;
    virtual void takeFocus() = 0;
    virtual bool hasFocus() const = 0;
    // Tab moves the focus from previous to this peer.
    virtual void followInTabOrder(ControlPeer& previous) = 0;

    // The component the peer shows, whose class tells screen readers what it is
    // (Accessibility.h); it outlives the peer.
    virtual void setDescribedBy(const TObject& control) = 0;
};

} // namespace Vcl
