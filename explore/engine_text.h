#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>

namespace tavrin::explore {

// A text of the engine's pages (UTF-8) as the window shows it.
inline QString EngineText(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A caption or heading of the engine's pages, which is the source text of
// its translation in the context "Explorer".
inline QString EngineCaption(const std::string& caption)
{
    return QCoreApplication::translate("Explorer", caption.c_str());
}

} // namespace tavrin::explore
