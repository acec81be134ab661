#pragma once

class QDialog;
class QWidget;

namespace tavrin {

// Opens the About box, modal over `parent`, and returns at once; the box
// deletes itself when it is closed.
QDialog* ShowAboutBox(QWidget* parent);

} // namespace tavrin
