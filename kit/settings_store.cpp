#include "kit/settings_store.h"

#include "kit/settings_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

// QSettings reads such a file only in part and would write back only that
// part: binary data (its bytes come back as U+FFFD) or lines it can make
// nothing of. The line check is simpler than QSettings' own reading, where a
// quoted value or a trailing backslash goes on over the next line, so
// QSettings has the last word on a line the check finds. "#" comments, and a
// UTF-8 byte order mark, which Qt 6.4 reports as format errors though it
// reads on past them, never come to that.
bool isDamaged(QByteArrayView bytes, QSettings& settings)
{
    if (!IsUtf8(bytes))
        return true;
    if (!HasUnreadableLine(bytes))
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

// QSettings writes back sections and keys only; the comments of the file as
// it was before the write go back in.
void restoreComments(const QString& fileName, const std::optional<QByteArray>& before)
{
    if (!before)
        return;
    const std::optional<QByteArray> written = fileBytes(fileName);
    // Unchanged: QSettings could not write, and the comments are still there.
    if (!written || *written == *before)
        return;
    const std::optional<QByteArray> withComments = WithCommentsOf(*before, *written);
    if (!withComments)
        return;
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(*withComments) >= 0)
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
