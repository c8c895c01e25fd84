/*
 * Turns a paint event into one guarded call of the stored painting.
 */
#include "ControlWidget.h"

#include "EventDispatch.h"

#include <QPaintEvent>
#include <QPainter>

namespace Vcl {

void ControlWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    dispatchPainting([&] { m_painting(painter); });
}

} // namespace Vcl
