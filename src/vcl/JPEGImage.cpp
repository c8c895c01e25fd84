#include "JPEGImage.h"

#include "Exceptions.h"
#include "description/ClassRegistry.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <jpeglib.h>

REGISTER_GRAPHIC_CLASS(TJPEGImage)

namespace Vcl {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return:
// it jumps back to the setjmp of the call in progress. Only plain C data lives
// between the two, so nothing is skipped that needs destroying; the error is
// turned into an exception once libjpeg has been cleaned up.
struct ErrorManager
{
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

extern "C" void jumpOnError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// Warnings and trace messages are not shown anywhere.
extern "C" void ignoreMessage(j_common_ptr, int) {}

void setUp(jpeg_decompress_struct& cinfo, ErrorManager& errors)
{
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = jumpOnError;
    errors.pub.emit_message = ignoreMessage;
}

// Not a libjpeg code: the decoded picture is not of the size its header gave.
constexpr int kSizeMismatch = -1;

// The most pixels a picture may have to be decoded: 4096 x 4096, 48 MB as RGB.
constexpr std::int64_t kMaxPixels = std::int64_t(1) << 24;

// Reads the header of the picture in bytes, then runs body on the decompressor.
// Returns body's result, or libjpeg's message code of the error that stopped
// either. body must hold nothing that needs destroying: an error jumps out of it.
template <typename Body> int withDecompressor(std::span<const unsigned char> bytes, Body body)
{
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    setUp(cinfo, errors);
    int code = 0;
    if (setjmp(errors.jump)) {
        code = errors.pub.msg_code;
    } else {
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&cinfo, TRUE);
        code = body(cinfo);
    }
    jpeg_destroy_decompress(&cinfo);
    return code;
}

// Each returns 0 or the code of the error that stopped it.

int readHeader(std::span<const unsigned char> bytes, int* width, int* height)
{
    return withDecompressor(bytes, [=](jpeg_decompress_struct& cinfo) {
        *width = int(cinfo.image_width);
        *height = int(cinfo.image_height);
        return 0;
    });
}

// Decodes into rows of 24-bit RGB of the given stride; the picture must have
// the size its header had before.
int decode(std::span<const unsigned char> bytes, unsigned char* bits, std::size_t stride, int width,
           int height)
{
    return withDecompressor(bytes, [=](jpeg_decompress_struct& cinfo) {
        cinfo.out_color_space = JCS_RGB;
        jpeg_start_decompress(&cinfo);
        if (int(cinfo.output_width) != width || int(cinfo.output_height) != height ||
            cinfo.output_components != 3)
            return kSizeMismatch;
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row = bits + std::size_t(cinfo.output_scanline) * stride;
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
        return 0;
    });
}

[[noreturn]] void raise(int code)
{
    if (code == kSizeMismatch)
        throw EInvalidGraphic("JPEG picture does not match its header");
    throw EInvalidGraphic(String::fromUtf8("JPEG error #" + std::to_string(code)));
}

} // namespace

void TJPEGImage::LoadFromBytes(std::span<const unsigned char> bytes)
{
    int width = 0;
    int height = 0;
    if (const int code = readHeader(bytes, &width, &height))
        raise(code);
    m_bytes.assign(bytes.begin(), bytes.end());
    m_width = width;
    m_height = height;
    m_bitmap = RgbBitmap();
    m_decodeCount = 0;
}

std::string TJPEGImage::sizeText() const
{
    return std::to_string(m_width) + " x " + std::to_string(m_height);
}

const RgbBitmap& TJPEGImage::Bitmap()
{
    // Tried once: a picture that failed stays empty rather than failing again
    // at every drawing.
    if (m_decodeCount > 0 || m_bytes.empty())
        return m_bitmap;
    ++m_decodeCount;
    // A header may claim up to 65535 x 65535 pixels whatever the data holds; decoding that
    // would take gigabytes and minutes before libjpeg noticed the data running out.
    if (std::int64_t(m_width) * m_height > kMaxPixels)
        throw EInvalidGraphic(
            String::fromUtf8("JPEG picture of " + sizeText() + " pixels is too large"));
    std::optional<RgbBitmap> image = RgbBitmap::allocate({m_width, m_height});
    if (!image)
        throw EOutOfResources(
            String::fromUtf8("Not enough memory for a " + sizeText() + " picture"));
    if (const int code = decode(m_bytes, image->bits(), image->bytesPerLine(), m_width, m_height))
        raise(code);
    m_bitmap = std::move(*image);
    return m_bitmap;
}

} // namespace Vcl
