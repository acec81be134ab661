#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tavrin {

// The per-user store of the program's settings: one INI file named after the
// executable's base name (the application name) in the user's configuration
// folder, section "Settings". Key names and values are written scrambled, so
// the file never holds either in plain text.
//
// The file is the user's: a write changes only the value of its own line
// (or adds the line, or the section) and leaves every other byte as it was,
// comments, other keys and sections, spacing, byte order mark and line ends
// alike, and the whole text is written at once (WriteWholeFile). A settings
// file that is a link is read and edited through it. A file that cannot be
// the store's (not UTF-8 text, a line QSettings can make nothing of, or over
// a megabyte) is moved aside whole, and the store starts afresh in its place.
// Anything but a file in its place (a folder, a FIFO, a socket, a device) is
// never opened for long or waited on: the store is then not used.
class SettingsStore {
public:
    // The store of the running program (QCoreApplication::applicationName())
    // in SettingsFolder().
    SettingsStore();

    // The plain value under the plain key; empty when the key is absent or
    // the store is not usable.
    QString read(const QString& key) const;
    // On disk when this returns true. False when nothing was written: the
    // store is not usable, or the write failed (a full disk, a read-only or
    // another user's file), and then the file is as it was.
    bool write(const QString& key, const QString& value);

    // Where the store is kept.
    QString fileName() const;

private:
    QString fileName_;
    QByteArray text_;
    // False when something other than a file is in the file's place, or a
    // file that cannot be read, or a damaged file that cannot be moved
    // aside: it reads as empty and is left exactly as it is.
    bool usable_;
};

// The user's configuration folder, where the store lives.
QString SettingsFolder();
// Puts the store in `folder` for a test; no folder puts it back.
void SetSettingsFolderForTesting(std::optional<QString> folder);

// Renames a damaged file to "<fileName>.damaged-yyyyMMdd-HHmmss" of `when`,
// or, when that name is taken, the first free one of "...-2", "...-3" ...;
// an earlier file is never replaced. Returns the new name, or an empty
// string when the file could not be moved (it is then left as it was).
QString MoveAsideDamaged(const QString& fileName, const QDateTime& when);

// The running program's store, for one plain key.
QString ReadSetting(const QString& key);
bool WriteSetting(const QString& key, const QString& value);

// Shift every character's single-byte (Latin-1) code up or down by 85.
// Characters whose shifted code would leave 0..255, and characters that have
// no single-byte code at all, are left out; the rest keep their order.
QString ScrambleText(const QString& plain);
QString UnscrambleText(const QString& scrambled);

} // namespace tavrin
