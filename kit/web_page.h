#pragma once

#include <QString>

#include <functional>

namespace tavrin {

// The publisher's pages the program links to; no other page is opened.
enum class Page { Help, Home, Download, Donate, FullyBranded };

// The page's key on the publisher's site, for example "home-page".
QString PageKey(Page page);

// The address of a page: the program's base address, "ssd.php?page=" and the key.
QString PageAddress(Page page);

// What a page is, in words a screen reader says of a link to it.
QString PageDescription(Page page);

// Hands the page's address, unchanged, to the desktop's default browser and
// returns at once; whether a browser opened is not examined.
void OpenWebPage(Page page);

// Replaces the browser (tests record the addresses); empty restores it.
void SetPageOpener(std::function<void(const QString& address)> opener);

} // namespace tavrin
