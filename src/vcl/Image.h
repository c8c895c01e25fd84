#pragma once

// A lightweight control that shows a picture. Without Stretch the picture
// keeps its own size; with Stretch it fills the control, or with Proportional
// as much of it as its shape allows. Proportional alone shrinks a picture that
// does not fit. Center puts it in the middle, otherwise it stands at the top
// left. Scaling repeats or drops whole rows and columns, never blending pixels.
// With AutoSize the control takes the picture's size whenever the picture
// changes. Where no picture is drawn, what lies beneath shows.

#include "Control.h"
#include "Picture.h"

namespace Vcl {

class TImage : public TControl
{
    VCL_CLASS(TImage);

public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;

    TPicture* Picture() const { return m_picture.get(); }
    bool Stretch() const { return m_stretch; }
    void setStretch(bool stretch);
    bool Center() const { return m_center; }
    void setCenter(bool center);
    bool Proportional() const { return m_proportional; }
    void setProportional(bool proportional);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);

    // Where in the control the picture is drawn; empty without a picture.
    TRect DestRect() const;

protected:
    void paint(Canvas& canvas) override;

private:
    void pictureChanged();
    void setOption(bool& option, bool value);
    void adjustSize();

    std::unique_ptr<TPicture> m_picture;
    bool m_stretch = false;
    bool m_center = false;
    bool m_proportional = false;
    bool m_autoSize = false;
    // The picture as last scaled for drawing.
    RgbBitmap m_scaled;
    std::uint64_t m_scaledFrom = 0;
};

} // namespace Vcl
