// Index of this file:
//   [SECTION] Parser: components and their entries
//   [SECTION] Values: strings, integers, sets, binary data, identifiers
//   [SECTION] Reading the text: spaces, comments, lines
//   [SECTION] Errors: the file, the line, what was wrong
//   [SECTION] Entry point

#include "DescriptionParser.h"

#include "CharacterClass.h"
#include "vcl/Exceptions.h"

#include <string>

namespace Vcl {

namespace {

String number(long long value)
{
    // std::to_string writes plain decimal digits without grouping, and a minus sign for a negative
    // value.
    return String(std::to_string(value).c_str());
}

// A code unit of the text, quoted in a message as it stands.
String unit(char16_t c)
{
    return String(std::u16string(1, c));
}

// The character of `text` that begins at `at`, quoted in a message whole: both halves of a
// character beyond the Basic Multilingual Plane.
String characterAt(std::u16string_view text, std::size_t at)
{
    // At the end of the text there is nothing to quote, so a message such as the one for an
    // unfinished escape gets an empty string here.
    if (at >= text.size())
        return String();
    // U+1F600 is stored as D83D DE00, so both units are returned. A lone D83D, or one at the very
    // end, counts as a single unit.
    const bool pair = text[at] >= 0xD800 && text[at] <= 0xDBFF && at + 1 < text.size() &&
                      text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF;
    return String(text.substr(at, pair ? 2 : 1));
}

// [SECTION] Parser: components and their entries
class Parser
{
public:
    Parser(std::u16string_view text, const String& fileName) : m_text(text), m_file(fileName) {}

    // Accepts exactly one root component, with spaces and comments around it. A text of nothing
    // but spaces and comments counts as empty.
    std::unique_ptr<DescriptionNode> parseDocument()
    {
        skipSpace();
        if (atEnd())
            fail(u"the description is empty");
        auto root = parseComponent(expectIdentifier(u"a component class"));
        skipSpace();
        if (!atEnd())
            fail(u"unexpected text after the last '}'");
        return root;
    }

private:
    // Starts just behind the class name, which the caller has already read, and returns just
    // behind the matching '}'. It recurses through parseEntry for the components inside, so the
    // tree is built depth first and entries stay in text order.
    std::unique_ptr<DescriptionNode> parseComponent(const String& className)
    {
        // The limit bounds the recursion, so deeply nested text ends in an error and not in an
        // exhausted stack. The 64th level is accepted and the 65th refused; the count drops again
        // at each '}', so siblings do not add up.
        if (++m_depth > maxDepth)
            fail(u"components nested more than " + number(maxDepth) + u" deep");
        auto node = std::make_unique<DescriptionNode>();
        node->className = className;
        node->line = m_line;
        node->name = expectIdentifier(u"a component name after '" + className + u"'");
        expect(u'{');
        for (;;) {
            skipSpace();
            if (atEnd())
                fail(u"missing '}' for component '" + node->name + u"'");
            if (peek() == u'}') {
                advance();
                --m_depth;
                return node;
            }
            node->entries.push_back(parseEntry());
        }
    }

    // Reads the leading name first, since only what follows it tells the three kinds apart: '=',
    // '->' or a second name. Spaces, comments and line ends may stand between the two.
    DescriptionEntry parseEntry()
    {
        DescriptionEntry entry;
        // Taken before the name is read, so it stays the line the entry begins on even when its
        // value runs over many lines.
        entry.line = m_line;
        String first = expectIdentifier(u"a property, event or component");
        skipSpace();
        if (peek() == u'=') {
            advance();
            entry.kind = DescriptionEntry::Kind::Property;
            entry.name = std::move(first);
            entry.value = parseValue();
        } else if (peek() == u'-' && peekAt(1) == u'>') {
            advance(2);
            entry.kind = DescriptionEntry::Kind::Event;
            entry.name = std::move(first);
            entry.handler = expectIdentifier(u"a handler name after '->'");
        } else if (isIdentifierStart(peek())) {
            entry.kind = DescriptionEntry::Kind::Component;
            // The name is moved into the entry only after this call, which still needs it as the
            // class name.
            entry.component = parseComponent(first);
            entry.name = std::move(first);
        } else {
            fail(u"expected '=', '->' or a component name after '" + first + u"'");
        }
        return entry;
    }

