// Draws the About box's logo, a yellow ball bouncing over a green field with
// the trail of its last bounces, and stores it as resources/logo.jpg. It also
// writes the same bytes as hex into the picture of resources/Unit2.form.
//
// Usage: make_logo <resources-directory>     (target "logo")
//
// The JPEG file is 88 x 71 pixels, baseline, three components with 4:2:0
// sampling, an Exif segment and no JFIF segment, and exactly 2,396 bytes long:
// the highest quality that leaves room for the comment segment is chosen, and
// the comment is padded to land on the size. The picture is computed pixel by
// pixel, so running this again gives the same bytes. Change the drawing here
// and rerun the target instead of editing the files by hand; then remake the
// damaged copies the tests use with tests/fixtures/make_fixtures.py.

// Index of this file:
//   [SECTION] Sizes of the file and its segments
//   [SECTION] Drawing: colours, the ball's path, the picture
//   [SECTION] Exif block and JPEG compression
//   [SECTION] The form's hex block
//   [SECTION] Entry point: the quality that lands on the size

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

// [SECTION] Sizes of the file and its segments
constexpr int kWidth = 88;
constexpr int kHeight = 71;
constexpr std::size_t kFileSize = 2396;
// The Exif segment's length field, which counts itself.
constexpr std::size_t kExifSegmentLength = 230;
const char* const kComment = "Zumpel logo, drawn by tools/make_logo.cpp";

// [SECTION] Drawing: colours, the ball's path, the picture
struct Rgb
{
    double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// How much of the pixel square around (x, y) a disc covers, from 4 x 4 samples.
double discCoverage(double x, double y, double cx, double cy, double radius)
{
    int inside = 0;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const double sx = x + (i + 0.5) / 4 - cx;
            const double sy = y + (j + 0.5) / 4 - cy;
            if (sx * sx + sy * sy <= radius * radius)
                ++inside;
        }
    }
    return inside / 16.0;
}

// The ball's path: bounces of falling height from the left towards the right.
double pathHeight(double x)
{
    // Each bounce is a parabola between two touches of the ground.
    const double touches[] = {-6, 20, 42, 60, 74};
    const double heights[] = {44, 32, 22, 14};
    for (int i = 0; i < 4; ++i) {
        if (x >= touches[i] && x <= touches[i + 1]) {
            const double t = (x - touches[i]) / (touches[i + 1] - touches[i]);
            return heights[i] * 4 * t * (1 - t);
        }
    }
    return 0;
}

std::vector<unsigned char> drawLogo()
{
    const Rgb skyTop{74, 112, 196};
    const Rgb skyBottom{172, 204, 240};
    const Rgb grassLight{84, 170, 64};
    const Rgb grassDark{54, 132, 44};
    const Rgb trail{255, 244, 170};
    const Rgb ballLight{255, 250, 120};
    const Rgb ballDark{224, 168, 0};
    const Rgb outline{200, 30, 30};
    const Rgb shadow{30, 80, 26};
    const int ground = 52;

    // The ball rests at the end of its path, just about to touch the ground.
    const double ballX = 74, ballR = 9.5;
    const double ballY = ground - ballR - 0.5;

    std::vector<unsigned char> pixels(kWidth * kHeight * 3);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Rgb c;
            if (y < ground) {
                c = mix(skyTop, skyBottom, double(y) / ground);
            } else {
                // Mown stripes that widen towards the viewer.
                const double depth = double(y - ground) / (kHeight - ground);
                const int stripe = int(std::floor((x - 44) / (10 + 14 * depth) + 0.5));
                c = (stripe % 2 == 0) ? grassLight : grassDark;
                c = mix(c, Rgb{40, 100, 30}, 0.3 * (1 - depth));
            }
            // The ball's shadow on the grass.
            {
                const double dx = (x + 0.5 - ballX) / 10.0, dy = (y + 0.5 - (ground + 2.5)) / 2.5;
                if (dx * dx + dy * dy <= 1)
                    c = mix(c, shadow, 0.6);
            }
            // The trail: dots along the path, fainter and smaller the older they are.
            for (int k = 0; k < 24; ++k) {
                const double tx = -2 + k * 3.0;
                const double ty = ground - 3.5 - pathHeight(tx);
                const double age = 1 - k / 24.0;
                const double cover = discCoverage(x, y, tx, ty, 1.2 + 1.3 * (1 - age));
                c = mix(c, trail, cover * (0.35 + 0.55 * (1 - age)));
            }
            // The ball: yellow, lit from the top left, with a red rim.
            const double rim = discCoverage(x, y, ballX, ballY, ballR);
            if (rim > 0) {
                const double body = discCoverage(x, y, ballX, ballY, ballR - 1.5);
                const double lx = x + 0.5 - (ballX - 3), ly = y + 0.5 - (ballY - 3);
                const double light = std::min(1.0, std::sqrt(lx * lx + ly * ly) / (ballR + 3));
                const Rgb face = mix(ballLight, ballDark, light * light);
                c = mix(c, outline, rim);
                c = mix(c, face, body);
            }
            unsigned char* out = &pixels[(y * kWidth + x) * 3];
            out[0] = static_cast<unsigned char>(std::lround(c.r));
            out[1] = static_cast<unsigned char>(std::lround(c.g));
            out[2] = static_cast<unsigned char>(std::lround(c.b));
        }
    }
    return pixels;
}

