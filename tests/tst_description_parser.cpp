// A window description's text parsed into a tree, on doctest without Qt: what a faulty text is
// told with (the file, the line and the culprit, word for word), the tree a good one becomes,
// and the text as UTF-8 whose names and spaces are Unicode's. What the tree does to a form is
// tst_description's.

#include <doctest/doctest.h>

#include "vcl/Exceptions.h"
#include "vcl/description/DescriptionParser.h"

#include <string>

using namespace Vcl;

namespace {

// Every parse in these tests is given this name and the messages carry it back as their prefix, so
// the expected texts spell it out and must change with it.
const String fileName = u"Probe.form";

// The message of the EReadError that parsing text raises, as UTF-8; empty if none.
std::string readErrorOf(std::string_view text)
{
    // Only an EReadError becomes a result. An exception of another type leaves this function and
    // fails the running test. The parsed tree is dropped, as only the message matters here.
    try {
        parseDescription(text, fileName);
    } catch (const EReadError& e) {
        return e.Message().toUtf8();
    }
    // Each faulty case expects a text that isn't empty, so a faulty description that parses
    // without complaint fails the comparison too.
    return {};
}

std::string nestedTooDeep()
{
    std::string text = "TForm1 Form1 {";
    for (int depth = 0; depth < 64; ++depth)
        text += " TPanel Panel" + std::to_string(depth) + " {";
    return text;
}

// The reference points into the node's own vector, so the tree must outlive it. A missing entry
// ends the test case at the REQUIRE instead of reading past the end.
const DescriptionEntry& entryOf(const DescriptionNode& node, std::size_t index)
{
    REQUIRE(index < node.entries.size());
    return node.entries[index];
}

} // namespace

TEST_CASE("a faulty description is told with the file, the line and the culprit")
{
    struct Case
    {
        const char* name;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"nothing but a comment", "# only a comment\n", "Probe.form:2: the description is empty"},
        {"text after the last '}'", "TForm1 Form1 {\n}\n}\n",
         "Probe.form:3: unexpected text after the last '}'"},
        {"a component without a name", "TForm1 {\n}\n",
         "Probe.form:1: expected a component name after 'TForm1'"},
        {"a component without '{'", "TForm1 Form1\n    Left = 1\n}\n",
         "Probe.form:2: expected '{'"},
        {"missing '}'", "TProbeForm Form1 {\n    TPanel Panel1 {\n        Left = 1\n    }",
         "Probe.form:4: missing '}' for component 'Form1'"},
        {"components nested too deep", nestedTooDeep(),
         "Probe.form:1: components nested more than 64 deep"},
        {"an entry of no kind", "TForm1 Form1 {\n    Left 5\n}\n",
         "Probe.form:2: expected '=', '->' or a component name after 'Left'"},
        {"an event without its handler", "TForm1 Form1 {\n    OnClick -> 5\n}\n",
         "Probe.form:2: expected a handler name after '->'"},
        {"no value at the end",
         "TForm1 Form1 {\n    Left =", "Probe.form:2: missing value at the end of the description"},
        {"no value but a sign", "TForm1 Form1 {\n    Left = ×\n}\n",
         "Probe.form:2: unexpected '×' where a value should be"},
        {"no value but a sign beyond the Basic Multilingual Plane",
         "TForm1 Form1 {\n    Left = \U0001F600\n}\n",
         "Probe.form:2: unexpected '\U0001F600' where a value should be"},
        {"unterminated string", "TProbeForm Form1 {\n    Caption = \"Зумпель\n    Left = 1\n}\n",
         "Probe.form:2: unterminated string"},
        {"unknown escape", "TForm1 Form1 {\n    Caption = \"a\\qb\"\n}\n",
         "Probe.form:2: unknown escape '\\q' in string"},
        {"an escape beyond the Basic Multilingual Plane",
         "TForm1 Form1 {\n    Caption = \"a\\\U0001D400b\"\n}\n",
         "Probe.form:2: unknown escape '\\\U0001D400' in string"},
        {"a number with letters", "TForm1 Form1 {\n    Left = 12px\n}\n",
         "Probe.form:2: '12px' is not a number"},
        {"hex without digits", "TForm1 Form1 {\n    Left = 0x\n}\n",
         "Probe.form:2: '0x' is not a number"},
        {"a number beyond 63 bits", "TForm1 Form1 {\n    Left = 9223372036854775808\n}\n",
         "Probe.form:2: '9223372036854775808' is not a number"},
        {"a set without ','", "TForm1 Form1 {\n    Anchors = [akLeft akTop]\n}\n",
         "Probe.form:2: expected ','"},
        {"a set of a number", "TForm1 Form1 {\n    Anchors = [akLeft, 5]\n}\n",
         "Probe.form:2: expected a set element"},
        {"not a hex digit",
         "TForm1 Form1 {\n    Picture.Data = TJPEGImage {\n        ffzz\n    }\n}\n",
         "Probe.form:3: 'z' is not a hex digit in binary data"},
        {"not a hex digit, beyond the Basic Multilingual Plane",
         "TForm1 Form1 {\n    Picture.Data = TJPEGImage {\n        ff\U0001D7D8\n    }\n}\n",
         "Probe.form:3: '\U0001D7D8' is not a hex digit in binary data"},
        {"odd number of hex digits",
         "TProbeForm Form1 {\n    TImage Image1 {\n"
         "        Picture.Data = TJPEGImage { ffd8f }\n    }\n}\n",
         "Probe.form:3: binary data has an odd number of hex digits"},
        {"binary data without '}'", "TForm1 Form1 {\n    Data = { ff\n",
         "Probe.form:3: missing '}' after binary data"},
    };
    for (const Case& c : cases) {
        // doctest runs the test case again for each subcase and tells subcases on the same line
        // apart by name, so two rows with the same name would leave one of them unchecked.
        SUBCASE(c.name)
        {
            CHECK(readErrorOf(c.text) == c.message);
        }
    }
}

