#pragma once

#include <QString>

#include <functional>

namespace tavrin {

// The publisher's pages, by key.
namespace page {
inline constexpr auto kHelp = "help-web-page";
inline constexpr auto kHome = "home-page";
inline constexpr auto kDownload = "download-web-page";
inline constexpr auto kDonate = "donate";
inline constexpr auto kFullyBranded = "fully-branded";
} // namespace page

// The address of a page: the program's base address, "ssd.php?page=" and the key.
QString PageAddress(const QString& pageKey);

// Hands the page's address, unchanged, to the desktop's default browser and
// returns at once; whether a browser opened is not examined.
void OpenWebPage(const QString& pageKey);

// Replaces the browser (tests record the addresses); empty restores it.
void SetPageOpener(std::function<void(const QString& address)> opener);

} // namespace tavrin
