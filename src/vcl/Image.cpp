/*
 * Draws a picture in a control, scaled and placed by its options. A new picture or a changed
 * option only asks for a repaint, apart from AutoSize, which may also set the bounds. paint gets
 * the rectangle from DestRect and scales the bitmap to it, keeping the result in m_scaled for
 * later paints.
 */
#include "Image.h"

#include "ClassInfo.h"
#include "Picture.h"
#include "description/ClassRegistry.h"
#include "platform/Accessibility.h"
#include "platform/Canvas.h"
#include "platform/ControlPeer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

REGISTER_COMPONENT_CLASS(TImage)

namespace Vcl {

VCL_CLASS_INFO(TImage, TControl, property("Picture", &TImage::Picture),
               property("Stretch", &TImage::Stretch, &TImage::setStretch),
               property("Center", &TImage::Center, &TImage::setCenter),
               property("Proportional", &TImage::Proportional, &TImage::setProportional),
               property("AutoSize", &TImage::AutoSize, &TImage::setAutoSize))

namespace {
// To a screen reader an image is a graphic without a name.
const AccessibleClass accessibleImage(TImage::StaticClass(), AccessibleRole::Graphic,
                                      AccessibleClass::nameless);
} // namespace

TImage::TImage(TComponent* AOwner)
    : TControl(AOwner, paintedPeer(this)), m_picture(std::make_unique<TPicture>())
{
    SetBounds(0, 0, 105, 105);
    m_picture->changed.connect([this] { pictureChanged(); });
}

TImage::~TImage() = default;

void TImage::setStretch(bool stretch)
{
    setOption(m_stretch, stretch);
}

void TImage::setCenter(bool center)
{
    setOption(m_center, center);
}

void TImage::setProportional(bool proportional)
{
    setOption(m_proportional, proportional);
}

void TImage::setAutoSize(bool autoSize)
{
    // The size is adjusted even if the option was on already. Turning it off leaves the bounds as
    // they are.
    setOption(m_autoSize, autoSize);
    adjustSize();
}

void TImage::setOption(bool& option, bool value)
{
    if (option != value) {
        option = value;
        Invalidate();
    }
}

void TImage::pictureChanged()
{
    // The copy scaled from the old picture is let go here; the next paint makes a new one.
    m_scaled = RgbBitmap();
    adjustSize();
    Invalidate();
}

void TImage::adjustSize()
{
    if (m_autoSize && m_picture->Graphic())
        SetBounds(Left(), Top(), m_picture->Width(), m_picture->Height());
}

TRect TImage::DestRect() const
{
    int width = m_picture->Width();
    int height = m_picture->Height();
    if (width <= 0 || height <= 0)
        return {};
    const int clientWidth = std::max(0, Width());
    const int clientHeight = std::max(0, Height());
    // Stretch scales in either direction, while Proportional alone scales only a picture that is
    // too wide or too high.
    if (m_stretch || (m_proportional && (width > clientWidth || height > clientHeight))) {
        // The test below compares clientWidth / width with clientHeight / height, multiplied out
        // so that nothing is rounded, and in 64 bits so that the products cannot overflow.
        if (m_proportional) {
            // The largest size of the picture's shape that fits the control.
            if (std::int64_t(clientWidth) * height <= std::int64_t(clientHeight) * width) {
                // The width is the limit: a 200 x 100 picture in a 105 x 105 control becomes 105 x
                // 52.
                height = int(std::int64_t(height) * clientWidth / width);
                width = clientWidth;
            } else {
                // The height is the limit: 100 x 200 becomes 52 x 105. A very thin picture can
                // round down to no width, and paint then draws nothing.
                width = int(std::int64_t(width) * clientHeight / height);
                height = clientHeight;
            }
        } else {
            width = clientWidth;
            height = clientHeight;
        }
    }
    // A picture larger than the control gets a negative offset: 205 pixels in 105 start at -50.
    if (m_center)
        return {(clientWidth - width) / 2, (clientHeight - height) / 2, width, height};
    return {0, 0, width, height};
}

void TImage::paint(Canvas& canvas)
{
    TGraphic* graphic = m_picture->Graphic();
    const TRect dest = DestRect();
    if (!graphic || dest.empty())
        return;
    // This may decode the picture, as TJPEGImage does at its first drawing, and so may throw.
    // DestRect needs only the width and height.
    const RgbBitmap& bitmap = graphic->Bitmap();
    if (bitmap.empty())
        return;
    // On a screen of more device pixels than logical ones the picture is scaled
    // from its own pixels straight into the device's, not blown up after scaling.
    const DeviceScale scale = canvas.deviceScale();
    const TSize deviceSize{int(std::lround(dest.width * scale.x)),
                           int(std::lround(dest.height * scale.y))};
    // The serial tells apart two bitmaps that scale to the same size.
    if (m_scaled.size() != deviceSize || m_scaledFrom != bitmap.serial()) {
        m_scaled = scaledNearest(bitmap, deviceSize);
        m_scaledFrom = bitmap.serial();
    }
    canvas.bitmap(dest, m_scaled);
}

} // namespace Vcl
