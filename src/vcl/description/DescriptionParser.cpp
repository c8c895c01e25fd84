// Index of this file:
//   [SECTION] Parser: components and their entries
//   [SECTION] Values: strings, integers, sets, binary data, identifiers
//   [SECTION] Reading the text: spaces, comments, lines
//   [SECTION] Entry point

#include "DescriptionParser.h"

#include "vcl/Exceptions.h"
#include "vcl/platform/QtString.h"

namespace Vcl {

namespace {

// [SECTION] Parser: components and their entries
class Parser
{
public:
    Parser(const QString& text, const QString& fileName) : m_text(text), m_file(fileName) {}

    // A description is exactly one component; after its closing brace only spaces and comments may
    // follow.
    std::unique_ptr<DescriptionNode> parseDocument()
    {
        skipSpace();
        if (atEnd())
            fail(QStringLiteral("the description is empty"));
        auto root = parseComponent(expectIdentifier(QStringLiteral("a component class")));
        skipSpace();
        if (!atEnd())
            fail(QStringLiteral("unexpected text after the last '}'"));
        return root;
    }

private:
    // The caller has already read the class name, because only what follows a name tells a
    // component from a property or an event.
    std::unique_ptr<DescriptionNode> parseComponent(const QString& className)
    {
        // Bounds the recursion through parseEntry() and so the use of the stack. The root counts
        // as 1: 64 levels pass, the 65th fails.
        if (++m_depth > maxDepth)
            fail(QStringLiteral("components nested more than %1 deep").arg(maxDepth));
        auto node = std::make_unique<DescriptionNode>();
        node->className = className;
        node->line = m_line;
        node->name = expectIdentifier(QStringLiteral("a component name after '%1'").arg(className));
        expect(u'{');
        for (;;) {
            skipSpace();
            if (atEnd())
                fail(QStringLiteral("missing '}' for component '%1'").arg(node->name));
            if (peek() == u'}') {
                advance();
                --m_depth;
                return node;
            }
            node->entries.push_back(parseEntry());
        }
    }

    DescriptionEntry parseEntry()
    {
        DescriptionEntry entry;
        // Taken before anything is read, so an entry whose value runs over several lines is
        // reported where it starts.
        entry.line = m_line;
        const QString first = expectIdentifier(QStringLiteral("a property, event or component"));
        skipSpace();
        // The next characters decide the kind: "Font.Height = 8" is a property, "OnTimer -> Tick"
        // an event, "TPanel Panel1 {" a component. At the end of the text peek() matches none of
        // them and the error is raised.
        if (peek() == u'=') {
            advance();
            entry.kind = DescriptionEntry::Kind::Property;
            entry.name = first;
            entry.value = parseValue();
        } else if (peek() == u'-' && peekAt(1) == u'>') {
            advance(2);
            entry.kind = DescriptionEntry::Kind::Event;
            entry.name = first;
            entry.handler = expectIdentifier(QStringLiteral("a handler name after '->'"));
        } else if (isIdentifierStart(peek())) {
            entry.kind = DescriptionEntry::Kind::Component;
            entry.name = first;
            entry.component = parseComponent(first);
        } else {
            fail(QStringLiteral("expected '=', '->' or a component name after '%1'").arg(first));
        }
        return entry;
    }

    // [SECTION] Values: strings, integers, sets, binary data, identifiers
    DescriptionValue parseValue()
    {
        skipSpace();
        DescriptionValue value;
        const QChar c = peek();
        if (c == u'"') {
            value.kind = DescriptionValue::Kind::String;
            value.text = parseString();
            // Adjacent strings join into one.
            for (skipSpace(); peek() == u'"'; skipSpace())
                value.text += parseString();
        } else if (c == u'-' || c.isDigit()) {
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
            // A brace makes the identifier the class of binary data only if it stands on the same
            // line, with nothing but spaces between.
            skipSpaceOnLine();
            if (peek() == u'{') {
                value.kind = DescriptionValue::Kind::Binary;
                value.bytes = parseBinary();
            }
        } else {
            fail(atEnd() ? QStringLiteral("missing value at the end of the description")
                         : QStringLiteral("unexpected '%1' where a value should be").arg(c));
        }
        return value;
    }

    // Returns the text with its escapes replaced. A string cannot run over a line end; longer text
    // is written as adjacent strings, which parseValue() joins.
    QString parseString()
    {
        advance(); // opening quote
        QString result;
        for (;;) {
            if (atEnd() || peek() == u'\n')
                fail(QStringLiteral("unterminated string"));
            const QChar c = peek();
            advance();
            // A bare quote ends the string. One after a backslash never gets here, since both
            // characters are consumed together below.
            if (c == u'"')
                return result;
            if (c != u'\\') {
                result += c;
                continue;
            }
            const QChar escaped = atEnd() ? QChar() : peek();
            advance();
            if (escaped == u'n')
                result += u'\n';
            else if (escaped == u't')
                result += u'\t';
            else if (escaped == u'"' || escaped == u'\\')
                result += escaped;
            else
                fail(QStringLiteral("unknown escape '\\%1' in string").arg(escaped));
        }
    }

