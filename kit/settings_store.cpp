#include "kit/settings_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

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

// UTF-8 lines that are each blank, a section header or "key=value": what
// QSettings reads whole and writes back with every value. It drops any other
// line (text, comments, binary data) when it rewrites a file.
bool isSettingsText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return false;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const QStringView trimmed = line.trimmed();
        const bool header = trimmed.startsWith(u'[') && trimmed.endsWith(u']');
        if (!trimmed.isEmpty() && !header && !trimmed.contains(u'='))
            return false;
    }
    return true;
}

// A missing file is usable: the first write makes it.
bool isUsableStore(const QString& fileName)
{
    QFile file(fileName);
    if (!file.exists())
        return true;
    return file.open(QIODevice::ReadOnly) && isSettingsText(file.readAll());
}

} // namespace

// The application name as organisation and no application part: QSettings
// then keeps the single file "<application name>.ini".
SettingsStore::SettingsStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::applicationName())
    , usable_(isUsableStore(settings_.fileName()))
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
    settings_.setValue(storedKey(key), ScrambleText(value));
    settings_.sync();
}

QString SettingsStore::fileName() const
{
    return settings_.fileName();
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
