#pragma once

// Pictures: a graphic of some stored format (TJPEGImage, ...) held by a
// TPicture. Graphic classes are found by the name their data is stored under in
// a window description, in GraphicClasses (description/ClassRegistry.h).

#include "Bitmap.h"
#include "Object.h"
#include "Signal.h"
#include "TaggedData.h"

#include <memory>
#include <span>

namespace Vcl {

class TGraphic
{
public:
    virtual ~TGraphic() = default;

    // Takes the stored bytes of a picture. Raises EInvalidGraphic when they
    // cannot be a picture of this class.
    virtual void LoadFromBytes(std::span<const unsigned char> bytes) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The picture as pixels, made when first asked for; raises EInvalidGraphic
    // when it cannot be made.
    virtual const RgbBitmap& Bitmap() = 0;
};

// What an image control shows. Its data is set from a description as
// "Picture.Data = TJPEGImage { ... }"; data of a class that is not registered
// leaves the picture empty.
class TPicture : public TObject
{
    VCL_CLASS(TPicture);

public:
    TPicture();
    ~TPicture() override;

    TaggedData Data() const { return m_data; }
    void setData(const TaggedData& data);

    // nullptr while the picture is empty.
    TGraphic* Graphic() const { return m_graphic.get(); }
    int Width() const { return m_graphic ? m_graphic->Width() : 0; }
    int Height() const { return m_graphic ? m_graphic->Height() : 0; }

    // Told after new data has been taken.
    Signal<> changed;

private:
    TaggedData m_data;
    std::unique_ptr<TGraphic> m_graphic;
};

} // namespace Vcl
