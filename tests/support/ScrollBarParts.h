#pragma once

// Where the parts of a scroll bar (its arrows, trough and thumb) lie, as its style paints it:
// for clicks on one part and for telling which part a point is on.

#include <QRect>
#include <QStyle>
#include <QStyleOptionSlider>

class QScrollBar;

// The style option the scroll bar paints itself with, as it stands now.
QStyleOptionSlider scrollBarStyleOption(const QScrollBar* scrollBar);

// The part's rectangle in the scroll bar's own coordinates; empty where it has no such part.
QRect scrollBarPartRect(const QScrollBar* scrollBar, QStyle::SubControl part);
