/*
 * Carries out the canvas's drawing on a QPainter that it borrows and that must outlive it. Pen,
 * brush and clip are the painter's own state: the shapes use what setPen and setBrush last left
 * there, and text replaces the pen with its colour. Coordinates are logical; bitmap alone consults
 * the device scale, to choose between a pixel-for-pixel copy and a scaled one.
 */
#include "QtCanvas.h"

#include "QtBitmap.h"
#include "QtGeometry.h"
#include "QtGraphics.h"
#include "QtString.h"

#include <QPainter>

namespace Vcl {

QtCanvas::QtCanvas(QPainter& painter) : m_painter(painter)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

DeviceScale QtCanvas::deviceScale() const
{
    const QTransform& toDevice = m_painter.deviceTransform();
    // Never below 1 on either axis, and mirroring is dropped: factors of -1.5 and 0.5 give 1.5 and
    // 1.
    return {qMax(qreal(1), qAbs(toDevice.m11())), qMax(qreal(1), qAbs(toDevice.m22()))};
}

void QtCanvas::fillRect(const TRect& rect, Rgb color)
{
    m_painter.fillRect(toQt(rect), toQt(color));
}

void QtCanvas::setPen(const std::optional<PenValue>& pen)
{
    if (!pen) {
        m_painter.setPen(Qt::NoPen);
        return;
    }
    static constexpr Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                              Qt::DashDotLine, Qt::DashDotDotLine};
    // The pen style's value is the index, so the table must keep the enum's order. Width 0 becomes
    // 1, as Qt draws a 0 pen one device pixel wide at any scale.
    m_painter.setPen(QPen(toQt(pen->color), qMax(1, pen->width), styles[int(pen->style)]));
}

void QtCanvas::setBrush(const std::optional<Rgb>& fill)
{
    if (fill)
        m_painter.setBrush(toQt(*fill));
    else
        m_painter.setBrush(Qt::NoBrush);
}

void QtCanvas::rectangle(const TRect& rect)
{
    m_painter.drawRect(toQt(rect));
}

void QtCanvas::roundRect(const TRect& rect, int cornerRadius)
{
    m_painter.drawRoundedRect(toQt(rect), cornerRadius, cornerRadius);
}

void QtCanvas::ellipse(const TRect& rect)
{
    m_painter.drawEllipse(toQt(rect));
}

void QtCanvas::text(const TRect& rect, const String& text, const FontValue& font, Rgb color,
                    HorizontalAlignment horizontal, VerticalAlignment vertical)
{
    static constexpr Qt::Alignment horizontalFlags[] = {Qt::AlignLeft, Qt::AlignRight,
                                                        Qt::AlignHCenter};
    const Qt::Alignment verticalFlag =
        vertical == VerticalAlignment::Top ? Qt::AlignTop : Qt::AlignVCenter;
    m_painter.setFont(qtFontFor(font));
    m_painter.setPen(toQt(color));
    m_painter.drawText(toQt(rect),
                       int(horizontalFlags[int(horizontal)] | verticalFlag | Qt::TextDontClip),
                       toQt(text));
}

void QtCanvas::pushClip(const TRect& rect)
{
    m_painter.save();
    // Intersecting keeps a nested clip inside the outer one. The save before it also covers pen,
    // brush and font, so popClip undoes changes to those too, and each push needs its pop.
    m_painter.setClipRect(toQt(rect), Qt::IntersectClip);
}

void QtCanvas::popClip()
{
    m_painter.restore();
}

void QtCanvas::bitmap(const TRect& dest, const RgbBitmap& bitmap)
{
    QImage image = toQt(bitmap);
    if (image.isNull())
        return;
    const DeviceScale scale = deviceScale();
    // At scale 1.5 a destination of 100 by 40 matches a bitmap of 150 by 60, which is then drawn
    // without resampling.
    if (scale.x == scale.y && qRound(dest.width * scale.x) == bitmap.width() &&
        qRound(dest.height * scale.y) == bitmap.height()) {
        // One pixel of the bitmap to one device pixel.
        image.setDevicePixelRatio(scale.x);
        m_painter.drawImage(QPoint(dest.left, dest.top), image);
    } else {
        m_painter.drawImage(QRectF(toQt(dest)), image);
    }
}

const QFont& QtCanvas::qtFontFor(const FontValue& font)
{
    // m_fontValue starts empty, so the first call makes the font.
    if (m_fontValue != font) {
        m_font = qtFont(font);
        m_fontValue = font;
    }
    return m_font;
}

} // namespace Vcl
