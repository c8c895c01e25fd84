#pragma once

// A visible component: a rectangle in its parent window's client area, with
// anchors, colour and font, shown by a peer of the platform's that the control owns.

#include "Component.h"
#include "Geometry.h"
#include "Graphics.h"
#include "Types.h"

#include <memory>

namespace Vcl {

class Canvas;
class ControlPeer;
class Placements;
class TWinControl;

class TControl : public TComponent
{
    VCL_CLASS(TControl);

public:
    ~TControl() override;

    int Left() const { return m_bounds.left; }
    void setLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    int Top() const { return m_bounds.top; }
    void setTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    int Width() const { return m_bounds.width; }
    void setWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    int Height() const { return m_bounds.height; }
    void setHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
    // Moves and sizes in one step. Assigning the bounds the control already has
    // does nothing; otherwise only the old and the new rectangle are repainted.
    virtual void SetBounds(int left, int top, int width, int height);
    // Right and bottom edges: left + width, top + height.
    int BoundsRight() const { return Left() + Width(); }
    int BoundsBottom() const { return Top() + Height(); }

    TAnchors Anchors() const { return m_anchors; }
    void setAnchors(TAnchors anchors);

    bool Visible() const { return m_visible; }
    virtual void setVisible(bool visible);
    bool Enabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled);

    TColor Color() const { return m_color; }
    void setColor(TColor color);
    bool ParentColor() const { return m_parentColor; }
    void setParentColor(bool parentColor);
    TFont* Font() const { return m_font.get(); }
    bool ParentFont() const { return m_parentFont; }
    void setParentFont(bool parentFont);

    TWinControl* Parent() const { return m_parent; }
    virtual void setParent(TWinControl* parent);
    void SetParentComponent(TComponent* container) override;

    // Windowed controls (panels, buttons, scroll bars) always lie above the
    // lightweight ones (labels, shapes) of the same parent.
    virtual bool Windowed() const { return false; }
    virtual bool CanFocus() const { return false; }

    void Invalidate();

    // The control as the window system shows it.
    ControlPeer& peer() const { return *m_peer; }

protected:
    TControl(TComponent* AOwner, std::unique_ptr<ControlPeer> peer);
    // The peer of a control that draws itself: it paints by calling the control's paint().
    static std::unique_ptr<ControlPeer> paintedPeer(TControl* control);

    // Puts the peer where the bounds say, and shows it when it should be seen.
    virtual void placePeer();
    virtual void showPeer();

    // Draws the control, in its own coordinates; a control whose peer is a paintedPeer()
    // overrides it.
    virtual void paint(Canvas&) {}

    // Hooks for subclasses: the control's size, colour or font has changed.
    virtual void Resized() {}
    virtual void ColorChanged() { Invalidate(); }
    virtual void FontChanged() { Invalidate(); }

private:
    friend class TWinControl;
    // What the form's placements call to put the peer in place.
    class Placement;

    // Where the peer waits in the form the control stands in; none outside a form.
    virtual Placements* placements() const;
    void applyBounds(const TRect& bounds);
    // The peer of a lightweight control moved in a transaction goes to its bounds when it
    // ends.
    bool deferPlacement();
    void recordAnchorOrigin();
    void applyAnchors(TSize parentClient);
    void takeParentFont();
    void takeParentColor();
    void restack();

    std::unique_ptr<ControlPeer> m_peer;
    std::unique_ptr<Placement> m_placement;
    TWinControl* m_parent = nullptr;
    TRect m_bounds;
    TAnchors m_anchors = TAnchors(akLeft) | akTop;
    // The bounds and the parent's client size from which the anchors are kept.
    TRect m_anchorBounds;
    TSize m_anchorParentSize;
    bool m_anchorOriginKnown = false;
    bool m_visible = true;
    bool m_enabled = true;
    TColor m_color = clBtnFace;
    bool m_parentColor = false;
    std::unique_ptr<TFont> m_font;
    bool m_parentFont = true;
    bool m_followingParent = false;
};

} // namespace Vcl
