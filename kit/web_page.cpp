#include "kit/web_page.h"

#include "build_facts.h"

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

constexpr std::array<PageRow, 5> kPages = {{
    {Page::Help, "help-web-page", "the online help"},
    {Page::Home, "home-page", "our web site"},
    {Page::Download, "download-web-page", "the download page"},
    {Page::Donate, "donate", "the donation page"},
    {Page::FullyBranded, "fully-branded", "the offer of this software fully branded"},
}};

const PageRow& rowOf(Page page)
{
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
    return QString::fromLatin1(rowOf(page).description);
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
