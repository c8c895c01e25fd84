#pragma once

// A lightweight control that draws one geometric figure with a pen and a brush;
// the parts of its rectangle outside the figure show what lies beneath.

#include "Control.h"

namespace Vcl {

class TShape : public TControl
{
    VCL_CLASS(TShape);

public:
    explicit TShape(TComponent* AOwner);

    TShapeType Shape() const { return m_shape; }
    void setShape(TShapeType shape);
    TPen* Pen() const { return m_pen.get(); }
    TBrush* Brush() const { return m_brush.get(); }

    // The rectangle, in the control's own pixels, that the figure's outline runs
    // through: right and bottom edges included.
    TRect FigureRect() const;

protected:
    void paint(Canvas& canvas) override;

private:
    TShapeType m_shape = stRectangle;
    std::unique_ptr<TPen> m_pen;
    std::unique_ptr<TBrush> m_brush;
};

} // namespace Vcl
