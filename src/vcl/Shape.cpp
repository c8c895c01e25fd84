#include "Shape.h"

#include "description/ClassRegistry.h"
#include "platform/Accessibility.h"
#include "platform/QtGeometry.h"
#include "platform/QtGraphics.h"

#include <QPainter>

REGISTER_COMPONENT_CLASS(TShape)

namespace Vcl {

namespace {
// To a screen reader a shape is a graphic without a name.
const AccessibleClass accessibleShape(TShape::staticMetaObject, QAccessible::Graphic,
                                      AccessibleClass::nameless);
} // namespace

TShape::TShape(TComponent* AOwner)
    : TControl(AOwner, paintedWidget(this)), m_pen(new TPen(this)), m_brush(new TBrush(this))
{
    setWidth(65);
    setHeight(65);
    connect(m_pen, &TPen::changed, this, &TShape::Invalidate);
    connect(m_brush, &TBrush::changed, this, &TShape::Invalidate);
}

void TShape::setShape(TShapeType shape)
{
    if (shape != m_shape) {
        m_shape = shape;
        Invalidate();
    }
}

TRect TShape::FigureRect() const
{
    // The figure's box starts half a pen inside the control and is
    // width - pen + 1 pixels wide with its right and bottom edge excluded (one
    // pixel less for a zero-width pen); an outline drawn through its last
    // included pixel covers exactly that box.
    const int pen = m_pen->Width();
    const int inset = pen / 2;
    const int shrink = pen == 0 ? 1 : 0;
    int width = Width() - pen + 1 - shrink;
    int height = Height() - pen + 1 - shrink;
    int left = inset;
    int top = inset;
    if (m_shape == stSquare || m_shape == stRoundSquare || m_shape == stCircle) {
        const int side = qMin(width, height);
        left += (width - side) / 2;
        top += (height - side) / 2;
        width = height = side;
    }
    return {left, top, width - 1, height - 1};
}

void TShape::paint(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (m_pen->Style() == psClear)
        painter.setPen(Qt::NoPen);
    else
        painter.setPen(QPen(resolveColor(m_pen->Color()), qMax(1, m_pen->Width()),
                            Qt::PenStyle(int(m_pen->Style()) + 1)));
    if (m_brush->Style() == bsClear)
        painter.setBrush(Qt::NoBrush);
    else
        painter.setBrush(resolveColor(m_brush->Color()));

    const QRect figure = toQt(FigureRect());
    if (figure.width() < 0 || figure.height() < 0)
        return;
    switch (m_shape) {
    case stEllipse:
    case stCircle:
        painter.drawEllipse(figure);
        break;
    case stRoundRect:
    case stRoundSquare: {
        const int radius = qMin(figure.width(), figure.height()) / 4;
        painter.drawRoundedRect(figure, radius, radius);
        break;
    }
    case stRectangle:
    case stSquare:
        painter.drawRect(figure);
        break;
    }
}

} // namespace Vcl
