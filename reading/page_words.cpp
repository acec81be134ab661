/*
 * Builds the three kinds of Words and turns a tree of them into English, putting each pattern's
 * parts, themselves rendered the same way, in place of its placeholders.
 */
#include "reading/page_words.h"

namespace tavrin::explore {

Words Words::name(std::string_view name)
{
    return {Kind::Name, std::string(name), {}};
}

Words Words::number(int number)
{
    return {Kind::Number, std::to_string(number), {}};
}

Words Words::pattern(std::string_view pattern, std::vector<Words> parts)
{
    return {Kind::Pattern, std::string(pattern), std::move(parts)};
}

std::string Words::english() const
{
    if (kind != Kind::Pattern)
        return text;
    std::string english;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' picks part (next char - '1'), so "%2" gives parts[1]; "%0", a non-digit or a
        // number past parts.size() gives an index outside parts, and the '%' is copied as text.
        const std::size_t part = i + 1 < text.size() && text[i] == '%' ? std::size_t(text[i + 1] - '1') : parts.size();
        if (part < parts.size()) {
            english += parts[part].english();
            ++i;
        } else {
            english += text[i];
        }
    }
    return english;
}

} // namespace tavrin::explore
