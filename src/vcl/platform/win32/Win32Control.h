#pragma once

// A control's peer on Win32: a child window in the client area of its parent peer's window.
// Children of no window wait in the hidden parking window.

#include "NativeWindow.h"
#include "vcl/platform/ControlPeer.h"

#include <optional>

namespace Vcl {

class TObject;

// What every control's peer on Win32 does, apart from its interface.
class Win32Control : public NativeWindow
{
public:
    // The peer of one of the program's windows; nullptr for any other.
    static Win32Control* of(HWND hwnd);
    // Where the children's windows stand.
    virtual HWND clientArea() const { return hwnd(); }
    // The same for a child about to be put there: a control without a window of its own gets
    // one.
    virtual HWND areaForChild() { return clientArea(); }

    // Tab moves the focus through the focusable controls of the top-level window `root`, in the
    // order each parent's children follow one another, the children of each control after it.
    static void moveFocus(HWND root, bool backwards);
    // The first control of `root` that takes the focus; nullptr when none does.
    static Win32Control* firstFocusable(HWND root);

    bool takesFocus() const;
    Win32Control* previousInTabOrder() const { return m_previousInTabOrder; }
    const TObject* describedBy() const { return m_describedBy; }

    // Device pixels per logical one where the control stands: those of its top-level window's
    // monitor.
    double scale() const { return m_scale; }
    // Every control in the window `root` (itself included) takes `scale`, standing where it
    // stood and drawing its text at the new size.
    static void rescaleTree(HWND root, double scale);

protected:
    Win32Control();
    ~Win32Control() override = default;

    // Places the window at `bounds` (logical pixels), kept for a change of scale.
    void placeAt(const TRect& bounds);
    // After a change of scale: stands again where it was placed; a control with a font of its
    // own takes it at the new size too.
    virtual void rescaled();
    void show(bool shown);
    void enable(bool enabled);
    void moveInto(ControlPeer* parent);
    void raiseAmongSiblings();
    void stackBelowSibling(ControlPeer& sibling);
    void invalidateAll();
    void makeFocusable(bool focusable);
    void focus();
    bool focused() const;
    void follow(ControlPeer& previous);
    void describeBy(const TObject& control) { m_describedBy = &control; }

private:
    double m_scale;
    std::optional<TRect> m_placed; // where placeAt() last put it
    bool m_focusable = false;
    Win32Control* m_previousInTabOrder = nullptr;
    const TObject* m_describedBy = nullptr;
};

// The ControlPeer operations on a child window, for each kind of peer (Peer: ControlPeer or
// one derived from it).
template <class Peer> class Win32ControlPeer : public Peer, public Win32Control
{
public:
    void setBounds(const TRect& bounds) override { placeAt(bounds); }
    void setShown(bool shown) override { show(shown); }
    void setEnabled(bool enabled) override { enable(enabled); }
    void setParent(ControlPeer* parent) override { moveInto(parent); }
    void raise() override { raiseAmongSiblings(); }
    void stackBelow(ControlPeer& sibling) override { stackBelowSibling(sibling); }
    void invalidate() override { invalidateAll(); }
    void setOpaque(bool opaque) override { m_opaque = opaque; }
    void setFocusable(bool focusable) override { makeFocusable(focusable); }
    void takeFocus() override { focus(); }
    bool hasFocus() const override { return focused(); }
    void followInTabOrder(ControlPeer& previous) override { follow(previous); }
    void setDescribedBy(const TObject& control) override { describeBy(control); }

protected:
    bool opaque() const { return m_opaque; }

private:
    bool m_opaque = false;
};

} // namespace Vcl
