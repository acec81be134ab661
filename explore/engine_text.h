#pragma once

#include "reading/page_words.h"
#include "reading/translatable.h"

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

// A value, title, link or index entry of the engine's pages, translated
// piece by piece: each name in the context of a reading's values, each
// pattern in the captions' context, and numbers as they stand.
inline QString EngineWords(const Words& words)
{
    switch (words.kind) {
    case Words::Kind::Name:
        return words.empty() ? QString() : QCoreApplication::translate(kReadingContext, words.text.c_str());
    case Words::Kind::Number:
        return EngineText(words.text);
    case Words::Kind::Pattern:
        break;
    }
    QString text = QCoreApplication::translate("Explorer", words.text.c_str());
    for (const Words& part : words.parts)
        text = text.arg(EngineWords(part));
    return text;
}

} // namespace tavrin::explore