TEST_CASE("a good description becomes a tree of its entries in the stored order")
{
    const auto tree = parseDescription(R"(# every kind of value
TForm1 Form1 {
    Caption = "Зумпель \"мяч\"\\2\tпуск\n"
        " и стоп"   # joined with the string before
    Font.Height = -13
    Font.Color = 0xFF000012
    Tag = 9223372036854775807
    Color = clBtnFace
    Anchors = [akLeft, akTop]
    BorderIcons = []
    Picture.Data = TJPEGImage { ffd8 FFe0
        0010 }
    Untagged = {}
    OnResize -> FormResize
    TPanel Panel1 {
        TShape Shape1 {
        }
    }
})",
                                       fileName);
    REQUIRE(tree);
    CHECK(tree->className == String("TForm1"));
    CHECK(tree->name == String("Form1"));
    CHECK(tree->line == 2);
    // Nine properties, one event and one panel. Shape1 isn't counted, as it belongs to Panel1's
    // entries. The checks below go by index, so a new entry belongs at the end or the indexes must
    // move.
    REQUIRE(tree->entries.size() == 11);

    using Entry = DescriptionEntry::Kind;
    using Value = DescriptionValue::Kind;
    const DescriptionEntry& caption = entryOf(*tree, 0);
    CHECK(caption.kind == Entry::Property);
    CHECK(caption.line == 3);
    CHECK(caption.name == String("Caption"));
    CHECK(caption.value.kind == Value::String);
    // The two strings are joined with nothing between them; the line break and the space come from
    // the strings themselves.
    CHECK(caption.value.text.toUtf8() == "Зумпель \"мяч\"\\2\tпуск\n и стоп");

    const DescriptionEntry& height = entryOf(*tree, 1);
    CHECK(height.line == 5);
    CHECK(height.name == String("Font.Height"));
    CHECK(height.value.kind == Value::Integer);
    CHECK(height.value.integer == -13);
    CHECK_FALSE(height.value.hex);
    const DescriptionValue& colour = entryOf(*tree, 2).value;
    // The value doesn't fit a signed 32-bit integer: cut to one it would read -16777198. It has to
    // stay positive, with the hex flag keeping how it was written.
    CHECK(colour.integer == 0xFF000012);
    CHECK(colour.hex);
    // The largest number accepted; one more is refused among the faulty cases above.
    CHECK(entryOf(*tree, 3).value.integer == INT64_MAX);

    const DescriptionValue& identifier = entryOf(*tree, 4).value;
    CHECK(identifier.kind == Value::Identifier);
    CHECK(identifier.text == String("clBtnFace"));
    const DescriptionValue& set = entryOf(*tree, 5).value;
    CHECK(set.kind == Value::Set);
    CHECK(set.items == std::vector<String>{"akLeft", "akTop"});
    // Empty brackets are still a set, not a missing value.
    CHECK(entryOf(*tree, 6).value.kind == Value::Set);
    CHECK(entryOf(*tree, 6).value.items.empty());

    const DescriptionEntry& data = entryOf(*tree, 7);
    CHECK(data.line == 11);
    CHECK(data.value.kind == Value::Binary);
    CHECK(data.value.text == String("TJPEGImage"));
    // Digits pair up across spaces and line breaks and in either case: "ffd8 FFe0", then "0010" on
    // the next line, give six bytes.
    CHECK(data.value.bytes == std::vector<unsigned char>{0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10});
    // Braces with no class name before them are binary data too, with both the name and the bytes
    // empty.
    const DescriptionValue& untagged = entryOf(*tree, 8).value;
    CHECK(untagged.kind == Value::Binary);
    CHECK(untagged.text.empty());
    CHECK(untagged.bytes.empty());

    const DescriptionEntry& event = entryOf(*tree, 9);
    CHECK(event.kind == Entry::Event);
    CHECK(event.line == 14);
    CHECK(event.name == String("OnResize"));
    CHECK(event.handler == String("FormResize"));

    const DescriptionEntry& panel = entryOf(*tree, 10);
    CHECK(panel.kind == Entry::Component);
    // For a component the entry's own name holds the class name; the instance name, Panel1, is
    // found only in the nested node.
    CHECK(panel.name == String("TPanel"));
    REQUIRE(panel.component);
    CHECK(panel.component->className == String("TPanel"));
    CHECK(panel.component->name == String("Panel1"));
    CHECK(panel.component->line == 15);
    const DescriptionEntry& shape = entryOf(*panel.component, 0);
    REQUIRE(shape.component);
    CHECK(shape.component->name == String("Shape1"));
    CHECK(shape.component->line == 16);
    CHECK(shape.component->entries.empty());
}

