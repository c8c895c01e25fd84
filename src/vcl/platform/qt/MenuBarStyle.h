#pragma once

// The look of a window's menu bar. Its items are commands on the bar itself, with no menu to
// drop down, and some styles (Fusion among them) draw an item highlighted only while its menu
// is open: then neither the item under the mouse nor the one reached by the keyboard would
// show. Here the selected item, however it was selected, is drawn as the style draws an open
// one, in the desktop's highlight colours.

#include <QProxyStyle>

namespace Vcl {

class MenuBarStyle : public QProxyStyle
{
public:
    // Draws as the application's style does, but for the selected item.
    MenuBarStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace Vcl
