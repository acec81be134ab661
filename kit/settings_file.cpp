#include "kit/settings_file.h"

#include <QList>
#include <QStringDecoder>

#include <algorithm>

namespace tavrin {
namespace {

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isSpace(char c)
{
    return isBlank(c) || isLineEnd(c);
}

// One line as QSettings reads it, by offsets into the whole text: a quoted
// value or an escaped line end makes it span several lines of the file.
struct Line {
    qsizetype start;
    qsizetype end;    // before a line end or a ";" note after the value
    qsizetype equals; // the first "=" outside quotes, or -1
};

QList<Line> linesOf(QByteArrayView text)
{
    QList<Line> lines;
    qsizetype position = text.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
    const qsizetype size = text.size();
    for (;;) {
        qsizetype start = position;
        while (start < size && isSpace(text[start]))
            ++start;
        qsizetype equals = -1;
        bool quoted = false;
        qsizetype i = start;
        while (i < size) {
            const char c = text[i++];
            if (c == '=' && !quoted && equals < 0) {
                equals = i - 1;
            } else if (isLineEnd(c) && !quoted) {
                --i;
                break;
            } else if (c == '\\' && i < size) {
                // The escaped character, with the other half of a CR LF or
                // LF CR pair.
                const char escaped = text[i++];
                if (i < size && isLineEnd(escaped) && isLineEnd(text[i]) && text[i] != escaped)
                    ++i;
            } else if (c == '"') {
                quoted = !quoted;
            } else if (c == ';' && i == start + 1) {
                // A note from the start of a line: the line begins after it.
                while (i < size && !isLineEnd(text[i]))
                    ++i;
                while (i < size && isSpace(text[i]))
                    ++i;
                start = i;
            } else if (c == ';' && !quoted) {
                --i;
                break;
            }
        }
        position = i;
        if (i <= start)
            return lines;
        lines.append({start, i, equals});
    }
}

bool isHeader(QByteArrayView text, const Line& line)
{
    return text[line.start] == '[';
}

// A name as QSettings reads it: "%XX" and "%UXXXX" are characters, "\" is
// "/", and a "%" that starts neither stands for itself.
QString unescapedName(QByteArrayView bytes)
{
    const QString text = QString::fromUtf8(bytes);
    QString name;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u'\\') {
            name += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i + 1 == text.size()) {
            name += c;
            ++i;
            continue;
        }
        const bool wide = text[i + 1] == u'U';
        const qsizetype first = i + 1 + (wide ? 1 : 0);
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code = first + digits <= text.size() ? QStringView(text).sliced(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            name += u'%';
            ++i;
            continue;
        }
        name += QChar(code);
        i = first + digits;
    }
    return name;
}

// The section a header opens; "" for [General], the keys of no section.
QString sectionOf(QByteArrayView text, const Line& line)
{
    const QByteArrayView header = text.sliced(line.start, line.end - line.start);
    const qsizetype close = header.indexOf(']');
    const QByteArrayView name = header.first(close < 0 ? header.size() : close).sliced(1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.sliced(1));
    return unescapedName(name);
}

QString keyOf(QByteArrayView text, const Line& line)
{
    return unescapedName(text.sliced(line.start, line.equals - line.start).trimmed());
}

// Where the value of a key line stands, without the blanks around it.
struct Span {
    qsizetype start;
    qsizetype end;
};

Span valueOf(QByteArrayView text, const Line& line)
{
    Span value{line.equals + 1, line.end};
    while (value.start < value.end && isBlank(text[value.start]))
        ++value.start;
    while (value.end > value.start && isBlank(text[value.end - 1]))
        --value.end;
    return value;
}

// The end of the line of the file where `line` ends, a note after it
// included, before its line end.
qsizetype fileLineEnd(QByteArrayView text, const Line& line)
{
    qsizetype end = line.end;
    while (end < text.size() && !isLineEnd(text[end]))
        ++end;
    return end;
}

// What the text holds of one key of one section.
struct Found {
    std::optional<Line> line;          // the last line of the key, the one that counts
    std::optional<Line> lastOfSection; // the last line of the section's last block
};

Found find(QByteArrayView text, const QString& section, const QString& key)
{
    Found found;
    QString current;
    for (const Line& line : linesOf(text)) {
        if (isHeader(text, line))
            current = sectionOf(text, line);
        if (current != section)
            continue;
        found.lastOfSection = line;
        if (!isHeader(text, line) && line.equals >= 0 && keyOf(text, line) == key)
            found.line = line;
    }
    return found;
}

// The backslash escapes of a value, both ways.
struct Escape {
    char16_t character;
    char letter;
};

constexpr Escape kEscapes[] = {
    {u'\a', 'a'}, {u'\b', 'b'}, {u'\f', 'f'}, {u'\n', 'n'}, {u'\r', 'r'},
    {u'\t', 't'}, {u'\v', 'v'}, {u'"', '"'},   {u'\\', '\\'},
};

