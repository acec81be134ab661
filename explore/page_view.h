#pragma once

#include "reading/explore_pages.h"

#include <QWidget>

#include <functional>

class QGridLayout;
class QVBoxLayout;

namespace tavrin::explore {

// One page as the explorer shows it, on the program's dark panel: its title,
// the hexagram picture where it has one, its captioned fields (values as
// text, links as PageLinks) and its texts under their headings. Built once
// for its page; another page is another view.
class PageView : public QWidget {
    Q_OBJECT
public:
    PageView(const Page& page, QWidget* parent = nullptr);

    const Page& page() const { return page_; }

signals:
    // A link of the page was followed.
    void linkFollowed(tavrin::explore::PageRef target);

private:
    void addTitle(QVBoxLayout* column);
    void addFields(QVBoxLayout* column);
    void addField(QGridLayout* grid, int row, const PageField& field);
    QWidget* fieldValue(int row, const PageField& field);
    QWidget* fieldLinks(int row, const PageField& field);
    void addText(QVBoxLayout* column, int index, const PageText& text);

    Page page_;
};

} // namespace tavrin::explore