TEST_CASE("the text is UTF-8, and its names and spaces are Unicode's")
{
    SUBCASE("a byte order mark at the start is skipped")
    {
        // The hex escape \xBF ends at the 'T' because that is no hex digit. A name starting with A
        // to F would be swallowed into the escape.
        const auto tree = parseDescription("\xEF\xBB\xBFTForm1 Form1 {\n}\n", fileName);
        CHECK(tree->className == String("TForm1"));
    }
    SUBCASE("letters and spaces of any script in the Basic Multilingual Plane")
    {
        // Cyrillic names, separated by a no-break space and an ideographic space.
        const auto tree = parseDescription("TForm1 Form1 {\n    TPanel\u00A0Панель_1\u3000{\n    "
                                           "}\n}\n",
                                           fileName);
        REQUIRE(tree->entries.size() == 1);
        CHECK(tree->entries[0].component->name == String("Панель_1"));
    }
    SUBCASE("a letter beyond it begins no name")
    {
        // TPanel is read first as an entry's name. As no name, '=' or '->' follows, the message is
        // the one for an entry of no kind.
        CHECK(readErrorOf("TForm1 Form1 {\n    TPanel \U0001D400 {\n    }\n}\n") ==
              "Probe.form:2: expected '=', '->' or a component name after 'TPanel'");
    }
    SUBCASE("a digit of another script begins a number, but is none")
    {
        // The sign is taken up as a number and then refused, so the message differs from the
        // "unexpected" one that other signs get.
        CHECK(readErrorOf("TForm1 Form1 {\n    Left = \u0663\n}\n") ==
              "Probe.form:2: '\u0663' is not a number");
    }
    SUBCASE("a malformed sequence stands as U+FFFD")
    {
        // The byte 0xFF never occurs in UTF-8. It is replaced by one U+FFFD without an error, and
        // the 'z' after it is kept.
        const auto tree =
            parseDescription("TForm1 Form1 {\n    Caption = \"a\xFFz\"\n}\n", fileName);
        CHECK(tree->entries[0].value.text == String(u"a\uFFFDz"));
    }
}
