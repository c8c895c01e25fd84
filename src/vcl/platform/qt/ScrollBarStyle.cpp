#include "ScrollBarStyle.h"

#include <QApplication>
#include <QStyleOptionSlider>

namespace Vcl {

// A style of the application style's kind: a proxy owns its base, so it cannot share the
// application's own; without a name (a style made in code) the proxy takes the desktop's.
ScrollBarStyle::ScrollBarStyle() : QProxyStyle(QApplication::style()->name()) {}

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar || !bar->state.testFlag(State_HasFocus) ||
        !bar->subControls.testFlag(SC_ScrollBarSlider)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The bar without its thumb, then the thumb alone over it, in the highlight colour. Both
    // keep the state the bar was drawn with (pressed, hovered), so only the colour changes.
    QStyleOptionSlider rest = *bar;
    rest.subControls &= ~SC_ScrollBarSlider;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);

    QStyleOptionSlider thumb = *bar;
    thumb.subControls = SC_ScrollBarSlider;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        thumb.palette.setColor(group, QPalette::Button,
                               bar->palette.color(group, QPalette::Highlight));
        thumb.palette.setColor(group, QPalette::ButtonText,
                               bar->palette.color(group, QPalette::HighlightedText));
    }
    QProxyStyle::drawComplexControl(control, &thumb, painter, widget);
}

} // namespace Vcl
