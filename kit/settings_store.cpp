#include "kit/settings_store.h"

#include "kit/settings_file.h"
#include "kit/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrin {
namespace {

constexpr int kScrambleShift = 85;
const QString kSection = QStringLiteral("Settings");
// A settings file a person keeps is a few kilobytes; one larger than this
// is no settings file, and reading it whole would cost seconds and memory.
constexpr qint64 kMaxFileSize = 1024 * 1024;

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

std::optional<QString>& testFolder()
{
    static std::optional<QString> folder;
    return folder;
}

// What is found in the settings file's place.
struct Found {
    enum Kind { Absent, Text, TooLarge, Unusable } kind;
    QByteArray text;
};

// Up to `limit` bytes of the file; nothing when reading fails.
std::optional<QByteArray> readUpTo(int fd, qsizetype limit)
{
    QByteArray bytes(limit, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < limit) {
        const ssize_t got = ::read(fd, bytes.data() + size, limit - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        size += got;
    }
    bytes.truncate(size);
    return bytes;
}

// Opened without waiting (a FIFO would block an open for reading until a
// writer came) and read only when it is a file of a settings file's size.
Found look(const QString& fileName)
{
    const int fd = open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT ? Found::Absent : Found::Unusable, {}};
    Found found{Found::Unusable, {}};
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        if (status.st_size > kMaxFileSize)
            found.kind = Found::TooLarge;
        else if (const std::optional<QByteArray> bytes = readUpTo(fd, status.st_size))
            found = {Found::Text, *bytes};
    }
    close(fd);
    return found;
}

// QSettings could read such a file only in part: binary data (its bytes come
// back as U+FFFD) or lines it can make nothing of.
bool isDamaged(const Found& found)
{
    return found.kind == Found::TooLarge ||
           (found.kind == Found::Text && (!IsUtf8(found.text) || HasUnreadableLine(found.text)));
}

} // namespace

QString SettingsFolder()
{
    return testFolder().value_or(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

void SetSettingsFolderForTesting(std::optional<QString> folder)
{
    testFolder() = std::move(folder);
}

// A missing file is usable: the first write makes it. A damaged file is moved
// aside and the store starts afresh in its place; anything else that cannot
// be read is left as it is, and then the store is not used at all. A link is
// read through: its target is the store.
SettingsStore::SettingsStore()
    : fileName_(SettingsFolder() + u'/' + QCoreApplication::applicationName() + QStringLiteral(".ini"))
    , usable_(false)
{
    const QString target = WholeFileTarget(fileName_).fileName;
    Found found = look(target);
    if (isDamaged(found)) {
        if (MoveAsideDamaged(target, QDateTime::currentDateTime()).isEmpty())
            return;
        found = {Found::Absent, {}};
    }
    usable_ = found.kind != Found::Unusable;
    text_ = found.text;
}

QString SettingsStore::read(const QString& key) const
{
    return UnscrambleText(IniValue(text_, kSection, ScrambleText(key)).value_or(QString()));
}

bool SettingsStore::write(const QString& key, const QString& value)
{
    if (!usable_)
        return false;
    const std::optional<QByteArray> edited = WithIniValue(text_, kSection, ScrambleText(key), ScrambleText(value));
    if (!edited)
        return false;
    // As QSettings did: the configuration folder may not exist yet.
    QDir().mkpath(QFileInfo(fileName_).path());
    if (!WriteWholeFile(fileName_, *edited).problem.isEmpty())
        return false;
    text_ = *edited;
    return true;
}

QString SettingsStore::fileName() const
{
    return fileName_;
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

bool WriteSetting(const QString& key, const QString& value)
{
    return SettingsStore().write(key, value);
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
