#include "web/web_page.h"

#include <QDesktopServices>
#include <QUrl>

namespace tavrin {
namespace {

std::function<void(const QString&)>& opener()
{
    static std::function<void(const QString&)> current;
    return current;
}

} // namespace

QString PageAddress(const QString& pageKey)
{
    return QStringLiteral(TAVRIN_BASE_URL "ssd.php?page=") + pageKey;
}

void OpenWebPage(const QString& pageKey)
{
    const QString address = PageAddress(pageKey);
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
