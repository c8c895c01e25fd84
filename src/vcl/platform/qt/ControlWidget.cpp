/*
 * Runs the stored painting on a canvas that lives for one paint event, clipped to the region due.
 */
#include "ControlWidget.h"

#include "QtCanvas.h"
#include "vcl/platform/EventDispatch.h"

#include <QPaintEvent>
#include <QPainter>

namespace Vcl {

void ControlWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    QtCanvas canvas(painter);
    dispatchPainting([&] { m_painting(canvas); });
}

} // namespace Vcl
