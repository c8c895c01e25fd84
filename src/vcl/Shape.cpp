#include "Shape.h"

#include "ClassInfo.h"
#include "description/ClassRegistry.h"
#include "platform/Accessibility.h"
#include "platform/Canvas.h"
#include "platform/ControlPeer.h"

#include <algorithm>

REGISTER_COMPONENT_CLASS(TShape)

namespace Vcl {

VCL_CLASS_INFO(TShape, TControl, property("Shape", &TShape::Shape, &TShape::setShape),
               property("Pen", &TShape::Pen), property("Brush", &TShape::Brush))

namespace {
// To a screen reader a shape is a graphic without a name.
const AccessibleClass accessibleShape(TShape::StaticClass(), AccessibleRole::Graphic,
                                      AccessibleClass::nameless);
} // namespace

TShape::TShape(TComponent* AOwner)
    : TControl(AOwner, paintedPeer(this)), m_pen(std::make_unique<TPen>()),
      m_brush(std::make_unique<TBrush>())
{
    setWidth(65);
    setHeight(65);
    m_pen->changed.connect([this] { Invalidate(); });
    m_brush->changed.connect([this] { Invalidate(); });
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
        const int side = std::min(width, height);
        left += (width - side) / 2;
        top += (height - side) / 2;
        width = height = side;
    }
    return {left, top, width - 1, height - 1};
}

void TShape::paint(Canvas& canvas)
{
    if (m_pen->Style() == psClear)
        canvas.setPen(std::nullopt);
    else
        canvas.setPen(PenValue{resolveColor(m_pen->Color()), std::max(1, m_pen->Width()),
                               LineStyle(m_pen->Style())});
    if (m_brush->Style() == bsClear)
        canvas.setBrush(std::nullopt);
    else
        canvas.setBrush(resolveColor(m_brush->Color()));

    const TRect figure = FigureRect();
    if (figure.width < 0 || figure.height < 0)
        return;
    switch (m_shape) {
    case stEllipse:
    case stCircle:
        canvas.ellipse(figure);
        break;
    case stRoundRect:
    case stRoundSquare:
        canvas.roundRect(figure, std::min(figure.width, figure.height) / 4);
        break;
    case stRectangle:
    case stSquare:
        canvas.rectangle(figure);
        break;
    }
}

} // namespace Vcl
