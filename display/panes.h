#pragma once

#include <QRect>
#include <QString>

#include <string_view>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace tavrin {

// A read-only description box at `twips`: wraps at its width, always shows
// its vertical scroll bar, lets the user scroll, place the caret and select,
// never edit.
QPlainTextEdit* AddDescriptionBox(QWidget* parent, const QString& objectName, const QRect& twips);

// Names a description box for a screen reader after what it holds, its
// text area and scroll bar too.
void NameDescriptionBox(QPlainTextEdit* box, const QString& name);

// A fixed paragraph at `twips`: centred, wrapped, cut off at its bottom edge,
// not selectable.
QLabel* AddParagraphLabel(QWidget* parent, const QString& objectName, const QRect& twips);

// A frame of 1245 x 1185 twips at (`left`, `top`) that shows one card picture.
QLabel* AddPictureFrame(QWidget* parent, const QString& objectName, int left, int top);

// The engine writes its texts with CR LF line breaks; Qt wants LF.
QString DisplayText(const QString& text);

// A short value of a reading (a name, an attribute, a caption of the
// diagram) in the reader's language, as the window shows it.
QString ReadingValue(std::string_view value);

} // namespace tavrin
