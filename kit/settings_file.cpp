#include "kit/settings_file.h"

#include <QHash>
#include <QList>
#include <QStringDecoder>

#include <algorithm>

namespace tavrin {
namespace {

// The file's lines, each trimmed, as QSettings reads them: a line ends at CR
// or LF alike, and a UTF-8 byte order mark at the start is no part of them.
QList<QByteArrayView> trimmedLines(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i == bytes.size() || bytes[i] == '\n' || bytes[i] == '\r') {
            lines.append(bytes.sliced(start, i - start).trimmed());
            start = i + 1;
        }
    }
    return lines;
}

bool isHeader(QByteArrayView line)
{
    return line.startsWith('[') && line.contains(']');
}

// A line QSettings skips when it reads and leaves out when it writes. To
// QSettings a "#" line that holds "=" is a key, and one with a quote or a
// backslash may run on into the next line: put back, it could swallow a key.
bool isComment(QByteArrayView line)
{
    if (line.startsWith(';'))
        return true;
    return line.startsWith('#') && !line.contains('=') && !line.contains('"') && !line.contains('\\');
}

// A line that is not blank, a comment, a [section] or key=value.
bool isUnreadable(QByteArrayView line)
{
    return !line.isEmpty() && !line.startsWith(';') && !line.startsWith('#') && !isHeader(line) && !line.contains('=');
}

// What names a line once QSettings has written the file again: a section by
// its name, a key by its section and its name. Empty for the end of the file.
class Anchors {
public:
    QByteArray of(QByteArrayView line)
    {
        if (isHeader(line)) {
            QByteArrayView name = line.sliced(1, line.indexOf(']') - 1).trimmed();
            // QSettings writes the keys of no section under [General].
            section_ = name.compare("general", Qt::CaseInsensitive) == 0 ? QByteArray() : name.toByteArray();
            return '[' + section_ + ']';
        }
        const qsizetype equals = line.indexOf('=');
        return section_ + '\n' + (equals < 0 ? line : line.first(equals).trimmed()).toByteArray();
    }

private:
    QByteArray section_;
};

// The comment lines of a file, each run of them under the anchor of the line
// that followed it.
struct Comments {
    QHash<QByteArray, QByteArray> byAnchor;
    QList<QByteArray> anchors; // in the order of the file
};

Comments commentsOf(QByteArrayView bytes)
{
    Comments comments;
    Anchors anchors;
    QByteArray run;
    const auto endRun = [&](const QByteArray& anchor) {
        if (run.isEmpty())
            return;
        if (!comments.byAnchor.contains(anchor))
            comments.anchors.append(anchor);
        comments.byAnchor[anchor] += run;
        run.clear();
    };
    for (const QByteArrayView line : trimmedLines(bytes)) {
        if (isComment(line))
            run += line.toByteArray() + '\n';
        else if (!line.isEmpty())
            endRun(anchors.of(line));
    }
    endRun({});
    return comments;
}

// The file QSettings wrote, with each run of comments before the line it
// stood before; runs whose line is gone go at the end, in their order.
QByteArray withComments(const QByteArray& written, Comments comments)
{
    const QByteArray eol = written.contains("\r\n") ? "\r\n" : "\n";
    const auto runOf = [&](const QByteArray& anchor) {
        QByteArray run = comments.byAnchor.take(anchor);
        run.replace('\n', eol);
        return run;
    };
    QByteArray result;
    Anchors anchors;
    const QList<QByteArray> lines = written.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArrayView line = QByteArrayView(lines[i]).trimmed();
        if (!line.isEmpty())
            result += runOf(anchors.of(line));
        result += lines[i];
        if (i + 1 < lines.size())
            result += '\n';
    }
    for (const QByteArray& anchor : comments.anchors)
        result += runOf(anchor);
    return result;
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
    const QList<QByteArrayView> lines = trimmedLines(bytes);
    return std::any_of(lines.begin(), lines.end(), isUnreadable);
}

std::optional<QByteArray> WithCommentsOf(QByteArrayView before, const QByteArray& written)
{
    Comments comments = commentsOf(before);
    if (comments.anchors.isEmpty())
        return std::nullopt;
    return withComments(written, std::move(comments));
}

} // namespace tavrin
