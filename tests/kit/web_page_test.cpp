/*
 * Checks that OpenWebPage hands each Page to the installed page opener exactly once, as the
 * build's base URL followed by ssd.php?page= and that page's key.
 */
#include "kit/web_page.h"
#include "build_facts.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavrin {
namespace {

TEST(OpenWebPageTest, EveryPageOpensItsFixedAddressOnce)
{
    const QString base = QStringLiteral(TAVRIN_BASE_URL);
    // The address is built by plain concatenation, so the base must end in a slash.
    ASSERT_TRUE(base.endsWith(u'/'));
    const struct {
        Page page;
        const char* key;
    } cases[] = {
        {Page::Help, "help-web-page"},
        {Page::Home, "home-page"},
        {Page::Download, "download-web-page"},
        {Page::Donate, "donate"},
        {Page::FullyBranded, "fully-branded"},
    };
    for (const auto& row : cases) {
        std::vector<QString> opened;
        SetPageOpener([&](const QString& address) { opened.push_back(address); });
        OpenWebPage(row.page);
        EXPECT_EQ(opened, std::vector<QString>{base + "ssd.php?page=" + row.key});
    }
    // Clears the opener, so no later code calls a lambda whose captured vector has gone out of
    // scope.
    SetPageOpener({});
}

} // namespace
} // namespace tavrin