// [SECTION] Exif block and JPEG compression
// An Exif block ("Exif\0\0" and a little-endian TIFF with one directory) of
// exactly size bytes.
std::vector<unsigned char> exifBlock(std::size_t size)
{
    struct Tag
    {
        unsigned short id;
        std::string text;
    };
    const Tag tags[] = {
        {0x010E, "Zumpel logo: a ball on a field"}, // ImageDescription
        {0x010F, "Zumpel"},                         // Make
        {0x0131, "make_logo"},                      // Software
        {0x0132, "2026:12:15 12:00:00"},            // DateTime
        {0x013B, "Gleb Arkadievich Zorin"},         // Artist
    };
    const int count = sizeof tags / sizeof tags[0];

    std::vector<unsigned char> tiff;
    const auto put16 = [&](std::size_t at, unsigned value) {
        tiff[at] = value & 0xFF;
        tiff[at + 1] = (value >> 8) & 0xFF;
    };
    const auto put32 = [&](std::size_t at, unsigned value) {
        put16(at, value & 0xFFFF);
        put16(at + 2, value >> 16);
    };
    const std::size_t directory = 8;
    std::size_t data = directory + 2 + count * 12 + 4;
    tiff.resize(data);
    tiff[0] = 'I';
    tiff[1] = 'I';
    put16(2, 42);
    put32(4, directory);
    put16(directory, count);
    for (int i = 0; i < count; ++i) {
        const std::size_t entry = directory + 2 + i * 12;
        const std::size_t length = tags[i].text.size() + 1;
        put16(entry, tags[i].id);
        put16(entry + 2, 2); // ASCII
        put32(entry + 4, length);
        // Values of more than four bytes stand after the directory, at even offsets.
        data = (data + 1) & ~std::size_t(1);
        put32(entry + 8, data);
        tiff.resize(data + length, 0);
        std::memcpy(&tiff[data], tags[i].text.c_str(), length);
        data += length;
    }
    put32(directory + 2 + count * 12, 0); // no further directory

    std::vector<unsigned char> block = {'E', 'x', 'i', 'f', 0, 0};
    block.insert(block.end(), tiff.begin(), tiff.end());
    if (block.size() > size) {
        std::fprintf(stderr, "make_logo: the Exif data needs %zu bytes, more than %zu\n",
                     block.size(), size);
        std::exit(1);
    }
    block.resize(size, 0);
    return block;
}

