// Text as the components hold it: UTF-16 from UTF-8 sources and back, with malformed input
// standing as U+FFFD rather than being dropped or read past.

#include <doctest/doctest.h>

#include "vcl/String.h"

#include <string>

using Vcl::String;

TEST_CASE("UTF-8 becomes UTF-16 code units")
{
    struct Case
    {
        const char* name;
        // Strings that carry their own length, so that the case with a NUL inside compares all
        // three characters instead of ending at the first.
        std::string utf8;
        std::u16string units;
    };
    // In the malformed cases each byte that cannot be used gives a U+FFFD of its own, and reading
    // goes on at the very next byte: E2 82 before a 'z' gives two marks, and the 'z' survives.
    const Case cases[] = {
        {"empty", "", u""},
        {"ASCII", "OK", u"OK"},
        {"Cyrillic, two bytes each", "Зумпель", u"Зумпель"},
        {"three bytes", "\xE2\x82\xAC", u"\u20AC"},
        {"four bytes, a surrogate pair", "\xF0\x9F\x99\x82", u"\U0001F642"},
        {"a NUL inside", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"a stray continuation byte", "a\x80z", u"a\uFFFDz"},
        {"a sequence cut short by the end", "a\xD0", u"a\uFFFD"},
        {"a sequence cut short by a letter", "\xE2\x82z", u"\uFFFD\uFFFDz"},
        {"an overlong form", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"an encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"a byte no sequence starts with", "\xFF", u"\uFFFD"},
    };
    for (const Case& c : cases) {
        SUBCASE(c.name)
        {
            CHECK(String::fromUtf8(c.utf8).units() == c.units);
        }
    }
}

TEST_CASE("UTF-16 becomes UTF-8, and valid text comes back as it was")
{
    for (const char* text : {"", "Зумпель", "пуск \"стоп\"\t\n", "\xF0\x9F\x99\x82 €"}) {
        CAPTURE(text);
        CHECK(String(text).toUtf8() == text);
    }
    // A surrogate without its other half has no UTF-8 form.
    CHECK(String(std::u16string(u"a\xD800z")).toUtf8() == "a\xEF\xBF\xBDz");
    // A low half with no high half before it; EF BF BD is U+FFFD written in UTF-8.
    CHECK(String(std::u16string(u"\xDC00")).toUtf8() == "\xEF\xBF\xBD");
}

TEST_CASE("joining and comparing")
{
    String text = u"Зум";
    text += "пель";
    CHECK(text == String("Зумпель"));
    CHECK(text + u"." == String(u"Зумпель."));
    CHECK(String("a") < String("b"));
    CHECK_FALSE(String("a") == String("A"));
    CHECK(String().empty());
    // The size counts UTF-16 units: seven letters, though their UTF-8 form takes 14 bytes. It also
    // shows that the + above left the text itself unchanged.
    CHECK(text.size() == 7);
}
