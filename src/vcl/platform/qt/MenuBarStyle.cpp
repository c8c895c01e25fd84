/*
 * Draws a selected, enabled menu bar item as if it were pressed, by handing the style a changed
 * copy of its option; everything else goes to the style as it came.
 */
#include "MenuBarStyle.h"

#include <QStyleOptionMenuItem>

namespace Vcl {

MenuBarStyle::MenuBarStyle() : QProxyStyle(nullptr) {}

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && item && item->state.testFlag(State_Selected) &&
        item->state.testFlag(State_Enabled)) {
        // The option is const and belongs to the caller, so the sunken flag goes on a copy.
        QStyleOptionMenuItem selected = *item;
        selected.state |= State_Sunken;
        QProxyStyle::drawControl(element, &selected, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace Vcl
