/*
 * Runs the stored painter on the widget, clipped to the region being repainted; without one,
 * nothing is drawn.
 */
#include "PaintBox.h"

#include "EventDispatch.h"

#include <QPaintEvent>
#include <QPainter>

namespace Vcl {

void PaintBox::paintEvent(QPaintEvent* event)
{
    if (!m_painter)
        return;
    QPainter painter(this);
    painter.setClipRegion(event->region());
    dispatchPainting([&] { m_painter(painter); });
}

} // namespace Vcl
