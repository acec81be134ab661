#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tavrin {

// The settings file as a person may have edited it, read the way QSettings
// reads an INI file: lines ending at CR, LF or both; ";" starting a comment
// at the start of a line or after a value; a quoted value or a backslash
// going on over the next line; [section] headers and key=value lines, names
// with %XX escapes. A UTF-8 byte order mark at the start is no part of it.
// The store reads its value from such a text and edits its own line in it,
// leaving every other byte as it was.

// Whether the bytes are UTF-8 throughout, a character cut off at the end
// counting as an error.
bool IsUtf8(QByteArrayView bytes);

// Whether some line is none of the kinds above: a header without its "]",
// or a line without "=" that is no "#" note. QSettings reports the same
// lines as format errors (and "#" notes too, though it reads past them).
bool HasUnreadableLine(QByteArrayView bytes);

// The value of `key` in `section`, as QSettings reads it (the last such line
// counts); nothing when there is no such line, and an empty value for a
// list of values.
std::optional<QString> IniValue(QByteArrayView text, const QString& section, const QString& key);

// The text with `key` in `section` set to `value`, spelled as QSettings
// spells them: the value of the line IniValue reads is replaced, or a line is
// added at the end of the section, or the section at the end of the text,
// with the text's own line ends. Where a quote never closed would swallow
// what is added at the end, the section goes before that last line instead,
// and the last line's section is opened again after it. Every other byte
// stays as it was. Nothing when the line would still not be read back.
std::optional<QByteArray> WithIniValue(QByteArrayView text, const QString& section, const QString& key,
                                       const QString& value);

} // namespace tavrin
