// What a screen reader is given for a text that shows line breaks.
#include "kit/spoken_text.h"
#include "tests/support/print_qstring.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

// One row: the text as it is shown, and what SpokenText must turn it into.
struct SpokenCase {
    const char* shown;
    const char* spoken;
};

// The rows cover a lone CR, CRLF, a doubled CRLF, a tab with other C0 codes and DEL, and a newline
// between spaces, where the spaces stay and give two. They also cover runs at both ends, which are
// dropped rather than turned into spaces, doubled ordinary spaces, which are kept, and empty
// input.
const SpokenCase kSpoken[] = {
    {"There maybe an update to this software available\rDo you want to check for an update?",
     "There maybe an update to this software available Do you want to check for an update?"},
    {"one\r\ntwo", "one two"},
    {"end.\r\n\r\nNext paragraph", "end. Next paragraph"},
    {"a\tb\x01" "c\x7f" "d", "a b c d"},
    {"word \n word", "word  word"},
    {"\r\nleading and trailing\n", "leading and trailing"},
    {"Please Enter  Your Name !", "Please Enter  Your Name !"},
    {"", ""},
};

TEST(SpokenText, ReadsEachRunOfControlCharactersAsOneSpace)
{
    for (const SpokenCase& row : kSpoken) {
        const QString spoken = SpokenText(QString::fromLatin1(row.shown));
        EXPECT_EQ(spoken, QString::fromLatin1(row.spoken)) << row.shown;
        // Whatever the input, the result must hold no control character.
        EXPECT_FALSE(HasControlCharacter(spoken)) << row.shown;
    }
}

TEST(SpokenText, KnowsAControlCharacterWhereverItStands)
{
    // The C1 codes 0x85 and 0x9f are included, so HasControlCharacter must look beyond the ASCII
    // range.
    for (const QChar control : {QChar(0x0d), QChar(0x0a), QChar(0x09), QChar(0x00), QChar(0x1f), QChar(0x7f),
                                QChar(0x85), QChar(0x9f)}) {
        EXPECT_TRUE(HasControlCharacter(QStringLiteral("a") + control + QStringLiteral("b"))) << int(control.unicode());
        EXPECT_TRUE(HasControlCharacter(QString(control))) << int(control.unicode());
    }
    // 'é' lies outside ASCII but is not a control character.
    for (const char* clean : {"", "plain text", "Hé, Daat!", " spaced  out "})
        EXPECT_FALSE(HasControlCharacter(QString::fromUtf8(clean))) << clean;
}

} // namespace
} // namespace tavrin
