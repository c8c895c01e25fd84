#pragma once

// A lightweight control that draws one geometric figure with a pen and a brush;
// the parts of its rectangle outside the figure show what lies beneath.

#include "Control.h"

namespace Vcl {

class TShape : public TControl
{
    Q_OBJECT
    Q_PROPERTY(Vcl::TShapeType Shape READ Shape WRITE setShape)
    Q_PROPERTY(Vcl::TPen* Pen READ Pen)
    Q_PROPERTY(Vcl::TBrush* Brush READ Brush)

public:
    explicit TShape(TComponent* AOwner);

    TShapeType Shape() const { return m_shape; }
    void setShape(TShapeType shape);
    TPen* Pen() const { return m_pen; }
    TBrush* Brush() const { return m_brush; }

    // The rectangle, in the control's own pixels, that the figure's outline runs
    // through: right and bottom edges included.
    TRect FigureRect() const;

protected:
    void paint(Canvas& canvas) override;

private:
    TShapeType m_shape = stRectangle;
    TPen* m_pen;
    TBrush* m_brush;
};

} // namespace Vcl
