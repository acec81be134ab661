#include "kit/end_application.h"

#include <QApplication>
#include <QWidget>

namespace tavrin {
namespace {

std::function<void()>& ender()
{
    static std::function<void()> current;
    return current;
}

} // namespace

void SetProcessEnder(std::function<void()> replacement)
{
    ender() = std::move(replacement);
}

void EndApplication()
{
    // Closing a window may itself end the program; the first call does it all.
    static bool ending = false;
    if (ending)
        return;
    ending = true;
    for (QWidget* window : QApplication::topLevelWidgets())
        window->close();
    if (ender())
        ender()();
    else
        QCoreApplication::exit(0);
    ending = false;
}

} // namespace tavrin