const Escape* escapeFor(char16_t character)
{
    const auto* const row = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                         [character](const Escape& escape) { return escape.character == character; });
    return row == std::end(kEscapes) ? nullptr : row;
}

const Escape* escapeOf(char letter)
{
    const auto* const row = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                         [letter](const Escape& escape) { return escape.letter == letter; });
    return row == std::end(kEscapes) ? nullptr : row;
}

int digitValue(char c, int base)
{
    int digit = -1;
    if (c >= '0' && c <= '9')
        digit = c - '0';
    else if (c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
    return digit < base ? digit : -1;
}

// The digits of `base` from raw[*i] on, after those `code` holds already.
char16_t withDigits(QByteArrayView raw, qsizetype* i, int base, char16_t code)
{
    for (int digit = 0; *i < raw.size() && (digit = digitValue(raw[*i], base)) >= 0; ++*i)
        code = char16_t(code * base + digit);
    return code;
}

// A value as QSettings reads it: blanks around it dropped, quotes taken off,
// backslash escapes read (letters, \x hex, octal, an escaped line end; any
// other escaped character is dropped). Nothing for a list (a "," outside
// quotes).
std::optional<QString> unescapedValue(QByteArrayView raw)
{
    QString value;
    bool quoted = false;
    bool inQuotes = false;
    qsizetype kept = 0; // blanks before here are the value's own
    qsizetype i = 0;
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i == raw.size())
                break;
            const char letter = raw[i++];
            if (const Escape* escape = escapeOf(letter))
                value += QChar(escape->character);
            else if (letter == '?' || letter == '\'')
                value += QChar::fromLatin1(letter);
            else if (letter == 'x' && i < raw.size() && digitValue(raw[i], 16) >= 0)
                value += QChar(withDigits(raw, &i, 16, 0));
            else if (digitValue(letter, 8) >= 0)
                value += QChar(withDigits(raw, &i, 8, char16_t(letter - '0')));
            else if (isLineEnd(letter) && i < raw.size() && isLineEnd(raw[i]) && raw[i] != letter)
                ++i;
            kept = value.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            while (!inQuotes && i < raw.size() && isBlank(raw[i]))
                ++i;
            kept = value.size();
        } else if (c == ',' && !inQuotes) {
            return std::nullopt;
        } else {
            qsizetype end = i + 1;
            while (end < raw.size() && raw[end] != '\\' && raw[end] != '"' && raw[end] != ',')
                ++end;
            value += QString::fromUtf8(raw.sliced(i, end - i));
            i = end;
        }
    }
    while (!quoted && value.size() > kept && (value.back() == u' ' || value.back() == u'\t'))
        value.chop(1);
    return value;
}

// QSettings writes values of other types than text in forms that start with
// "@" (read here as no text), and a text that starts with "@" with "@@".
constexpr QLatin1StringView kTypedForms[] = {
    QLatin1StringView("@ByteArray("), QLatin1StringView("@String("), QLatin1StringView("@Variant("),
    QLatin1StringView("@DateTime("),  QLatin1StringView("@Rect("),   QLatin1StringView("@Size("),
    QLatin1StringView("@Point("),     QLatin1StringView("@Invalid("),
};

QString textOf(const QString& value)
{
    if (value.startsWith(QLatin1StringView("@@")))
        return value.sliced(1);
    const bool typed = value.endsWith(u')') && std::any_of(std::begin(kTypedForms), std::end(kTypedForms),
                                                            [&](QLatin1StringView form) { return value.startsWith(form); });
    return typed ? QString() : value;
}

// A value as QSettings writes it: in UTF-8, control characters, quotes and
// backslashes escaped, in quotes when it holds ";", "," or "=" or starts or
// ends with a blank.
QByteArray escapedValue(const QString& value)
{
    QByteArray bytes;
    QString plain; // written as UTF-8 in one piece, so no pair of surrogates is split
    bool quotes = false;
    bool escapeHexDigit = false; // a hex digit after \0 or \xNN would join it
    const auto escaped = [&](const QByteArray& escape) {
        bytes += plain.toUtf8() + '\\' + escape;
        plain.clear();
    };
    for (const QChar character : value) {
        const char16_t code = character.unicode();
        quotes = quotes || code == u';' || code == u',' || code == u'=';
        const bool hexDigit = code < 0x80 && digitValue(char(code), 16) >= 0;
        const bool followsNumber = escapeHexDigit;
        escapeHexDigit = false;
        if (const Escape* escape = escapeFor(code)) {
            escaped(QByteArray(1, escape->letter));
        } else if (code == 0) {
            escaped("0");
            escapeHexDigit = true;
        } else if (code <= 0x1F || (followsNumber && hexDigit)) {
            escaped('x' + QByteArray::number(code, 16));
            escapeHexDigit = true;
        } else {
            plain += character;
        }
    }
    bytes += plain.toUtf8();
    if (value.startsWith(u'@'))
        bytes.prepend('@');
    if (quotes || bytes.startsWith(' ') || bytes.endsWith(' '))
        bytes = '"' + bytes + '"';
    return bytes;
}

