/*
 * Keeps settings in one INI file under a "Settings/" group, with each key and value scrambled by
 * shifting every character code by a fixed amount. ReadSetting and WriteSetting open a fresh store
 * on each call.
 */
#include "web/settings_store.h"

#include <QCoreApplication>

namespace tavrin {
namespace {

constexpr int kScrambleShift = 85;

QString shiftCodes(const QString& text, int shift)
{
    QString result;
    result.reserve(text.size());
    for (const QChar character : text) {
        const int code = character.unicode() + shift;
        // Characters above 0xFF, or whose shifted code leaves 0 to 0xFF, are dropped: 'A' (65)
        // becomes 150, while 0xFF vanishes, so unscrambling restores only text whose codes stayed
        // in range.
        if (character.unicode() <= 0xFF && code >= 0 && code <= 0xFF)
            result.append(QChar(code));
    }
    return result;
}

QString storedKey(const QString& key)
{
    return QStringLiteral("Settings/") + ScrambleText(key);
}

} // namespace

// The application name as organisation and no application part: QSettings
// then keeps the single file "<application name>.ini".
SettingsStore::SettingsStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::applicationName())
{
}

QString SettingsStore::read(const QString& key) const
{
    return UnscrambleText(settings_.value(storedKey(key)).toString());
}

void SettingsStore::write(const QString& key, const QString& value)
{
    settings_.setValue(storedKey(key), ScrambleText(value));
    // Writing at once lets the next store, opened by ReadSetting, see the value.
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
