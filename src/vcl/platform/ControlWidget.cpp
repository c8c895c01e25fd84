#include "ControlWidget.h"

#include "EventDispatch.h"
#include "vcl/Control.h"

#include <QPaintEvent>
#include <QPainter>

namespace Vcl {

void ControlWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    dispatchPainting([&] { m_control->paint(painter); });
}

} // namespace Vcl
