#pragma once

#include "reading/explore_pages.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace tavrin::explore {

// The pages visited, as a browser keeps them: Back and Forward walk the
// list; visiting a page from the middle of it forgets the pages ahead.
class PageHistory {
public:
    // Makes `page` the current page. The current page again adds nothing.
    void visit(PageRef page);

    std::optional<PageRef> current() const;
    bool canGoBack() const;
    bool canGoForward() const;

    // Steps back or forward and returns the page there; the current page
    // when there is nowhere to step.
    std::optional<PageRef> back();
    std::optional<PageRef> forward();

private:
    std::vector<PageRef> pages_;
    std::size_t at_ = 0; // the current page's place in pages_
};

} // namespace tavrin::explore
