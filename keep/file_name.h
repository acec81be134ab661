#pragma once

#include <QString>

namespace tavrin {

// The name a saved reading is proposed under: "Tavrin reading - ANNA -
// Aries.pdf", or without the name part when there is no name. Characters no
// common file system takes in a name (/ \ : * ? " < > | and control
// characters) become '_'; a name too long for the file systems people keep
// their documents on is cut, at a whole character, and ends in an ellipsis.
QString ReadingFileName(const QString& name, const QString& signName);

// The most bytes of UTF-8 a proposed file name holds: what an encrypted home
// folder (eCryptfs) takes, the tightest of the usual file systems; ext4, XFS,
// Btrfs and NTFS take 255.
inline constexpr qsizetype kMaxFileNameBytes = 143;

} // namespace tavrin
