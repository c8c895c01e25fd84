// Generates the application icon: resources/zumpel.png and resources/zumpel.ico.
//
// Usage: make_icon <output-directory>
//
// The icon is drawn pixel by pixel into a 16-colour indexed image, so running this again
// always produces the same files. Change the drawing here and rerun it (target "icon")
// instead of editing the images by hand.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int kSize = 32;

// The classic 16-colour Windows VGA palette. The enum value is the index into the colour table.
enum Colour : uint
{
    Black,
    Maroon,
    DarkGreen,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Grey,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White
};

constexpr std::array<QRgb, 16> kPalette = {
    qRgb(0, 0, 0),       // Black
    qRgb(128, 0, 0),     // Maroon
    qRgb(0, 128, 0),     // DarkGreen
    qRgb(128, 128, 0),   // Olive
    qRgb(0, 0, 128),     // Navy
    qRgb(128, 0, 128),   // Purple
    qRgb(0, 128, 128),   // Teal
    qRgb(192, 192, 192), // Silver
    qRgb(128, 128, 128), // Grey
    qRgb(255, 0, 0),     // Red
    qRgb(0, 255, 0),     // Lime
    qRgb(255, 255, 0),   // Yellow
    qRgb(0, 0, 255),     // Blue
    qRgb(255, 0, 255),   // Fuchsia
    qRgb(0, 255, 255),   // Aqua
    qRgb(255, 255, 255), // White
};

// Hand-drawn glyphs, 7 rows high, '#' is ink. Widths differ per glyph.
constexpr int kGlyphHeight = 7;

struct Glyph
{
    char16_t letter;
    std::array<std::string_view, kGlyphHeight> rows;
};

// clang-format off
constexpr std::array<Glyph, 7> kGlyphs = {{
    {u'З', {".##.",
            "#..#",
            "...#",
            ".##.",
            "...#",
            "#..#",
            ".##."}},
    {u'У', {"#...#",
            "#...#",
            "#...#",
            ".####",
            "....#",
            "....#",
            ".###."}},
    {u'М', {"#...#",
            "##.##",
            "#.#.#",
            "#.#.#",
            "#...#",
            "#...#",
            "#...#"}},
    {u'П', {"#####",
            "#...#",
            "#...#",
            "#...#",
            "#...#",
            "#...#",
            "#...#"}},
    {u'Е', {"####",
            "#...",
            "#...",
            "###.",
            "#...",
            "#...",
            "####"}},
    {u'Л', {"..###",
            ".#..#",
            ".#..#",
            ".#..#",
            ".#..#",
            ".#..#",
            "#...#"}},
    {u'Ь', {"#....",
            "#....",
            "#....",
            "####.",
            "#...#",
            "#...#",
            "####."}},
}};
// clang-format on

constexpr int kLetterGap = 1;

const Glyph& glyphFor(char16_t letter)
{
    for (const Glyph& g : kGlyphs) {
        if (g.letter == letter) {
            return g;
        }
    }
    std::fprintf(stderr, "make_icon: no glyph for U+%04X\n", unsigned(letter));
    std::abort();
}

int glyphWidth(const Glyph& g)
{
    return int(g.rows[0].size());
}

int textWidth(std::u16string_view text)
{
    int width = 0;
    for (char16_t letter : text) {
        width += glyphWidth(glyphFor(letter)) + kLetterGap;
    }
    return text.empty() ? 0 : width - kLetterGap;
}

// Draws a line of text centred horizontally with its top row at y. Returns the left edge.
int drawCentredText(QImage& image, std::u16string_view text, int y, Colour colour)
{
    const int left = (kSize - textWidth(text)) / 2;
    int x = left;
    for (char16_t letter : text) {
        const Glyph& g = glyphFor(letter);
        for (int row = 0; row < kGlyphHeight; ++row) {
            for (int col = 0; col < glyphWidth(g); ++col) {
                if (g.rows[row][col] == '#') {
                    image.setPixel(x + col, y + row, colour);
                }
            }
        }
        x += glyphWidth(g) + kLetterGap;
    }
    return left;
}

QImage drawIcon()
{
    QImage image(kSize, kSize, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(kPalette.begin(), kPalette.end()));

    // 1. Blue background.
    image.fill(Blue);

    // 2. The disc, centred on the image, with a one-pixel blue margin. A pixel belongs to it
    //    when its centre lies inside the circle; working in half-pixel units keeps this exact:
    //    (2x + 1 - size)^2 + (2y + 1 - size)^2 <= (2r)^2.
    constexpr int radius = 15;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int dx = 2 * x + 1 - kSize;
            const int dy = 2 * y + 1 - kSize;
            if (dx * dx + dy * dy <= 4 * radius * radius) {
                image.setPixel(x, y, dx < 0 ? Red : Lime);
            }
        }
    }

    // 3. The name in two lines: the first in blue, the second in navy and underlined.
    constexpr std::u16string_view firstLine = u"ЗУМ";
    constexpr std::u16string_view secondLine = u"ПЕЛЬ";
    constexpr int firstTop = 7;
    constexpr int secondTop = firstTop + kGlyphHeight + 2;
    constexpr int underlineY = secondTop + kGlyphHeight + 1;

    drawCentredText(image, firstLine, firstTop, Blue);
    const int left = drawCentredText(image, secondLine, secondTop, Navy);
    for (int x = left; x < left + textWidth(secondLine); ++x) {
        image.setPixel(x, underlineY, Navy);
    }

    return image;
}

bool writeImage(const QImage& image, const QString& path, const char* format)
{
    QImageWriter writer(path, format);
    if (!writer.write(image)) {
        std::fprintf(stderr, "make_icon: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    std::printf("make_icon: wrote %s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The ICO writer is an image format plugin; the application object sets up the plugin paths.
    QCoreApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_icon <output-directory>\n");
        return 2;
    }
    const QDir outDir(args[1]);
    if (!outDir.exists() && !QDir().mkpath(outDir.path())) {
        std::fprintf(stderr, "make_icon: cannot create %s\n", qPrintable(outDir.path()));
        return 1;
    }

    const QImage icon = drawIcon();
    if (!writeImage(icon, outDir.filePath(QStringLiteral("zumpel.png")), "png")) {
        return 1;
    }
    if (!writeImage(icon, outDir.filePath(QStringLiteral("zumpel.ico")), "ico")) {
        return 1;
    }
    return 0;
}
