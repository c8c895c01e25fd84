#pragma once

// A JPEG picture, read with libjpeg. Taking the bytes reads only the header,
// which gives the size; the pixels are decoded when the picture is first
// drawn and kept for every later drawing. A fatal libjpeg error raises
// EInvalidGraphic "JPEG error #N" with libjpeg's message code N; warnings
// (such as data that ends early) are ignored and whatever could be decoded is
// shown. A picture of more pixels than 4096 x 4096 is not decoded: it raises
// EInvalidGraphic saying it is too large.

#include "Picture.h"

#include <string>
#include <vector>

namespace Vcl {

class TJPEGImage : public TGraphic
{
public:
    void LoadFromBytes(std::span<const unsigned char> bytes) override;
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    const RgbBitmap& Bitmap() override;

    // Whether the pixels have been decoded, and how many times that was tried.
    bool Decoded() const { return !m_bitmap.empty(); }
    int DecodeCount() const { return m_decodeCount; }

private:
    // "W x H", for messages.
    std::string sizeText() const;

    std::vector<unsigned char> m_bytes;
    int m_width = 0;
    int m_height = 0;
    RgbBitmap m_bitmap;
    int m_decodeCount = 0;
};

} // namespace Vcl
