/*
 * Holds the fixed tables behind a sign reading: the nine spheres a reading can show, one zodiacal
 * path per sign, the eighteen card numbers and one row per sign. They are joined into SignReading
 * records. ReadingFor builds all twelve once, resolving each row's sphere names to pointers into
 * kSpheres. It takes each path from the kPaths entry at the sign's index and reads the personality
 * text from a content file. Hexagram cards come from numbered content files and are cached on the
 * first call to HexagramCards. The description accessors of spheres and paths forward to
 * ReferenceTexts.
 */
#include "reading/sign_reading.h"

#include "reading/content_texts.h"
#include "reading/reference_texts.h"
#include "reading/translatable.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace tavrin {
namespace {

// The nine spheres a reading can show. Keter and Da'at appear only on the
// diagram. "Equilibirum" and "Micheal" are spelled as the program has always
// shown them.
const std::vector<SphereAttributes> kSpheres = {
    {2, TAVRIN_TR_NOOP("tavrin::Reading", "Chokmah"), TAVRIN_TR_NOOP("tavrin::Reading", "2nd"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Uranus"), TAVRIN_TR_NOOP("tavrin::Reading", "Raziel"), "",
     TAVRIN_TR_NOOP("tavrin::Reading", "Gray or Silver"), TAVRIN_TR_NOOP("tavrin::Reading", "Musk"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Wisdom, Revelation"), "", 1},
    {3, TAVRIN_TR_NOOP("tavrin::Reading", "Binah"), TAVRIN_TR_NOOP("tavrin::Reading", "3rd"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Saturn"), TAVRIN_TR_NOOP("tavrin::Reading", "Tzaphqiel"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Saturday"), TAVRIN_TR_NOOP("tavrin::Reading", "Black"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Pine or Juniper"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Understanding, Intelligence, Reason"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Lead"), 2},
    {4, TAVRIN_TR_NOOP("tavrin::Reading", "Chesed"), TAVRIN_TR_NOOP("tavrin::Reading", "4th"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Jupiter"), TAVRIN_TR_NOOP("tavrin::Reading", "Tzadqiel"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Thursday"), TAVRIN_TR_NOOP("tavrin::Reading", "Blue"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Oak"), TAVRIN_TR_NOOP("tavrin::Reading", "Love, Kindness, Mercy"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Tin"), 30},
    {5, TAVRIN_TR_NOOP("tavrin::Reading", "Gevurah"), TAVRIN_TR_NOOP("tavrin::Reading", "5th"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Mars"), TAVRIN_TR_NOOP("tavrin::Reading", "Kamael"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Tuesday"), TAVRIN_TR_NOOP("tavrin::Reading", "Red"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Cedar"), TAVRIN_TR_NOOP("tavrin::Reading", "Restraint, Justice"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Iron"), 29},
    {6, TAVRIN_TR_NOOP("tavrin::Reading", "Tiphereth"), TAVRIN_TR_NOOP("tavrin::Reading", "6th"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Sun"), TAVRIN_TR_NOOP("tavrin::Reading", "Raphael"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Sunday"), TAVRIN_TR_NOOP("tavrin::Reading", "Gold or Yellow"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Laurel"), TAVRIN_TR_NOOP("tavrin::Reading", "Beauty, Equilibirum"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Gold"), 61},
    {7, TAVRIN_TR_NOOP("tavrin::Reading", "Netzach"), TAVRIN_TR_NOOP("tavrin::Reading", "7th"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Venus"), TAVRIN_TR_NOOP("tavrin::Reading", "Haniel"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Friday"), TAVRIN_TR_NOOP("tavrin::Reading", "Green"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Myrtle"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Victory, Endurance, Prophecy, Eternity"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Copper"), 58},
    {8, TAVRIN_TR_NOOP("tavrin::Reading", "Hod"), TAVRIN_TR_NOOP("tavrin::Reading", "8th"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Mercury"), TAVRIN_TR_NOOP("tavrin::Reading", "Micheal"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Wednesday"), TAVRIN_TR_NOOP("tavrin::Reading", "Purple, Brown"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Hazelwood"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Splendour, Truthfulness, Communication"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Mercury/ Quicksilver"), 52},
    {9, TAVRIN_TR_NOOP("tavrin::Reading", "Yesod"), TAVRIN_TR_NOOP("tavrin::Reading", "9th"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Moon"), TAVRIN_TR_NOOP("tavrin::Reading", "Gabriel"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Monday"), TAVRIN_TR_NOOP("tavrin::Reading", "Gray or Silver"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Willow"), TAVRIN_TR_NOOP("tavrin::Reading", "Foundation, Passion, Truth"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Silver"), 51},
    {10, TAVRIN_TR_NOOP("tavrin::Reading", "Malkhuth"), TAVRIN_TR_NOOP("tavrin::Reading", "10th"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Earth"), TAVRIN_TR_NOOP("tavrin::Reading", "Sandalphon"), "", "", "",
     TAVRIN_TR_NOOP("tavrin::Reading", "Kingdom, Beginnings"), "", 57},
};

// One path per sign, in zodiac order. Capitals and full stops vary between
// rows and are shown as they stand.
const std::array<PathAttributes, 12> kPaths = {{
    {SunSign::Aries, 15, TAVRIN_TR_NOOP("tavrin::Reading", "Path Of He"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Heh, which means window"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Connecting path between Chokmah and Tiphereth"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Mars"), TAVRIN_TR_NOOP("tavrin::Reading", "Natural intelligence"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Light blue"), TAVRIN_TR_NOOP("tavrin::Reading", "Fire"),
     TAVRIN_TR_NOOP("tavrin::Reading", "The Emperor")},
    {SunSign::Taurus, 16, TAVRIN_TR_NOOP("tavrin::Reading", "Path Of Vau"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Vau, which means nail"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Connecting path between Chokmah and Chesed"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Venus"), TAVRIN_TR_NOOP("tavrin::Reading", "Triumphal intelligence"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Indigo"), TAVRIN_TR_NOOP("tavrin::Reading", "Earth"),
     TAVRIN_TR_NOOP("tavrin::Reading", "The Hierophant")},
    {SunSign::Gemini, 17, TAVRIN_TR_NOOP("tavrin::Reading", "Path Of Zaini"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Zain, which means sword or the male sex organ"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Connecting path between Binah and Tiphereth"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Mercury"), TAVRIN_TR_NOOP("tavrin::Reading", "Disposing intelligence"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Mauve"), TAVRIN_TR_NOOP("tavrin::Reading", "Air"),
     TAVRIN_TR_NOOP("tavrin::Reading", "The Lovers")},
    {SunSign::Cancer, 18, TAVRIN_TR_NOOP("tavrin::Reading", "Path Of Cheth"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Cheth, which means chariot"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Connecting path between Binah and Gevurah"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Moon"), TAVRIN_TR_NOOP("tavrin::Reading", "Influencing Intelligence"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Maroon"), TAVRIN_TR_NOOP("tavrin::Reading", "Water"),
     TAVRIN_TR_NOOP("tavrin::Reading", "The Chariot")},
    {SunSign::Leo, 19, TAVRIN_TR_NOOP("tavrin::Reading", "Path Of Teth"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Teth, which means coiled serpent"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Connecting path between Chesed and Gevurah"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Sun"), TAVRIN_TR_NOOP("tavrin::Reading", "Spiritual Intelligence"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Deep purple"), TAVRIN_TR_NOOP("tavrin::Reading", "Air"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Strength")},
    {SunSign::Virgo, 20, TAVRIN_TR_NOOP("tavrin::Reading", "Path Of Yod"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Yod, which means sperm of God."),
     TAVRIN_TR_NOOP("tavrin::Reading", "Connecting path between Chesed and Tiphereth"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Mercury"), TAVRIN_TR_NOOP("tavrin::Reading", "Willful Intelligence"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Slate gray"), TAVRIN_TR_NOOP("tavrin::Reading", "Air"),
     TAVRIN_TR_NOOP("tavrin::Reading", "The Hermit")},
    {SunSign::Libra, 22, TAVRIN_TR_NOOP("tavrin::Reading", "Path Of Lamed"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Lamed, which means to teach."),
     TAVRIN_TR_NOOP("tavrin::Reading", "Connecting path between Gevurah and Tiphereth"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Venus"), TAVRIN_TR_NOOP("tavrin::Reading", "Faithful Intelligence"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Blue"), TAVRIN_TR_NOOP("tavrin::Reading", "Air"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Justice")},
    {SunSign::Scorpio, 24, TAVRIN_TR_NOOP("tavrin::Reading", "Path Of Nun"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Nun, which means fish."),
     TAVRIN_TR_NOOP("tavrin::Reading", "Connecting path between Tiphereth and Netzach"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Mars"), TAVRIN_TR_NOOP("tavrin::Reading", "Imaginative Intelligence"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Brown"), TAVRIN_TR_NOOP("tavrin::Reading", "Fire"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Death")},
    {SunSign::Sagittarius, 25, TAVRIN_TR_NOOP("tavrin::Reading", "Path Of Samekh"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Samekh, which means trust and closeness."),
     TAVRIN_TR_NOOP("tavrin::Reading", "Connecting path between Tiphereth and Yesod"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Jupiter"), TAVRIN_TR_NOOP("tavrin::Reading", "Tentative Intelligence"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Yellow"), TAVRIN_TR_NOOP("tavrin::Reading", "Fire"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Temperance")},
    {SunSign::Capricorn, 26, TAVRIN_TR_NOOP("tavrin::Reading", "Path Of Ayin"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Ayin, which means eye"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Connecting path between Tiphereth and Hod"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Saturn"), TAVRIN_TR_NOOP("tavrin::Reading", "Renovating intelligence"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Black"), TAVRIN_TR_NOOP("tavrin::Reading", "Earth"),
     TAVRIN_TR_NOOP("tavrin::Reading", "The Devil")},
    {SunSign::Aquarius, 28, TAVRIN_TR_NOOP("tavrin::Reading", "Path Of Tzaddi"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Tzaddi, which means hook."),
     TAVRIN_TR_NOOP("tavrin::Reading", "Connecting path between Netzach and Yesod"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Uranus / Saturn"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Constituting Intelligence"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Red"), TAVRIN_TR_NOOP("tavrin::Reading", "Earth"),
     TAVRIN_TR_NOOP("tavrin::Reading", "The Star")},
    {SunSign::Pisces, 29, TAVRIN_TR_NOOP("tavrin::Reading", "Path Of Qoph"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Qoph, which means back of the head"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Connecting path between Netzach and Malkhuth"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Moon"), TAVRIN_TR_NOOP("tavrin::Reading", "Corporeal Intelligence"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Buff"), TAVRIN_TR_NOOP("tavrin::Reading", "Water"),
     TAVRIN_TR_NOOP("tavrin::Reading", "The Moon")},
}};

// The cards a reading can show, by King Wen number.
constexpr std::array<int, 18> kCardNumbers = {1, 2, 7, 8, 10, 14, 17, 28, 29, 30, 51, 52, 54, 57, 58, 61, 63, 64};

// One reading as the table writes it, with sphere names still as text until buildReadings resolves
// them.
struct SignRow {
    SunSign sign;
    // Must equal a name in kSpheres exactly, or the reading gets a null sphere pointer.
    std::string_view sphereOne;
    std::string_view sphereTwo;
    // The path slot's cards, each in this row's own spelling.
    std::vector<NamedCard> pathCards;
    // Caption of the first sphere's card; the card's number is not stored here but comes from that
    // sphere's hexagram field.
    std::string_view sphereOneCardName;
    // Caption of the second sphere's card; Capricorn's row gives only the English part, "Keeping
    // Still".
    std::string_view sphereTwoCardName;
};

// The spelling of a card's name varies between rows ("Abysmal (Water)" and
// "Abysmal(Water)", "Inner Truth" for Capricorn); each row keeps its own.
const std::array<SignRow, 12> kSignRows = {{
    {SunSign::Aries, "Chokmah", "Tiphereth", {{1, TAVRIN_TR_NOOP("tavrin::Reading", "Ch'ien The Creative")}},
     TAVRIN_TR_NOOP("tavrin::Reading", "Ch'ien The Creative"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Chung Fu Inner Truth")},
    {SunSign::Taurus, "Chokmah", "Chesed", {{10, TAVRIN_TR_NOOP("tavrin::Reading", "Lu Treading [Conduct]")},
     {14, TAVRIN_TR_NOOP("tavrin::Reading", "Ta Yu Possession in Great Measure")}},
     TAVRIN_TR_NOOP("tavrin::Reading", "Ch'ien The Creative"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Li The Clinging, Fire")},
    {SunSign::Gemini, "Binah", "Tiphereth", {{2, TAVRIN_TR_NOOP("tavrin::Reading", "K'un The Receptive")}},
     TAVRIN_TR_NOOP("tavrin::Reading", "K'un The Receptive"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Chung Fu Inner Truth")},
    {SunSign::Cancer, "Binah", "Gevurah", {{7, TAVRIN_TR_NOOP("tavrin::Reading", "Shih The Army")},
     {8, TAVRIN_TR_NOOP("tavrin::Reading", "Pi Holding Together [Union]")}},
     TAVRIN_TR_NOOP("tavrin::Reading", "K'un The Receptive"),
     TAVRIN_TR_NOOP("tavrin::Reading", "K'an The Abysmal(Water)")},
    {SunSign::Leo, "Chesed", "Gevurah", {{63, TAVRIN_TR_NOOP("tavrin::Reading", "Chi Chi After Completion")},
     {64, TAVRIN_TR_NOOP("tavrin::Reading", "Wei Chi Before Completion")}},
     TAVRIN_TR_NOOP("tavrin::Reading", "Li The Clinging, Fire"),
     TAVRIN_TR_NOOP("tavrin::Reading", "K'an The Abysmal (Water)")},
    {SunSign::Virgo, "Chesed", "Tiphereth", {{30, TAVRIN_TR_NOOP("tavrin::Reading", "Li The Clinging, Fire")}},
     TAVRIN_TR_NOOP("tavrin::Reading", "Li The Clinging, Fire"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Chung Fu Inner Truth")},
    {SunSign::Libra, "Gevurah", "Tiphereth", {{29, TAVRIN_TR_NOOP("tavrin::Reading", "K'an The Abysmal (Water)")}},
     TAVRIN_TR_NOOP("tavrin::Reading", "K'an The Abysmal(Water)"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Chung Fu Inner Truth")},
    {SunSign::Scorpio, "Tiphereth", "Netzach", {{58, TAVRIN_TR_NOOP("tavrin::Reading", "Tui The Joyous, Lake")}},
     TAVRIN_TR_NOOP("tavrin::Reading", "Chung Fu Inner Truth"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Tui The Joyous, Lake")},
    {SunSign::Sagittarius, "Tiphereth", "Yesod",
     {{51, TAVRIN_TR_NOOP("tavrin::Reading", "Cho'^e'n The Arousing (Shock, Thunder)")}},
     TAVRIN_TR_NOOP("tavrin::Reading", "Chung Fu Inner Truth"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Cho'^e'n The Arousing(Shock, Thunder)")},
    {SunSign::Capricorn, "Tiphereth", "Hod",
     {{52, TAVRIN_TR_NOOP("tavrin::Reading", "Ko'^e'n Keeping Still, Mountain")}},
     TAVRIN_TR_NOOP("tavrin::Reading", "Inner Truth"), TAVRIN_TR_NOOP("tavrin::Reading", "Keeping Still")},
    {SunSign::Aquarius, "Netzach", "Yesod", {{17, TAVRIN_TR_NOOP("tavrin::Reading", "Sui Following")},
     {54, TAVRIN_TR_NOOP("tavrin::Reading", "Kuei Mei The Marrying Maiden")}},
     TAVRIN_TR_NOOP("tavrin::Reading", "Tui The Joyous, Lake"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Cho'^e'n The Arousing (Shock, Thunder)")},
    {SunSign::Pisces, "Netzach", "Malkhuth",
     {{28, TAVRIN_TR_NOOP("tavrin::Reading", "Ta Kuo Preponderance of the Great")},
     {61, TAVRIN_TR_NOOP("tavrin::Reading", "Chung Fu Inner Truth")}},
     TAVRIN_TR_NOOP("tavrin::Reading", "Tui The Joyous, Lake"),
     TAVRIN_TR_NOOP("tavrin::Reading", "Sun The Gentle (The Penetrating, Wind)")},
}};

// Linear search by exact English name over the nine spheres. It returns a pointer into the static
// kSpheres, or null for a name it lacks, such as "Keter".
const SphereAttributes* sphereNamed(std::string_view name)
{
    const auto it = std::find_if(kSpheres.begin(), kSpheres.end(), [name](const auto& s) { return s.name == name; });
    return it == kSpheres.end() ? nullptr : &*it;
}

// Builds the readings in kSignRows order, so ReadingFor's index by enumerator value requires the
// rows to follow the enum's order, Aries first.
std::vector<SignReading> buildReadings()
{
    std::vector<SignReading> readings;
    for (const SignRow& row : kSignRows) {
        // The path is taken by the sign's enumerator value, not searched for, so kPaths must keep
        // the enum's order too; the personality text comes from a content file named after the
        // sign.
        readings.push_back({row.sign, sphereNamed(row.sphereOne), sphereNamed(row.sphereTwo),
                            &kPaths[static_cast<std::size_t>(row.sign)], row.pathCards, row.sphereOneCardName,
                            row.sphereTwoCardName, ContentText("personality/" + TextFileName(SignName(row.sign)))});
    }
    return readings;
}

} // namespace

// Goes through diagramIndex, so Chokmah (position 2) reads sphere description 1.
std::string_view SphereAttributes::sphereText() const
{
    return ReferenceTexts::Get().sphere(diagramIndex());
}

// Same key for the archangel: Malkhuth (position 10) reads archangel 9, and Hod (8) reads 7.
std::string_view SphereAttributes::angelText() const
{
    return ReferenceTexts::Get().archangel(diagramIndex());
}

std::string_view PathAttributes::pathText() const
{
    // Keyed by the path's sign.
    return ReferenceTexts::Get().path(sign);
}

const SignReading& ReadingFor(SunSign sign)
{
    // Built on the first call and kept as a function-local static, so the build runs once even if
    // first calls overlap.
    static const std::vector<SignReading> readings = buildReadings();
    // Indexed by the sign's enumerator value, matching kSignRows' order; there is no range test.
    return readings[static_cast<std::size_t>(sign)];
}

const std::vector<SphereAttributes>& Spheres()
{
    return kSpheres;
}

const std::vector<HexagramCard>& HexagramCards()
{
    // Filled once, in kCardNumbers order, from the written files.
    static const std::vector<HexagramCard> cards = [] {
        std::vector<HexagramCard> all;
        // A card whose text is missing is kept with its number and four empty texts, so all
        // eighteen numbers are present and FindHexagramCard still finds each.
        for (int number : kCardNumbers)
            all.push_back(WrittenCard(number).value_or(HexagramCard{number, {}, {}, {}, {}}));
        return all;
    }();
    return cards;
}

// Reads card `number`'s file afresh on every call, unlike HexagramCards, which caches.
std::optional<HexagramCard> WrittenCard(int number)
{
    // Room for "hexagrams/" and a number; %02d pads one digit, so 7 becomes "hexagrams/07" while
    // 64 stays "hexagrams/64".
    char key[24];
    std::snprintf(key, sizeof key, "hexagrams/%02d", number);
    const std::string_view text = ContentText(key);
    // An empty text gives no card.
    if (text.empty())
        return std::nullopt;
    // The paragraphs are taken in the order judgement description, judgement poem, image
    // description, image poem.
    std::vector<std::string> parts = Paragraphs(text);
    // Resizing to four pads a short text with empty strings and drops any paragraph past the
    // fourth, so the indexing below is always in range.
    parts.resize(4);
    return HexagramCard{number, std::move(parts[0]), std::move(parts[1]), std::move(parts[2]), std::move(parts[3])};
}

const HexagramCard* FindHexagramCard(int number)
{
    // Searches only the eighteen cached cards, so a written card with another number is not found
    // here; WrittenCard reads those.
    const auto& cards = HexagramCards();
    const auto it = std::find_if(cards.begin(), cards.end(), [number](const auto& c) { return c.number == number; });
    // Points into the static cache, so the pointer stays valid for the rest of the run.
    return it == cards.end() ? nullptr : &*it;
}

std::string CardText(const HexagramCard& card)
{
    // Two CR LF pairs, giving one empty line between texts.
    static constexpr std::string_view kBreak = "\r\n\r\n";
    // Starts with the first text and puts the break before each later one, so nothing trails the
    // last; with all four texts empty the result is three breaks alone, twelve characters.
    std::string text = card.judgementDescription;
    // This order sets the order of the texts in the result.
    for (const std::string* part : {&card.judgementPoem, &card.imageDescription, &card.imagePoem}) {
        text += kBreak;
        text += *part;
    }
    return text;
}

} // namespace tavrin
