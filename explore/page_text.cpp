/*
 * Turns a page into document blocks: its title, one attribute per field with its caption, then a
 * subheading and a paragraph for each text. The blocks are then handed to PlainText, which gives
 * the copied reading's layout.
 */
#include "explore/page_text.h"

#include "explore/engine_text.h"
#include "keep/plain_text.h"

namespace tavrin::explore {
namespace {

using Kind = DocumentBlock::Kind;

QString fieldValue(const PageField& field)
{
    // A field without links gives its plain value; one with links is joined from their texts, for
    // example "A, B".
    if (field.links.empty())
        return EngineWords(field.value);
    QStringList links;
    for (const PageLink& link : field.links)
        links.append(EngineWords(link.text));
    return links.join(QStringLiteral(", "));
}

} // namespace

QString PagePlainText(const Page& page)
{
    std::vector<DocumentBlock> blocks;
    blocks.push_back({Kind::Title, EngineWords(page.title)});
    for (const PageField& field : page.fields)
        blocks.push_back({Kind::Attribute, fieldValue(field), EngineCaption(field.caption)});
    for (const PageText& text : page.texts) {
        blocks.push_back({Kind::Subheading, EngineCaption(text.heading)});
        blocks.push_back({Kind::Paragraph, EngineText(text.body)});
    }
    return PlainText(blocks);
}

} // namespace tavrin::explore
