#pragma once

// The look of a scroll bar control. Keys move a focused scroll bar, yet Fusion, like most of
// Qt's styles, draws a scroll bar the same with the focus as without it, so a keyboard user
// could not see where the keys go. Here the thumb of a scroll bar with the focus is drawn in the
// desktop's highlight colour (the palette's Highlight taking the place of Button), as a
// selected item is; everything else, and every size and position, is the style's own.

#include <QProxyStyle>

namespace Vcl {

class ScrollBarStyle : public QProxyStyle
{
public:
    // Draws as the application's style does, but for a focused bar's thumb.
    ScrollBarStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};

} // namespace Vcl
