#include "kit/settings_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace tavrin {
namespace {

constexpr int kScrambleShift = 85;

QString shiftCodes(const QString& text, int shift)
{
    QString result;
    result.reserve(text.size());
    for (const QChar character : text) {
        const int code = character.unicode() + shift;
        if (character.unicode() <= 0xFF && code >= 0 && code <= 0xFF)
            result.append(QChar(code));
    }
    return result;
}

QString storedKey(const QString& key)
{
    return QStringLiteral("Settings/") + ScrambleText(key);
}

std::optional<QByteArray> fileBytes(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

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

// Stateless: a character cut off at the end is an error too, not the start of
// one that a next chunk would finish.
bool isUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = utf8.decode(bytes);
    return !utf8.hasError();
}

// QSettings reads such a file only in part and would write back only that
// part: binary data (its bytes come back as U+FFFD) or lines it can make
// nothing of. The line check is simpler than QSettings' own reading, where a
// quoted value or a trailing backslash goes on over the next line, so
// QSettings has the last word on a line the check finds. "#" comments, and a
// UTF-8 byte order mark, which Qt 6.4 reports as format errors though it
// reads on past them, never come to that.
bool isDamaged(QByteArrayView bytes, QSettings& settings)
{
    if (!isUtf8(bytes))
        return true;
    const QList<QByteArrayView> lines = trimmedLines(bytes);
    if (std::none_of(lines.begin(), lines.end(), isUnreadable))
        return false;
    // QSettings reads a section only when something in it is asked for.
    [[maybe_unused]] const QStringList keys = settings.allKeys();
    return settings.status() == QSettings::FormatError;
}

// A missing file is usable: the first write makes it. A damaged file is moved
// aside and the store starts afresh in its place; anything else that cannot be
// read is left as it is, and then the store is not used at all.
bool prepareStore(QSettings& settings)
{
    const QString fileName = settings.fileName();
    const QFileInfo info(fileName);
    if (!info.exists())
        return true;
    if (!info.isFile())
        return false;
    const std::optional<QByteArray> bytes = fileBytes(fileName);
    if (!bytes)
        return false;
    if (!isDamaged(*bytes, settings))
        return true;
    if (MoveAsideDamaged(fileName, QDateTime::currentDateTime()).isEmpty())
        return false;
    // Forget what was read of the damaged file: the store is empty now.
    settings.sync();
    return true;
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

// QSettings writes back sections and keys only; the comments of the file as
// it was before the write go back in.
void restoreComments(const QString& fileName, const std::optional<QByteArray>& before)
{
    if (!before)
        return;
    Comments comments = commentsOf(*before);
    if (comments.anchors.isEmpty())
        return;
    const std::optional<QByteArray> written = fileBytes(fileName);
    // Unchanged: QSettings could not write, and the comments are still there.
    if (!written || *written == *before)
        return;
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(withComments(*written, std::move(comments))) >= 0)
        file.commit();
}

} // namespace

// The application name as organisation and no application part: QSettings
// then keeps the single file "<application name>.ini".
SettingsStore::SettingsStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::applicationName())
    , usable_(prepareStore(settings_))
{
}

QString SettingsStore::read(const QString& key) const
{
    if (!usable_)
        return {};
    return UnscrambleText(settings_.value(storedKey(key)).toString());
}

void SettingsStore::write(const QString& key, const QString& value)
{
    if (!usable_)
        return;
    const std::optional<QByteArray> before = fileBytes(fileName());
    settings_.setValue(storedKey(key), ScrambleText(value));
    settings_.sync();
    restoreComments(fileName(), before);
}

QString SettingsStore::fileName() const
{
    return settings_.fileName();
}

QString MoveAsideDamaged(const QString& fileName, const QDateTime& when)
{
    const QString stamped = fileName + QStringLiteral(".damaged-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int copy = 1;; ++copy) {
        const QString name = copy == 1 ? stamped : stamped + u'-' + QString::number(copy);
        if (QFile::rename(fileName, name))
            return name;
        // QFile::rename never replaces a file: only a taken name is worth
        // another try.
        const QFileInfo taken(name);
        if (!taken.exists() && !taken.isSymLink())
            return {};
    }
}

QString ReadSetting(const QString& key)
{
    return SettingsStore().read(key);
}

void WriteSetting(const QString& key, const QString& value)
{
    SettingsStore().write(key, value);
}

QString ScrambleText(const QString& plain)
{
    return shiftCodes(plain, kScrambleShift);
}

QString UnscrambleText(const QString& scrambled)
{
    return shiftCodes(scrambled, -kScrambleShift);
}

} // namespace tavrin
