/*
 * Routes index and page requests to one explorer window, which is built on the first request and
 * then kept by the command.
 */
#include "shell/explorer_command.h"

#include "explore/explorer_window.h"

namespace tavrin {

ExplorerCommand::ExplorerCommand(QObject* parent)
    : QObject(parent)
{
}

ExplorerCommand::~ExplorerCommand() = default;

void ExplorerCommand::openIndex(ExploreIndex index)
{
    window().showIndex(index);
}

void ExplorerCommand::openPage(explore::PageRef page)
{
    window().showPage(page);
}

explore::ExplorerWindow& ExplorerCommand::window()
{
    // Only the first call builds the window; every later call reuses it.
    if (!window_)
        window_ = std::make_unique<explore::ExplorerWindow>();
    return *window_;
}

} // namespace tavrin
