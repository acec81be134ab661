#pragma once

class QWidget;

namespace tavrin {

// Shows the About box modally over `parent` and returns when it is closed.
void ShowAboutBox(QWidget* parent);

} // namespace tavrin
