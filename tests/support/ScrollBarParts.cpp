/*
 * Rebuilds a scroll bar's style option from its public getters, because QScrollBar keeps
 * initStyleOption protected, and asks the style where a part lies.
 */
#include "ScrollBarParts.h"

#include <QScrollBar>

QStyleOptionSlider scrollBarStyleOption(const QScrollBar* scrollBar)
{
    QStyleOptionSlider option;
    option.initFrom(scrollBar);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = scrollBar->orientation();
    option.minimum = scrollBar->minimum();
    option.maximum = scrollBar->maximum();
    // Differs from value() while the slider is dragged with tracking off.
    option.sliderPosition = scrollBar->sliderPosition();
    option.sliderValue = scrollBar->value();
    option.singleStep = scrollBar->singleStep();
    option.pageStep = scrollBar->pageStep();
    option.upsideDown = scrollBar->invertedAppearance();
    // initFrom does not set this flag, and styles may read it instead of orientation.
    if (option.orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return option;
}

QRect scrollBarPartRect(const QScrollBar* scrollBar, QStyle::SubControl part)
{
    const QStyleOptionSlider option = scrollBarStyleOption(scrollBar);
    return scrollBar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, scrollBar);
}
