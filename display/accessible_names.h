#pragma once

#include <QString>

class QLabel;

namespace tavrin {

// Has a screen reader read `label` as "caption: text", whatever text the
// label holds at the time of the last RefreshAccessibleName().
void ReadWithCaption(QLabel* label, const QString& caption);

// Has a screen reader read the picture `frame` as "caption card name", the
// card's name being the text of `cardName` at the last refresh.
void ReadWithCardName(QLabel* frame, const QString& caption, QLabel* cardName);

// Brings the accessible name of a label set up by one of the functions above
// in line with the texts it reads; other labels are left alone.
void RefreshAccessibleName(QLabel* label);

} // namespace tavrin