// A section or key name as QSettings writes it: letters, digits, "_", "-"
// and "." as they are, "/" as "\\", every other character as %XX or %UXXXX.
QByteArray escapedName(const QString& name)
{
    QByteArray bytes;
    for (const QChar character : name) {
        const char16_t code = character.unicode();
        if (code == u'/')
            bytes += '\\';
        else if (code < 0x80 && (character.isLetterOrNumber() || code == u'_' || code == u'-' || code == u'.'))
            bytes += char(code);
        else if (code <= 0xFF)
            bytes += '%' + QByteArray::number(code, 16).toUpper().rightJustified(2, '0');
        else
            bytes += "%U" + QByteArray::number(code, 16).toUpper().rightJustified(4, '0');
    }
    return bytes;
}

// The text's own line end, "\n" when it has none.
QByteArray lineEndOf(QByteArrayView text)
{
    const qsizetype at = std::find_if(text.begin(), text.end(), isLineEnd) - text.begin();
    if (at == text.size() || text[at] == '\n')
        return "\n";
    return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
}

// `ours` (our section with our line) before the last line of the text, for
// a text whose last line runs on to its end (a quote never closed) and would
// swallow whatever came after it. That line's section is opened again after
// ours, so that the line stays in it.
QByteArray beforeTheLastLine(QByteArrayView text, const QByteArray& ours, const QByteArray& eol)
{
    const QList<Line> lines = linesOf(text);
    if (lines.isEmpty())
        return {};
    const Line& last = lines.back();
    QByteArray again;
    if (!isHeader(text, last)) {
        const auto header = std::find_if(lines.rbegin(), lines.rend(), [&](const Line& line) { return isHeader(text, line); });
        again = (header == lines.rend() ? QByteArray("[General]")
                                        : text.sliced(header->start, header->end - header->start).toByteArray()) +
                eol;
    }
    return text.first(last.start).toByteArray() + ours + again + text.sliced(last.start).toByteArray();
}

} // namespace

// Stateless: a character cut off at the end is an error too, not the start of
// one that a next chunk would finish.
bool IsUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = utf8.decode(bytes);
    return !utf8.hasError();
}

bool HasUnreadableLine(QByteArrayView bytes)
{
    const QList<Line> lines = linesOf(bytes);
    return std::any_of(lines.begin(), lines.end(), [bytes](const Line& line) {
        if (isHeader(bytes, line))
            return bytes.sliced(line.start, line.end - line.start).indexOf(']') < 0;
        return line.equals < 0 && bytes[line.start] != '#';
    });
}

std::optional<QString> IniValue(QByteArrayView text, const QString& section, const QString& key)
{
    const Found found = find(text, section, key);
    if (!found.line)
        return std::nullopt;
    const Span span = valueOf(text, *found.line);
    return textOf(unescapedValue(text.sliced(span.start, span.end - span.start)).value_or(QString()));
}

std::optional<QByteArray> WithIniValue(QByteArrayView text, const QString& section, const QString& key,
                                       const QString& value)
{
    const QByteArray escaped = escapedValue(value);
    const Found found = find(text, section, key);
    const auto readsBack = [&](const QByteArray& edited) { return IniValue(edited, section, key) == value; };
    if (found.line) {
        const Span span = valueOf(text, *found.line);
        const QByteArray edited =
            text.first(span.start).toByteArray() + escaped + text.sliced(span.end).toByteArray();
        return readsBack(edited) ? std::optional(edited) : std::nullopt;
    }
    const QByteArray eol = lineEndOf(text);
    const QByteArray line = escapedName(key) + '=' + escaped;
    const QByteArray header = '[' + escapedName(section) + ']';
    QByteArray edited;
    if (found.lastOfSection) {
        const qsizetype at = fileLineEnd(text, *found.lastOfSection);
        edited = text.first(at).toByteArray() + eol + line + text.sliced(at).toByteArray();
    } else {
        edited = text.toByteArray();
        if (edited.size() > (text.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0) && !isLineEnd(edited.back()))
            edited += eol;
        // A blank line between the last section and ours.
        if (!linesOf(text).isEmpty())
            edited += eol;
        edited += header + eol + line + eol;
    }
    if (readsBack(edited))
        return edited;
    edited = beforeTheLastLine(text, header + eol + line + eol, eol);
    return readsBack(edited) ? std::optional(edited) : std::nullopt;
}

} // namespace tavrin