    qint64 parseInteger(bool& hex)
    {
        const qsizetype start = m_pos;
        if (peek() == u'-')
            advance();
        // Takes all letters and digits, not just valid ones, so "12abc" is refused as a whole and
        // not read as 12 followed by a name.
        while (!atEnd() && (peek().isLetterOrNumber()))
            advance();
        const QString token = m_text.mid(start, m_pos - start);
        bool ok = false;
        const bool negative = token.startsWith(u'-');
        // The sign is set aside so the prefix can be recognised: "-0x10" leaves "0x10", magnitude
        // 16, result -16. The magnitude is never negative, so negating it cannot overflow; a lone
        // "-" or a number beyond 64 bits clears ok.
        const QString digits = negative ? token.mid(1) : token;
        qint64 magnitude = 0;
        // Also handed to the caller, as checkedInt() in the loader allows hex a wider range than
        // decimal.
        hex = digits.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive);
        if (hex)
            magnitude = digits.mid(2).toLongLong(&ok, 16);
        else
            magnitude = digits.toLongLong(&ok, 10);
        if (!ok)
            fail(QStringLiteral("'%1' is not a number").arg(token));
        return negative ? -magnitude : magnitude;
    }

    QStringList parseSet()
    {
        advance(); // [
        QStringList items;
        skipSpace();
        if (peek() == u']') {
            advance();
            return items;
        }
        for (;;) {
            // Demanded after each comma as well, so a trailing comma is an error.
            items.append(expectIdentifier(QStringLiteral("a set element")));
            skipSpace();
            if (peek() == u']') {
                advance();
                return items;
            }
            expect(u',');
        }
    }

    QByteArray parseBinary()
    {
        advance(); // {
        QByteArray hex;
        for (;;) {
            if (atEnd())
                fail(QStringLiteral("missing '}' after binary data"));
            const QChar c = peek();
            if (c == u'}') {
                advance();
                break;
            }
            // Spaces and line breaks may fall anywhere, even inside a pair of digits, but a '#' is
            // no comment here and is refused.
            if (c.isSpace()) {
                advance();
                continue;
            }
            if (!isHexDigit(c))
                fail(QStringLiteral("'%1' is not a hex digit in binary data").arg(c));
            hex += char(c.unicode());
            advance();
        }
        // Checked here because fromHex() reports no error for an odd count.
        if (hex.size() % 2 != 0)
            fail(QStringLiteral("binary data has an odd number of hex digits"));
        return QByteArray::fromHex(hex);
    }

    // Dots belong to the name, so "Font.Height" is read in one piece and split later by the
    // loader. The caller must have checked the first character, or the result may be empty.
    QString parseIdentifier()
    {
        const qsizetype start = m_pos;
        while (!atEnd() && (isIdentifierPart(peek()) || peek() == u'.'))
            advance();
        return m_text.mid(start, m_pos - start);
    }

    QString expectIdentifier(const QString& what)
    {
        skipSpace();
        if (!isIdentifierStart(peek()))
            fail(QStringLiteral("expected %1").arg(what));
        return parseIdentifier();
    }

    // [SECTION] Reading the text: spaces, comments, lines
    void expect(QChar c)
    {
        skipSpace();
        if (peek() != c)
            fail(QStringLiteral("expected '%1'").arg(c));
        advance();
    }

    void skipSpace()
    {
        while (!atEnd()) {
            if (peek() == u'#') {
                // Stops in front of the line end, which the next pass skips as a space and so
                // counts.
                while (!atEnd() && peek() != u'\n')
                    advance();
            } else if (peek().isSpace()) {
                advance();
            } else {
                return;
            }
        }
    }

    void skipSpaceOnLine()
    {
        while (!atEnd() && peek() != u'\n' && peek().isSpace())
            advance();
    }

    static bool isIdentifierStart(QChar c) { return c.isLetter() || c == u'_'; }
    static bool isIdentifierPart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }
    static bool isHexDigit(QChar c)
    {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    // Gives a null character at the end, which equals none of the characters the parser looks for,
    // so callers can compare without asking atEnd() first.
    QChar peek() const { return atEnd() ? QChar() : m_text[m_pos]; }
    QChar peekAt(qsizetype offset) const
    {
        return m_pos + offset < m_text.size() ? m_text[m_pos + offset] : QChar();
    }
    // The only place that moves m_pos, which keeps m_line right. It stops at the end of the text,
    // whatever the count.
    void advance(qsizetype count = 1)
    {
        for (; count > 0 && !atEnd(); --count) {
            if (m_text[m_pos] == u'\n')
                ++m_line;
            ++m_pos;
        }
    }

    // Reports the line reading has reached, which may lie below the mistake when spaces or
    // comments were skipped first.
    [[noreturn]] void fail(const QString& message) const
    {
        throw EReadError(fromQt(QStringLiteral("%1:%2: %3").arg(m_file).arg(m_line).arg(message)));
    }

    static constexpr int maxDepth = 64;

    // A reference, not a copy: the text must outlive the parser, as it does in parseDescription().
    const QString& m_text;
    QString m_file;
    int m_depth = 0;
    qsizetype m_pos = 0;
    int m_line = 1;
};

} // namespace

// [SECTION] Entry point
std::unique_ptr<DescriptionNode> parseDescription(const QString& text, const QString& fileName)
{
    return Parser(text, fileName).parseDocument();
}

} // namespace Vcl
