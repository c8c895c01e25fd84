/*
 * Draws a panel and holds the properties its look depends on. paint() works inwards on a single
 * rectangle: the outer bevel shrinks it, then the border width, then the inner bevel, and what is
 * left takes the panel colour and the caption. A setter ignores a value equal to the stored one;
 * otherwise it stores the value and calls Invalidate(). The caption doubles as the accessible
 * name.
 */
#include "Panel.h"

#include "description/ClassRegistry.h"
#include "platform/Accessibility.h"
#include "platform/QtGraphics.h"
#include "platform/QtString.h"

#include <QPainter>

REGISTER_COMPONENT_CLASS(TPanel)

namespace Vcl {

namespace {

// To a screen reader a panel is a pane named by its caption.
const AccessibleClass accessiblePanel(TPanel::staticMetaObject, QAccessible::Pane,
                                      [](const QObject& panel) {
                                          // The cast relies on being handed TPanel objects, which
                                          // is why the function is paired with TPanel's meta
                                          // object.
                                          return toQt(static_cast<const TPanel&>(panel).Caption());
                                      });

// A bevel of the given width along the inside of rect; rect shrinks past it.
void drawBevel(QPainter& painter, QRect& rect, TBevelCut cut, int width)
{
    if (cut == bvNone)
        return;
    if (cut == bvSpace) {
        rect.adjust(width, width, -width, -width);
        return;
    }
    const QColor light = resolveColor(clBtnHighlight);
    const QColor dark = resolveColor(clBtnShadow);
    // A raised edge is lit from the top left; any other cut that gets this far has the two colours
    // swapped.
    const QColor topLeft = cut == bvRaised ? light : dark;
    const QColor bottomRight = cut == bvRaised ? dark : light;
    // One ring per pixel of width, until the rectangle is used up: at 5 pixels high, a width of 3
    // gives rings of height 5, 3 and 1. The bottom and right fills come last, so they own the
    // top-right and bottom-left corners.
    for (int i = 0; i < width && rect.width() > 0 && rect.height() > 0; ++i) {
        painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
        painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
        painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
        painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
}

} // namespace

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, paintedWidget(this))
{
    setTabStop(false);
    widget()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::paint(QPainter& painter)
{
    QRect rect(0, 0, qMax(0, Width()), qMax(0, Height()));
    drawBevel(painter, rect, m_bevelOuter, m_bevelWidth);
    rect.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    drawBevel(painter, rect, m_bevelInner, m_bevelWidth);
    painter.fillRect(rect, resolveColor(Color()));
    if (m_caption.empty())
        return;
    // Indexed by the TAlignment value, so the order here must follow the enum's: left, right,
    // centre.
    static constexpr Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    painter.setFont(qtFont(Font()->Value()));
    painter.setPen(resolveColor(Font()->Color()));
    painter.drawText(rect, int(horizontal[m_alignment] | Qt::AlignVCenter), toQt(m_caption));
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
        // A bevel is at least one pixel wide; bvNone is the way to have none.
        m_bevelWidth = qMax(1, width);
        Invalidate();
    }
}

void TPanel::setBorderWidth(int width)
{
    if (width != m_borderWidth) {
        m_borderWidth = qMax(0, width);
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
