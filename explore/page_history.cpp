/*
 * Keeps the visited pages in one vector with the current page's index; visiting cuts off the pages
 * after that index before appending, while back and forward only move the index.
 */
#include "explore/page_history.h"

namespace tavrin::explore {

void PageHistory::visit(PageRef page)
{
    if (current() == page)
        return;
    // Skipped on an empty list, where resizing to at_ + 1 would add a default page.
    if (!pages_.empty())
        pages_.resize(at_ + 1);
    pages_.push_back(page);
    at_ = pages_.size() - 1;
}

std::optional<PageRef> PageHistory::current() const
{
    if (pages_.empty())
        return std::nullopt;
    return pages_[at_];
}

bool PageHistory::canGoBack() const
{
    return at_ > 0;
}

bool PageHistory::canGoForward() const
{
    return at_ + 1 < pages_.size();
}

std::optional<PageRef> PageHistory::back()
{
    if (canGoBack())
        --at_;
    return current();
}

std::optional<PageRef> PageHistory::forward()
{
    if (canGoForward())
        ++at_;
    return current();
}

} // namespace tavrin::explore
