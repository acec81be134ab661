/*
 * Maps each Page to its key and translatable description, builds a page's address from the build's
 * base address and that key, and opens it. Opening goes to a function held in one static when a
 * test has set one, otherwise to the desktop's browser.
 */
#include "kit/web_page.h"

#include "build_facts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include <array>

namespace tavrin {
namespace {

struct PageRow {
    Page page;
    const char* key;
    const char* description;
};

// Descriptions are only marked for translation here; PageDescription translates them in the same
// context when asked.
constexpr std::array<PageRow, 5> kPages = {{
    {Page::Help, "help-web-page", QT_TRANSLATE_NOOP("tavrin::WebPage", "the online help")},
    {Page::Home, "home-page", QT_TRANSLATE_NOOP("tavrin::WebPage", "our web site")},
    {Page::Download, "download-web-page", QT_TRANSLATE_NOOP("tavrin::WebPage", "the download page")},
    {Page::Donate, "donate", QT_TRANSLATE_NOOP("tavrin::WebPage", "the donation page")},
    {Page::FullyBranded, "fully-branded",
     QT_TRANSLATE_NOOP("tavrin::WebPage", "the offer of this software fully branded")},
}};

const PageRow& rowOf(Page page)
{
    // Indexes by the enum's value, so the rows of kPages must keep the enum's order:
    // Page::Download is 2 and must be the third row.
    return kPages[static_cast<std::size_t>(page)];
}

std::function<void(const QString&)>& opener()
{
    static std::function<void(const QString&)> current;
    return current;
}

} // namespace

QString PageKey(Page page)
{
    return QString::fromLatin1(rowOf(page).key);
}

QString PageAddress(Page page)
{
    return QStringLiteral(TAVRIN_BASE_URL "ssd.php?page=") + PageKey(page);
}

QString PageDescription(Page page)
{
    return QCoreApplication::translate("tavrin::WebPage", rowOf(page).description);
}

void OpenWebPage(Page page)
{
    const QString address = PageAddress(page);
    if (opener()) {
        opener()(address);
        return;
    }
    // TolerantMode keeps the address as it is: nothing is escaped or changed.
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void SetPageOpener(std::function<void(const QString&)> replacement)
{
    opener() = std::move(replacement);
}

} // namespace tavrin
