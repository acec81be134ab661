/*
 * Looks up compiled-in texts by key, lower-cases file names, and splits a text into
 * blank-line-separated paragraphs. Paragraphs walks the text line by line, dropping a trailing CR
 * so LF and CR LF input split alike.
 */
#include "reading/content_texts.h"

#include "content/embedded_texts.h"

#include <algorithm>
#include <cctype>

namespace tavrin {

std::string_view ContentText(std::string_view key)
{
    const auto& texts = content::EmbeddedTexts();
    // A linear search: the first entry with an equal key wins, and an unknown key gives an empty
    // view.
    const auto it = std::find_if(texts.begin(), texts.end(), [key](const auto& t) { return t.key == key; });
    return it == texts.end() ? std::string_view{} : it->text;
}

std::string TextFileName(std::string_view name)
{
    std::string file(name);
    std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return std::tolower(c); });
    return file;
}

std::vector<std::string> Paragraphs(std::string_view text)
{
    std::vector<std::string> blocks;
    std::string block;
    std::size_t start = 0;
    // The <= also visits the empty tail after a final newline; e.g. "a\n\nb" yields "a" and "b",
    // and several blank lines in a row give no empty paragraph.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty()) {
            if (!block.empty())
                blocks.push_back(std::move(block));
            block.clear();
        } else {
            if (!block.empty())
                block += "\r\n";
            block += line;
        }
        start = end + 1;
    }
    if (!block.empty())
        blocks.push_back(std::move(block));
    return blocks;
}

} // namespace tavrin
