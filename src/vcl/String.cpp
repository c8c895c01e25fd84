/*
 * Converts text between UTF-8 and the UTF-16 units a String holds. Both directions go through
 * whole code points: decodeAt() reads one from UTF-8 and appendUtf8() writes one. Malformed input
 * does not fail in either direction but turns into U+FFFD, so such text does not survive a round
 * trip unchanged.
 */
#include "String.h"

#include <utility>

namespace Vcl {

namespace {

constexpr char16_t replacement = u'\uFFFD';

// The code point of the sequence starting at utf8[at], and how many bytes it takes; a
// malformed sequence (a stray continuation byte, one cut short, an overlong form, a
// surrogate, beyond U+10FFFF) is one byte standing for U+FFFD.
std::pair<char32_t, std::size_t> decodeAt(std::string_view utf8, std::size_t at)
{
    // Where char is signed, bytes from 0x80 up are negative and would pass the ASCII test below
    // without this cast.
    const auto lead = static_cast<unsigned char>(utf8[at]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t point = 0;
    // The smallest code point that needs this many bytes; a smaller result is an overlong form. C0
    // 80 decodes to 0, below 0x80, and so is refused.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, point = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, point = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, point = lead & 0x07, least = 0x10000;
    } else {
        return {replacement, 1};
    }
    // Must precede the loop, which reads up to length - 1 bytes past the lead.
    if (at + length > utf8.size())
        return {replacement, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[at + i]);
        if ((next & 0xC0) != 0x80)
            return {replacement, 1};
        // Six more bits per continuation byte: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro
        // sign.
        point = (point << 6) | (next & 0x3F);
    }
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return {replacement, 1};
    return {point, length};
}

void appendUtf8(std::string& out, char32_t point)
{
    if (point < 0x80) {
        out += char(point);
    } else if (point < 0x800) {
        out += char(0xC0 | (point >> 6));
        out += char(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += char(0xE0 | (point >> 12));
        out += char(0x80 | ((point >> 6) & 0x3F));
        out += char(0x80 | (point & 0x3F));
    } else {
        out += char(0xF0 | (point >> 18));
        out += char(0x80 | ((point >> 12) & 0x3F));
        out += char(0x80 | ((point >> 6) & 0x3F));
        out += char(0x80 | (point & 0x3F));
    }
}

} // namespace

String String::fromUtf8(std::string_view utf8)
{
    std::u16string units;
    // Enough for any input, as no sequence yields more units than it has bytes.
    units.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto [point, length] = decodeAt(utf8, at);
        // The length is at least 1 even for a malformed byte, so the loop always advances.
        at += length;
        if (point < 0x10000) {
            units += char16_t(point);
        } else {
            // Beyond 16 bits a point becomes a surrogate pair: U+1F600 less 0x10000 is 0xF600,
            // giving D83D and DE00.
            units += char16_t(0xD800 + ((point - 0x10000) >> 10));
            units += char16_t(0xDC00 + ((point - 0x10000) & 0x3FF));
        }
    }
    return String(std::move(units));
}

std::string String::toUtf8() const
{
    std::string out;
    out.reserve(m_units.size());
    for (std::size_t at = 0; at < m_units.size(); ++at) {
        const char16_t unit = m_units[at];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool lowFollows =
            at + 1 < m_units.size() && m_units[at + 1] >= 0xDC00 && m_units[at + 1] <= 0xDFFF;
        if (high && lowFollows) {
            // Joins the pair into one point; the increment inside consumes the low half so the
            // loop does not meet it again.
            appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) +
                                (char32_t(m_units[++at]) - 0xDC00));
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, replacement); // a surrogate without its other half
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace Vcl
