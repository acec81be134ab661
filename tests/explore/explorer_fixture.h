#pragma once

// An explorer window of its own for each test, shown and active on the
// offscreen platform, and what a test reads of it: the page on show, its
// labels and links, the index's entries.
#include "explore/explorer_window.h"
#include "explore/hexagram_figure.h"
#include "explore/page_index.h"
#include "explore/page_link_widget.h"
#include "reading/explore_pages.h"
#include "tests/support/print_qstring.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tavrin::explore {

inline QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A text of the pages as it reads in English, with no translation loaded.
inline QString Q(const Words& words)
{
    return Q(words.english());
}

inline std::string KindName(PageKind kind)
{
    static const char* const kNames[] = {"Sphere", "Path", "Archangel", "Hexagram"};
    return kNames[static_cast<int>(kind)];
}

inline void PrintTo(const PageRef& page, std::ostream* out)
{
    *out << KindName(page.kind) << ' ' << page.key;
}

class ExplorerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<ExplorerWindow>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void open(PageRef page)
    {
        window->showPage(page);
        settle();
    }

    // Lets the layouts and the views removed by the last step settle.
    void settle() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    template <typename T = QWidget>
    T* child(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    // The view of the page on show: what the scroll area holds.
    QWidget* view() const { return child<QScrollArea>("scrPage")->widget(); }

    // A labelled element of the page on show, by its name and index.
    template <typename T = QLabel>
    T* element(const char* name, int index = -1) const
    {
        for (T* found : view()->findChildren<T*>(QString::fromLatin1(name))) {
            const QVariant at = found->property("index");
            if (index < 0 ? !at.isValid() : at.isValid() && at.toInt() == index)
                return found;
        }
        return nullptr;
    }

    QString title() const { return element("lblPageTitle")->text(); }

    // The links of the page on show, in the order they stand.
    QList<PageLinkWidget*> links() const { return view()->findChildren<PageLinkWidget*>(); }

    PageIndex* index() const { return child<PageIndex>("tvwIndex"); }

    // The index's entry that reads `text`, if it has one.
    QTreeWidgetItem* entry(const QString& text) const
    {
        const auto found = index()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }

    // The entries the index shows, in order.
    QStringList shownEntries() const
    {
        QStringList shown;
        for (int k = 0; k < index()->topLevelItemCount(); ++k) {
            const QTreeWidgetItem* heading = index()->topLevelItem(k);
            for (int i = 0; i < heading->childCount(); ++i) {
                if (!heading->isHidden() && !heading->child(i)->isHidden())
                    shown.append(heading->child(i)->text(0));
            }
        }
        return shown;
    }

    // Types `query` into the search box key by key, accented letters too
    // (QTest::keyClicks knows only ASCII).
    void search(const QString& query)
    {
        auto* box = child<QLineEdit>("txtSearch");
        box->setFocus();
        box->clear();
        for (const QChar c : query) {
            const auto key = c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, box, key, QString(c), Qt::NoModifier);
        }
    }

    std::unique_ptr<ExplorerWindow> window;
};

} // namespace tavrin::explore