std::vector<unsigned char> compress(const std::vector<unsigned char>& pixels, int quality,
                                    const std::string* comment)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);

    cinfo.image_width = kWidth;
    cinfo.image_height = kHeight;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.write_JFIF_header = FALSE;
    // YCbCr with the luminance sampled twice as finely both ways (4:2:0).
    cinfo.comp_info[0].h_samp_factor = 2;
    cinfo.comp_info[0].v_samp_factor = 2;
    for (int i = 1; i < 3; ++i) {
        cinfo.comp_info[i].h_samp_factor = 1;
        cinfo.comp_info[i].v_samp_factor = 1;
    }
    cinfo.optimize_coding = FALSE;
    cinfo.dct_method = JDCT_ISLOW;

    jpeg_start_compress(&cinfo, TRUE);
    const std::vector<unsigned char> exif = exifBlock(kExifSegmentLength - 2);
    jpeg_write_marker(&cinfo, JPEG_APP0 + 1, exif.data(), exif.size());
    if (comment)
        jpeg_write_marker(&cinfo, JPEG_COM, reinterpret_cast<const unsigned char*>(comment->data()),
                          comment->size());
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(&pixels[cinfo.next_scanline * kWidth * 3]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<unsigned char> result(buffer, buffer + size);
    std::free(buffer);
    return result;
}

// [SECTION] The form's hex block
std::string hexBlock(const std::vector<unsigned char>& bytes, const std::string& indent)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 32 == 0)
            text += indent;
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0xF];
        if (i % 32 == 31 || i + 1 == bytes.size())
            text += '\n';
    }
    return text;
}

// Puts the bytes into the TJPEGImage block of the form, keeping the rest.
bool updateForm(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "make_logo: cannot read %s\n", path.c_str());
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string form = buffer.str();
    const std::string opening = "Picture.Data = TJPEGImage {\n";
    const std::size_t start = form.find(opening);
    if (start == std::string::npos) {
        std::fprintf(stderr, "make_logo: %s has no 'Picture.Data = TJPEGImage {' line\n",
                     path.c_str());
        return false;
    }
    const std::size_t lineStart = form.rfind('\n', start) + 1;
    const std::string indent = form.substr(lineStart, start - lineStart) + "    ";
    const std::size_t dataStart = start + opening.size();
    const std::size_t closing = form.find('}', dataStart);
    const std::size_t closingLine = form.rfind('\n', closing) + 1;
    form.replace(dataStart, closingLine - dataStart, hexBlock(bytes, indent));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << form;
    return bool(out);
}

} // namespace

// [SECTION] Entry point: the quality that lands on the size
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_logo <resources-directory>\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::vector<unsigned char> pixels = drawLogo();

    // A comment segment takes 4 bytes besides its text.
    const std::size_t room = kFileSize - 4;
    int quality = 100;
    std::vector<unsigned char> jpeg;
    for (; quality > 0; --quality) {
        jpeg = compress(pixels, quality, nullptr);
        if (jpeg.size() + std::strlen(kComment) <= room)
            break;
    }
    if (quality == 0) {
        std::fprintf(stderr, "make_logo: the picture does not fit in %zu bytes\n", kFileSize);
        return 1;
    }
    std::string comment = kComment;
    comment.resize(room - jpeg.size(), ' ');
    jpeg = compress(pixels, quality, &comment);
    if (jpeg.size() != kFileSize) {
        std::fprintf(stderr, "make_logo: got %zu bytes instead of %zu\n", jpeg.size(), kFileSize);
        return 1;
    }

    const std::string logoPath = dir + "/logo.jpg";
    std::ofstream out(logoPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(jpeg.data()), std::streamsize(jpeg.size()));
    if (!out) {
        std::fprintf(stderr, "make_logo: cannot write %s\n", logoPath.c_str());
        return 1;
    }
    out.close();
    if (!updateForm(dir + "/Unit2.form", jpeg))
        return 1;
    std::printf("make_logo: %s at quality %d, %zu comment bytes; Unit2.form updated\n",
                logoPath.c_str(), quality, comment.size());
    return 0;
}
