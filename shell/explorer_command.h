#pragma once

#include "kit/explore_menu.h"
#include "reading/explore_pages.h"

#include <QObject>

#include <memory>

namespace tavrin {

namespace explore {
class ExplorerWindow;
}

// The one explorer of a run. It is made when it is first asked for, so that
// nothing of it is built on the way to the entry form, and kept until the
// end, beside the entry form or a reading; Back leaves it open, and ending
// the program closes it with every other window.
class ExplorerCommand : public QObject {
    Q_OBJECT
public:
    explicit ExplorerCommand(QObject* parent);
    ~ExplorerCommand() override;

    // The explorer brought forward on the index asked for.
    void openIndex(ExploreIndex index);

    // The explorer brought forward on `page`.
    void openPage(explore::PageRef page);

private:
    explore::ExplorerWindow& window();

    std::unique_ptr<explore::ExplorerWindow> window_;
};

} // namespace tavrin
