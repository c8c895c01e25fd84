// A label's text laid out in lines: broken at spaces to fit a width, measured and drawn by the
// same lines. On the recording platform, whose metrics can be worked out by hand: a font of
// Height -10 moves the pen 5 pixels per character and has lines 13 pixels apart.

#include <doctest/doctest.h>

#include "vcl/TextBlock.h"
#include "vcl/platform/recording/RecordingCanvas.h"
#include "vcl/platform/recording/RecordingFontMetrics.h"

#include <string>
#include <vector>

using namespace Vcl;

namespace {

const FontValue font{u"MS Sans Serif", -10};

TextBlock laidOut(const char* text, int wrapWidth)
{
    return TextBlock(String(text), font, RecordingFontMetrics(font), wrapWidth);
}

std::vector<std::string> utf8(const std::vector<String>& lines)
{
    std::vector<std::string> result;
    for (const String& line : lines)
        result.push_back(line.toUtf8());
    return result;
}

} // namespace

TEST_CASE("lines break at spaces to fit the width, greedily")
{
    struct Case
    {
        const char* name;
        const char* text;
        int wrapWidth;
        std::vector<std::string> lines;
        int width;
    };
    const Case cases[] = {
        {"no width: one line per line break", "ab\ncd", 0, {"ab", "cd"}, 10},
        {"a negative width wraps nothing", "aa bb cc", -5, {"aa bb cc"}, 40},
        {"words while they fit", "aa bb cc", 30, {"aa bb", "cc"}, 25},
        {"a line exactly as wide as the width", "aa bb cc", 25, {"aa bb", "cc"}, 25},
        {"a word wider than the width stands alone, unbroken",
         "abcdefgh ij",
         20,
         {"abcdefgh", "ij"},
         40},
        {"the spaces at a break are dropped", "aa   bb", 15, {"aa", "bb"}, 10},
        {"spaces after the last word stay", "aa bb  ", 100, {"aa bb  "}, 35},
        {"leading spaces stay with the first word", "  aa bb", 20, {"  aa", "bb"}, 20},
        {"each paragraph wraps on its own", "aa bb\ncc dd", 25, {"aa bb", "cc dd"}, 25},
        {"an empty text is one empty line", "", 50, {""}, 0},
        {"Cyrillic counts in UTF-16 units",
         "Перетаскивайте ползунки",
         80,
         {"Перетаскивайте", "ползунки"},
         70},
    };
    for (const Case& c : cases) {
        SUBCASE(c.name)
        {
            const TextBlock block = laidOut(c.text, c.wrapWidth);
            CHECK(utf8(block.lines()) == c.lines);
            CHECK(block.lineHeight() == 13);
            CHECK(block.size() == TSize{c.width, 13 * int(c.lines.size())});
        }
    }
}

TEST_CASE("accelerator marks leave the text: a single '&' goes, '&&' stands for one")
{
    struct Case
    {
        const char* caption;
        const char* plain;
    };
    const Case cases[] = {
        {"&Выход", "Выход"}, {"a&&b", "a&b"}, {"end&", "end"}, {"&&&x", "&x"}, {"", ""}};
    for (const Case& c : cases) {
        CAPTURE(c.caption);
        CHECK(TextBlock::withoutAccelerators(String(c.caption)).toUtf8() == c.plain);
    }
}

TEST_CASE("the lines are drawn from the top down, each placed across the rectangle")
{
    const Rgb ink{0, 128, 128};
    const Rgb paper{255, 255, 255};
    RecordingCanvas canvas({60, 40}, paper);
    laidOut("aa\nb", 0).draw(canvas, {2, 3, 40, 30}, ink, HorizontalAlignment::Center);

    CHECK(canvas.calls() ==
          std::vector<std::string>{"text 2,3 40x13 'aa' #008080", "text 2,16 40x13 'b' #008080"});
    // "aa" is 10 pixels wide, so it begins 15 pixels into the 40; each character is drawn as a
    // block 4 pixels wide and 10 high.
    CHECK(canvas.pixel(17, 3) == ink);
    CHECK(canvas.pixel(20, 12) == ink);
    CHECK(canvas.pixel(16, 3) == paper);
    CHECK(canvas.pixel(21, 3) == paper);
    CHECK(canvas.pixel(22, 3) == ink);
    CHECK(canvas.pixel(17, 13) == paper);
    // "b" on the next line, centred on its own.
    CHECK(canvas.pixel(18, 16) == paper);
    CHECK(canvas.pixel(19, 16) == ink);
}