    // [SECTION] Values: strings, integers, sets, binary data, identifiers
    DescriptionValue parseValue()
    {
        skipSpace();
        DescriptionValue value;
        const char16_t c = peek();
        if (c == u'"') {
            value.kind = DescriptionValue::Kind::String;
            std::u16string text;
            parseString(text);
            // Adjacent strings join into one.
            for (skipSpace(); peek() == u'"'; skipSpace())
                parseString(text);
            value.text = String(std::move(text));
        } else if (c == u'-' || isDigit(c)) {
            value.kind = DescriptionValue::Kind::Integer;
            value.integer = parseInteger(value.hex);
        } else if (c == u'[') {
            value.kind = DescriptionValue::Kind::Set;
            value.items = parseSet();
        } else if (c == u'{') {
            value.kind = DescriptionValue::Kind::Binary;
            value.bytes = parseBinary();
        } else if (isIdentifierStart(c)) {
            value.text = parseIdentifier();
            value.kind = DescriptionValue::Kind::Identifier;
            // Only a '{' on the identifier's own line makes it a tag. On a later line the '{' is
            // left unread, and parseComponent then refuses it as the start of an entry.
            skipSpaceOnLine();
            if (peek() == u'{') {
                value.kind = DescriptionValue::Kind::Binary;
                value.bytes = parseBinary();
            }
        } else {
            fail(atEnd()
                     ? String(u"missing value at the end of the description")
                     : u"unexpected '" + characterAt(m_text, m_pos) + u"' where a value should be");
        }
        return value;
    }

    // Appends the string that begins here, without its quotes and with its escapes read.
    void parseString(std::u16string& result)
    {
        advance(); // opening quote
        for (;;) {
            // The line end is tested before it is consumed, so the error names the line the string
            // stands on.
            if (atEnd() || peek() == u'\n')
                fail(u"unterminated string");
            const char16_t c = peek();
            advance();
            if (c == u'"')
                return;
            if (c != u'\\') {
                result += c;
                continue;
            }
            // Remembered before advancing, so that the message can quote the whole character
            // behind the backslash, even a surrogate pair.
            const std::size_t escapeAt = m_pos;
            const char16_t escaped = peek(); // U+0000 at the end
            advance();
            if (escaped == u'n')
                result += u'\n';
            else if (escaped == u't')
                result += u'\t';
            else if (escaped == u'"' || escaped == u'\\')
                result += escaped;
            else
                fail(u"unknown escape '\\" + characterAt(m_text, escapeAt) + u"' in string");
        }
    }

    // A decimal integer, or a hex one after "0x" (which may itself begin with a further
    // "0x"), with an optional '-'; its digits are ASCII, and its magnitude fits 63 bits.
    std::int64_t parseInteger(bool& hex)
    {
        const std::size_t start = m_pos;
        if (peek() == u'-')
            advance();
        // Takes in all letters and digits, not only valid ones, so that "12ab" is refused as one
        // token and not read as 12 followed by a name.
        while (!atEnd() && isLetterOrNumber(peek()))
            advance();
        const std::u16string_view token = m_text.substr(start, m_pos - start);
        const bool negative = token.starts_with(u'-');
        std::u16string_view digits = negative ? token.substr(1) : token;
        const auto hexPrefix = [](std::u16string_view text) {
            return text.size() >= 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X');
        };
        hex = hexPrefix(digits);
        if (hex) {
            digits.remove_prefix(2);
            if (hexPrefix(digits))
                digits.remove_prefix(2);
        }
        const unsigned base = hex ? 16 : 10;
        std::int64_t magnitude = 0;
        // A lone "-" or "0x" leaves no digits and is refused.
        bool ok = !digits.empty();
        for (const char16_t c : digits) {
            const unsigned digit = digitValue(c);
            // Tests for overflow before multiplying, as signed overflow is undefined. In decimal,
            // 922337203685477580 may be followed by 7, but for 8 the limit becomes
            // 922337203685477579 and the number is refused. Letters beyond the base and non-ASCII
            // digits, which count as 36, fail the first test.
            if (digit >= base || magnitude > (INT64_MAX - std::int64_t(digit)) / base) {
                ok = false;
                break;
            }
            magnitude = magnitude * base + digit;
        }
        if (!ok)
            fail(u"'" + String(token) + u"' is not a number");
        return negative ? -magnitude : magnitude;
    }

    // Elements are separated by commas and may spread over lines. "[]" is the empty set, but after
    // a comma another element must follow, so "[akLeft,]" is an error.
    std::vector<String> parseSet()
    {
        advance(); // [
        std::vector<String> items;
        skipSpace();
        if (peek() == u']') {
            advance();
            return items;
        }
        for (;;) {
            items.push_back(expectIdentifier(u"a set element"));
            skipSpace();
            if (peek() == u']') {
                advance();
                return items;
            }
            expect(u',');
        }
    }

