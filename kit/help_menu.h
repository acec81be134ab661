#pragma once

#include <QString>

#include <functional>

class QMenuBar;

namespace tavrin {

// Gives a window's menu bar the program's menu font (Verdana bold, in the
// desktop's colours) and its spoken name.
void SetUpMenuBar(QMenuBar* bar);

// The names of the Help menu's two separators, which differ between windows.
struct HelpMenuSeparators {
    QString first;
    QString second;
};

// Adds to `bar` the Help menu both windows share (Online Help, Visit Us
// Online, Check for Software Update, About Software) and the Donate command
// beside it. `showAbout` answers About Software.
void AddHelpMenu(QMenuBar* bar, const HelpMenuSeparators& separators, std::function<void()> showAbout);

} // namespace tavrin
