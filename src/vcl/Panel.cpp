/*
 * Draws a bevelled container with its caption, and publishes the panel's settings to descriptions
 * and its caption to screen readers. Painting works from the outside in: the outer bevel, the
 * border width and the inner bevel each shrink one shared rectangle, and the background fill and
 * the caption use what remains. Each setter stores a changed value and asks for a repaint.
 */
#include "Panel.h"

#include "ClassInfo.h"
#include "description/ClassRegistry.h"
#include "platform/Accessibility.h"
#include "platform/Canvas.h"
#include "platform/ControlPeer.h"

#include <algorithm>

REGISTER_COMPONENT_CLASS(TPanel)

namespace Vcl {

VCL_CLASS_INFO(TPanel, TWinControl,
               property("BevelOuter", &TPanel::BevelOuter, &TPanel::setBevelOuter),
               property("BevelInner", &TPanel::BevelInner, &TPanel::setBevelInner),
               property("BevelWidth", &TPanel::BevelWidth, &TPanel::setBevelWidth),
               property("BorderWidth", &TPanel::BorderWidth, &TPanel::setBorderWidth),
               property("Caption", &TPanel::Caption, &TPanel::setCaption),
               property("Alignment", &TPanel::Alignment, &TPanel::setAlignment))

namespace {

// To a screen reader a panel is a pane named by its caption.
const AccessibleClass accessiblePanel(TPanel::StaticClass(), AccessibleRole::Pane,
                                      [](const TObject& panel) {
                                          return static_cast<const TPanel&>(panel).Caption();
                                      });

// A bevel of the given width along the inside of rect; rect shrinks past it.
void drawBevel(Canvas& canvas, TRect& rect, TBevelCut cut, int width)
{
    if (cut == bvNone)
        return;
    if (cut != bvSpace) {
        const Rgb light = resolveColor(clBtnHighlight);
        const Rgb dark = resolveColor(clBtnShadow);
        const Rgb topLeft = cut == bvRaised ? light : dark;
        const Rgb bottomRight = cut == bvRaised ? dark : light;
        // Each pass draws a ring one pixel thick and moves inwards, so a width of 2 on {0, 0, 100,
        // 40} leaves {2, 2, 96, 36}. An empty rectangle ends the loop early when the bevel is
        // wider than the panel has room for.
        for (int i = 0; i < width && !rect.empty(); ++i) {
            canvas.fillRect({rect.left, rect.top, rect.width, 1}, topLeft);
            canvas.fillRect({rect.left, rect.top, 1, rect.height}, topLeft);
            // Drawn after the top and left edges, so the top right and bottom left corner pixels
            // end up in this colour.
            canvas.fillRect({rect.left, rect.bottom() - 1, rect.width, 1}, bottomRight);
            canvas.fillRect({rect.right() - 1, rect.top, 1, rect.height}, bottomRight);
            rect = rect.shrunk(1);
        }
        return;
    }
    rect = rect.shrunk(width);
}

} // namespace

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, paintedPeer(this))
{
    setTabStop(false);
    peer().setOpaque(true);
}

void TPanel::paint(Canvas& canvas)
{
    // A negative width or height counts as zero here.
    TRect rect{0, 0, std::max(0, Width()), std::max(0, Height())};
    drawBevel(canvas, rect, m_bevelOuter, m_bevelWidth);
    rect = rect.shrunk(m_borderWidth);
    drawBevel(canvas, rect, m_bevelInner, m_bevelWidth);
    canvas.fillRect(rect, resolveColor(Color()));
    // Leaving before pushClip keeps the push and the pop below paired.
    if (m_caption.empty())
        return;
    // Indexed by the TAlignment value, so the order here must match that enumeration: left, right,
    // centre.
    static constexpr HorizontalAlignment horizontal[] = {
        HorizontalAlignment::Left, HorizontalAlignment::Right, HorizontalAlignment::Center};
    // The caption stays inside the bevels.
    canvas.pushClip(rect);
    canvas.text(rect, m_caption, Font()->Value(), resolveColor(Font()->Color()),
                horizontal[m_alignment], VerticalAlignment::Center);
    canvas.popClip();
}

void TPanel::setBevelOuter(TBevelCut cut)
{
    if (cut != m_bevelOuter) {
        m_bevelOuter = cut;
        Invalidate();
    }
}

void TPanel::setBevelInner(TBevelCut cut)
{
    if (cut != m_bevelInner) {
        m_bevelInner = cut;
        Invalidate();
    }
}

void TPanel::setBevelWidth(int width)
{
    if (width != m_bevelWidth) {
        // At least one pixel: 0 is stored as 1, so a panel without a bevel needs bvNone as its cut
        // instead.
        m_bevelWidth = std::max(1, width);
        Invalidate();
    }
}

void TPanel::setBorderWidth(int width)
{
    if (width != m_borderWidth) {
        // A negative width is stored as 0.
        m_borderWidth = std::max(0, width);
        Invalidate();
    }
}

void TPanel::setCaption(const String& caption)
{
    if (caption != m_caption) {
        m_caption = caption;
        Invalidate();
    }
}

void TPanel::setAlignment(TAlignment alignment)
{
    if (alignment != m_alignment) {
        m_alignment = alignment;
        Invalidate();
    }
}

} // namespace Vcl
