#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrin::explore {

// A text of a page in the pieces a window translates one by one: a name of
// the engine's tables (its translation's context is "tavrin::Reading"), a
// number, shown as it stands, or a pattern ("%1 %2", "%1 (%2)", context
// "Explorer") whose %1, %2 .. are the parts, each a Words of its own.
struct Words {
    enum class Kind { Name, Number, Pattern };
    Kind kind = Kind::Name;
    std::string text; // the name, the number's digits or the pattern
    std::vector<Words> parts;

    static Words name(std::string_view name);
    static Words number(int number);
    static Words pattern(std::string_view pattern, std::vector<Words> parts);

    // The text as it reads in English.
    std::string english() const;
    bool empty() const { return text.empty(); }
    friend bool operator==(const Words& words, std::string_view english) { return words.english() == english; }
};

} // namespace tavrin::explore
