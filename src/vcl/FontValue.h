#pragma once

// What a font is drawn with: its family name, its size and its styles. A font's colour is the
// drawing's business, not the font's.

#include "String.h"

namespace Vcl {

struct FontValue
{
    String name;
    // Negative: the character height in pixels; positive: the cell height, leading included.
    int height = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    friend bool operator==(const FontValue&, const FontValue&) = default;
};

} // namespace Vcl
