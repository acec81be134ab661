/*
 * Checks that each page key, with the browser replaced by a recorder, opens exactly one address:
 * the base, "ssd.php?page=" and the key.
 */
#include "web/web_page.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavrin {
namespace {

TEST(OpenWebPageTest, EveryPageKeyOpensItsFixedAddressOnce)
{
    const QString base = QStringLiteral(TAVRIN_BASE_URL);
    // The base is joined straight to "ssd.php", so it must end in a slash.
    ASSERT_TRUE(base.endsWith(u'/'));
    const struct {
        const char* key;
        const char* page;
    } cases[] = {
        {page::kHelp, "help-web-page"},
        {page::kHome, "home-page"},
        {page::kDownload, "download-web-page"},
        {page::kDonate, "donate"},
        {page::kFullyBranded, "fully-branded"},
    };
    for (const auto& row : cases) {
        std::vector<QString> opened;
        SetPageOpener([&](const QString& address) { opened.push_back(address); });
        OpenWebPage(QString::fromLatin1(row.key));
        EXPECT_EQ(opened, std::vector<QString>{base + "ssd.php?page=" + row.page});
    }
    SetPageOpener({});
}

} // namespace
} // namespace tavrin