    // Two hex digits make a byte, the high one first, and spaces may stand anywhere, even between
    // the two. Comments are not recognised here: a '#' is refused like any other character that is
    // not a hex digit. "{}" gives no bytes.
    std::vector<unsigned char> parseBinary()
    {
        advance(); // {
        std::vector<unsigned char> bytes;
        bool halfByte = false; // the last digit began a byte
        for (;;) {
            if (atEnd())
                fail(u"missing '}' after binary data");
            const char16_t c = peek();
            if (c == u'}') {
                advance();
                break;
            }
            if (isSpace(c)) {
                advance();
                continue;
            }
            if (!isHexDigit(c))
                fail(u"'" + characterAt(m_text, m_pos) + u"' is not a hex digit in binary data");
            const auto digit = static_cast<unsigned char>(digitValue(c));
            // The first digit was stored as a byte of its own and now moves up: for "d8", 0x0d
            // becomes 0xd0 | 0x08 = 0xd8.
            if (halfByte)
                bytes.back() = static_cast<unsigned char>(bytes.back() << 4 | digit);
            else
                bytes.push_back(digit);
            halfByte = !halfByte;
            advance();
        }
        if (halfByte)
            fail(u"binary data has an odd number of hex digits");
        return bytes;
    }

    // Leaves the first character unchecked, so callers test isIdentifierStart before. Dots are
    // taken in, which makes a path such as Font.Height a single name. Spaces behind the name stay
    // unread, which lets parseValue look at the rest of the line.
    String parseIdentifier()
    {
        const std::size_t start = m_pos;
        while (!atEnd() && (isIdentifierPart(peek()) || peek() == u'.'))
            advance();
        return String(m_text.substr(start, m_pos - start));
    }

    String expectIdentifier(const String& what)
    {
        // Skipped before the test, so a failure reports the line of the unexpected text and not
        // that of the last thing read.
        skipSpace();
        if (!isIdentifierStart(peek()))
            fail(u"expected " + what);
        return parseIdentifier();
    }

    // [SECTION] Reading the text: spaces, comments, lines
    void expect(char16_t c)
    {
        skipSpace();
        if (peek() != c)
            fail(u"expected '" + unit(c) + u"'");
        advance();
    }

    void skipSpace()
    {
        while (!atEnd()) {
            if (peek() == u'#') {
                // Stops at the line end without taking it; the next round skips it as a space.
                while (!atEnd() && peek() != u'\n')
                    advance();
            } else if (isSpace(peek())) {
                advance();
            } else {
                return;
            }
        }
    }

    void skipSpaceOnLine()
    {
        while (!atEnd() && peek() != u'\n' && isSpace(peek()))
            advance();
    }

    static bool isIdentifierStart(char16_t c) { return isLetter(c) || c == u'_'; }
    static bool isIdentifierPart(char16_t c) { return isLetterOrNumber(c) || c == u'_'; }
    static bool isHexDigit(char16_t c)
    {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    }
    // The value of an ASCII digit or letter as a digit of base up to 36; 36 for anything else.
    static unsigned digitValue(char16_t c)
    {
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (c >= u'a' && c <= u'z')
            return c - u'a' + 10;
        if (c >= u'A' && c <= u'Z')
            return c - u'A' + 10;
        return 36;
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    // U+0000 at the end.
    char16_t peek() const { return atEnd() ? u'\0' : m_text[m_pos]; }
    char16_t peekAt(std::size_t offset) const
    {
        return m_pos + offset < m_text.size() ? m_text[m_pos + offset] : u'\0';
    }
    // The only place that moves m_pos, so m_line stays in step with it. It stops at the end of the
    // text, whatever the count.
    void advance(std::size_t count = 1)
    {
        for (; count > 0 && !atEnd(); --count) {
            if (m_text[m_pos] == u'\n')
                ++m_line;
            ++m_pos;
        }
    }

    // [SECTION] Errors: the file, the line, what was wrong
    [[noreturn]] void fail(const String& message) const
    {
        // Names the line reached so far. As this never returns, callers carry on below it as if
        // their check had passed.
        throw EReadError(m_file + u":" + number(m_line) + u": " + message);
    }

    static constexpr int maxDepth = 64;

    std::u16string_view m_text;
    // A reference, like the view above it: both the name and the text must outlive the parser.
    const String& m_file;
    int m_depth = 0;
    std::size_t m_pos = 0;
    int m_line = 1;
};

} // namespace

// [SECTION] Entry point
std::unique_ptr<DescriptionNode> parseDescription(std::string_view utf8, const String& fileName)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (utf8.starts_with(byteOrderMark))
        utf8.remove_prefix(byteOrderMark.size());
    // Kept in a local variable because the parser holds only a view of the text. The tree returned
    // owns its strings, so it does not depend on it.
    const String text = String::fromUtf8(utf8);
    return Parser(text.units(), fileName).parseDocument();
}

} // namespace Vcl
