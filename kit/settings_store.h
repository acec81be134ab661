#pragma once

#include <QDateTime>
#include <QSettings>
#include <QString>

namespace tavrin {

// The per-user store of the program's settings: one INI file named after the
// executable's base name (the application name) in the user's configuration
// folder, section "Settings". Key names and values are written scrambled, so
// the file never holds either in plain text.
//
// Every file QSettings can read is the store's, with its other sections and
// keys, and the comment lines (";" or "#") a person added: each write puts
// them back before the line they stood before. A file it cannot read at all
// (not UTF-8 text, or lines QSettings can make nothing of) is moved aside
// whole, and the store starts afresh in its place.
//
// The file lives where QSettings keeps IniFormat/UserScope files; tests move
// it with QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir).
class SettingsStore {
public:
    // The store of the running program (QCoreApplication::applicationName()).
    SettingsStore();

    // The plain value under the plain key; empty when the key is absent or
    // the store is not usable.
    QString read(const QString& key) const;
    // On disk when this returns; nothing is written to a store that is not
    // usable.
    void write(const QString& key, const QString& value);

    // Where the store is kept.
    QString fileName() const;

private:
    QSettings settings_;
    // False when something other than a file is in the file's place (a
    // folder, a device), or a file that cannot be read, or a damaged file
    // that cannot be moved aside: it reads as empty and is left exactly as it
    // is rather than written over.
    bool usable_;
};

// Renames a damaged file to "<fileName>.damaged-yyyyMMdd-HHmmss" of `when`,
// or, when that name is taken, the first free one of "...-2", "...-3" ...;
// an earlier file is never replaced. Returns the new name, or an empty
// string when the file could not be moved (it is then left as it was).
QString MoveAsideDamaged(const QString& fileName, const QDateTime& when);

// The running program's store, for one plain key.
QString ReadSetting(const QString& key);
void WriteSetting(const QString& key, const QString& value);

// Shift every character's single-byte (Latin-1) code up or down by 85.
// Characters whose shifted code would leave 0..255, and characters that have
// no single-byte code at all, are left out; the rest keep their order.
QString ScrambleText(const QString& plain);
QString UnscrambleText(const QString& scrambled);

} // namespace tavrin
