#include "Control.h"

#include "ClassInfo.h"
#include "WinControl.h"
#include "platform/Accessibility.h"
#include "platform/ControlPeer.h"
#include "platform/Placements.h"
#include "platform/Platform.h"

namespace Vcl {

VCL_CLASS_INFO(TControl, TComponent, property("Left", &TControl::Left, &TControl::setLeft),
               property("Top", &TControl::Top, &TControl::setTop),
               property("Width", &TControl::Width, &TControl::setWidth),
               property("Height", &TControl::Height, &TControl::setHeight),
               property("Anchors", &TControl::Anchors, &TControl::setAnchors),
               property("Visible", &TControl::Visible, &TControl::setVisible),
               property("Enabled", &TControl::Enabled, &TControl::setEnabled),
               property("Color", &TControl::Color, &TControl::setColor),
               property("ParentColor", &TControl::ParentColor, &TControl::setParentColor),
               property("Font", &TControl::Font),
               property("ParentFont", &TControl::ParentFont, &TControl::setParentFont))

class TControl::Placement final : public DeferredPlacement
{
public:
    explicit Placement(TControl* control) : m_control(control) {}
    void applyPlacement() override { m_control->placePeer(); }

private:
    TControl* m_control;
};

TControl::TControl(TComponent* AOwner, std::unique_ptr<ControlPeer> peer)
    : TComponent(AOwner), m_peer(std::move(peer)), m_placement(std::make_unique<Placement>(this)),
      m_font(std::make_unique<TFont>())
{
    m_peer->setDescribedBy(*this);
    m_font->changed.connect([this] {
        if (!m_followingParent)
            m_parentFont = false;
        FontChanged();
    });
}

std::unique_ptr<ControlPeer> TControl::paintedPeer(TControl* control)
{
    return Platform::current().createPaintedControl(
        [control](Canvas& canvas) { control->paint(canvas); });
}

TControl::~TControl()
{
    m_placement.reset();
    if (m_parent)
        m_parent->removeControl(this);
    m_peer.reset();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    const TRect bounds{left, top, width, height};
    if (bounds == m_bounds)
        return;
    applyBounds(bounds);
    recordAnchorOrigin();
}

void TControl::applyBounds(const TRect& bounds)
{
    const bool resized = bounds.size() != m_bounds.size();
    m_bounds = bounds;
    // A lightweight control moved in a transaction goes to its place when the transaction ends;
    // a windowed one at once.
    if (Windowed() || !deferPlacement())
        placePeer();
    if (resized)
        Resized();
}

bool TControl::deferPlacement()
{
    if (!Placements::transactionOpen())
        return false;
    Placements* form = placements();
    return form && form->defer(m_placement.get());
}

Placements* TControl::placements() const
{
    return m_parent ? m_parent->placements() : nullptr;
}

void TControl::placePeer()
{
    // A size below zero is kept as the control's own value; the peer shows nothing.
    m_peer->setBounds(m_bounds);
}

void TControl::recordAnchorOrigin()
{
    m_anchorOriginKnown = m_parent && m_parent->ClientSizeKnown();
    if (m_anchorOriginKnown) {
        m_anchorBounds = m_bounds;
        m_anchorParentSize = m_parent->ClientSize();
    }
}

void TControl::applyAnchors(TSize parentClient)
{
    // With no origin yet, the current bounds become the starting point and nothing moves this
    // time.
    if (!m_anchorOriginKnown) {
        recordAnchorOrigin();
        return;
    }
    // Measured from the recorded origin, not from the last size, so shrinking and regrowing the
    // parent restores the bounds exactly. With left 10, width 100 and a parent grown from 300 to
    // 350, dx is 50: anchored left and right the width becomes 150, anchored right only the left
    // becomes 60.
    const int dx = parentClient.width - m_anchorParentSize.width;
    const int dy = parentClient.height - m_anchorParentSize.height;
    TRect bounds = m_anchorBounds;
    if (m_anchors.testFlag(akRight)) {
        if (m_anchors.testFlag(akLeft))
            bounds.width += dx;
        else
            bounds.left += dx;
    }
    if (m_anchors.testFlag(akBottom)) {
        if (m_anchors.testFlag(akTop))
            bounds.height += dy;
        else
            bounds.top += dy;
    }
    if (bounds != m_bounds)
        applyBounds(bounds);
}

void TControl::setAnchors(TAnchors anchors)
{
    if (anchors == m_anchors)
        return;
    m_anchors = anchors;
    // Starts measuring afresh; otherwise the next resize would apply the whole shift since the old
    // origin under the new anchors, and the control would jump.
    recordAnchorOrigin();
}

void TControl::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    showPeer();
}

void TControl::showPeer()
{
    m_peer->setShown(m_visible && m_parent);
}

void TControl::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    m_peer->setEnabled(enabled);
}

void TControl::setColor(TColor color)
{
    // Cleared even when the colour is unchanged: assigning any colour stops the control from
    // following its parent.
    m_parentColor = false;
    if (color == m_color)
        return;
    m_color = color;
    ColorChanged();
}

void TControl::setParentColor(bool parentColor)
{
    m_parentColor = parentColor;
    if (parentColor)
        takeParentColor();
}

void TControl::setParentFont(bool parentFont)
{
    m_parentFont = parentFont;
    if (parentFont)
        takeParentFont();
}

void TControl::takeParentFont()
{
    if (!m_parent || !m_parentFont)
        return;
    m_followingParent = true;
    m_font->Assign(*m_parent->Font());
    m_followingParent = false;
}

void TControl::takeParentColor()
{
    if (!m_parent || !m_parentColor || m_color == m_parent->Color())
        return;
    m_color = m_parent->Color();
    ColorChanged();
}

void TControl::setParent(TWinControl* parent)
{
    if (parent == m_parent)
        return;
    if (m_parent)
        m_parent->removeControl(this);
    m_parent = parent;
    if (m_parent) {
        m_peer->setParent(&m_parent->peer());
        m_parent->insertControl(this);
        placePeer();
        restack();
        takeParentFont();
        takeParentColor();
        recordAnchorOrigin();
    } else {
        m_peer->setParent(nullptr);
    }
    showPeer();
}

void TControl::restack()
{
    if (Windowed()) {
        m_peer->raise();
        return;
    }
    // Below the first windowed sibling, so that every windowed one covers it.
    for (TControl* sibling : m_parent->Controls()) {
        if (sibling != this && sibling->Windowed()) {
            m_peer->stackBelow(sibling->peer());
            return;
        }
    }
    m_peer->raise();
}

void TControl::SetParentComponent(TComponent* container)
{
    setParent(dynamic_cast<TWinControl*>(container));
}

void TControl::Invalidate()
{
    if (m_peer)
        m_peer->invalidate();
}

} // namespace Vcl
