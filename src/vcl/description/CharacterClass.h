#pragma once

// The classes of UTF-16 code units that a window description's grammar tells apart: letters
// (which begin a name), decimal digits (which begin a number), other numbers (which may go on
// a name), and spaces. They are Unicode's, as Qt's QChar gives them; above ASCII they come
// from a table that scripts/character-classes writes (CharacterClass.cpp). A surrogate is of
// no class, so a letter beyond the Basic Multilingual Plane names nothing.

namespace Vcl {

enum class CharacterClass : unsigned char
{
    Other,
    Letter,      // Unicode's L*
    Digit,       // Nd
    OtherNumber, // Nl, No
    Space        // Zs, Zl, Zp, U+0009..U+000D, U+0085
};

CharacterClass characterClassAboveAscii(char16_t unit);

inline CharacterClass characterClass(char16_t unit)
{
    if (unit >= 0x80)
        return characterClassAboveAscii(unit);
    if ((unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z'))
        return CharacterClass::Letter;
    if (unit >= u'0' && unit <= u'9')
        return CharacterClass::Digit;
    if (unit == u' ' || (unit >= u'\t' && unit <= u'\r'))
        return CharacterClass::Space;
    return CharacterClass::Other;
}

inline bool isLetter(char16_t unit)
{
    return characterClass(unit) == CharacterClass::Letter;
}
inline bool isDigit(char16_t unit)
{
    return characterClass(unit) == CharacterClass::Digit;
}
inline bool isLetterOrNumber(char16_t unit)
{
    const CharacterClass kind = characterClass(unit);
    return kind == CharacterClass::Letter || kind == CharacterClass::Digit ||
           kind == CharacterClass::OtherNumber;
}
inline bool isSpace(char16_t unit)
{
    return characterClass(unit) == CharacterClass::Space;
}

} // namespace Vcl
