#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace tavrin {

// The settings file as a person may have edited it: text lines, each blank,
// a comment (";" or "#"), a [section] or key=value, as QSettings reads them.

// Whether the bytes are UTF-8 throughout, a character cut off at the end
// counting as an error.
bool IsUtf8(QByteArrayView bytes);

// Whether some line is none of the kinds above. QSettings reads a quoted
// value or a trailing backslash on over the next line, so it has the last
// word on such a file.
bool HasUnreadableLine(QByteArrayView bytes);

// QSettings writes back sections and keys only. The file it wrote
// (`written`) with the comment lines of the file as it was (`before`) put
// back, each run of them before the line it stood before, those whose line
// is gone at the end; none when `before` had no comments.
std::optional<QByteArray> WithCommentsOf(QByteArrayView before, const QByteArray& written);

} // namespace tavrin
