#include "reading/sign_reading.h"

#include "reading/content_texts.h"
#include "reading/reference_texts.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace tavrin {
namespace {

// The nine spheres a reading can show. Keter and Da'at appear only on the
// diagram. "Equilibirum" and "Micheal" are spelled as the program has always
// shown them.
const std::vector<SphereAttributes> kSpheres = {
    {2, "Chokmah", "2nd", "Uranus", "Raziel", "", "Gray or Silver", "Musk", "Wisdom, Revelation", "", 1},
    {3, "Binah", "3rd", "Saturn", "Tzaphqiel", "Saturday", "Black", "Pine or Juniper",
     "Understanding, Intelligence, Reason", "Lead", 2},
    {4, "Chesed", "4th", "Jupiter", "Tzadqiel", "Thursday", "Blue", "Oak", "Love, Kindness, Mercy", "Tin", 30},
    {5, "Gevurah", "5th", "Mars", "Kamael", "Tuesday", "Red", "Cedar", "Restraint, Justice", "Iron", 29},
    {6, "Tiphereth", "6th", "Sun", "Raphael", "Sunday", "Gold or Yellow", "Laurel", "Beauty, Equilibirum", "Gold", 61},
    {7, "Netzach", "7th", "Venus", "Haniel", "Friday", "Green", "Myrtle", "Victory, Endurance, Prophecy, Eternity",
     "Copper", 58},
    {8, "Hod", "8th", "Mercury", "Micheal", "Wednesday", "Purple, Brown", "Hazelwood",
     "Splendour, Truthfulness, Communication", "Mercury/ Quicksilver", 52},
    {9, "Yesod", "9th", "Moon", "Gabriel", "Monday", "Gray or Silver", "Willow", "Foundation, Passion, Truth", "Silver",
     51},
    {10, "Malkhuth", "10th", "Earth", "Sandalphon", "", "", "", "Kingdom, Beginnings", "", 57},
};

// One path per sign, in zodiac order. Capitals and full stops vary between
// rows and are shown as they stand.
const std::array<PathAttributes, 12> kPaths = {{
    {SunSign::Aries, 15, "Path Of He", "Heh, which means window", "Connecting path between Chokmah and Tiphereth", "Mars",
     "Natural intelligence", "Light blue", "Fire", "The Emperor"},
    {SunSign::Taurus, 16, "Path Of Vau", "Vau, which means nail", "Connecting path between Chokmah and Chesed", "Venus",
     "Triumphal intelligence", "Indigo", "Earth", "The Hierophant"},
    {SunSign::Gemini, 17, "Path Of Zaini", "Zain, which means sword or the male sex organ",
     "Connecting path between Binah and Tiphereth", "Mercury", "Disposing intelligence", "Mauve", "Air", "The Lovers"},
    {SunSign::Cancer, 18, "Path Of Cheth", "Cheth, which means chariot", "Connecting path between Binah and Gevurah",
     "Moon", "Influencing Intelligence", "Maroon", "Water", "The Chariot"},
    {SunSign::Leo, 19, "Path Of Teth", "Teth, which means coiled serpent", "Connecting path between Chesed and Gevurah",
     "Sun", "Spiritual Intelligence", "Deep purple", "Air", "Strength"},
    {SunSign::Virgo, 20, "Path Of Yod", "Yod, which means sperm of God.", "Connecting path between Chesed and Tiphereth",
     "Mercury", "Willful Intelligence", "Slate gray", "Air", "The Hermit"},
    {SunSign::Libra, 22, "Path Of Lamed", "Lamed, which means to teach.", "Connecting path between Gevurah and Tiphereth",
     "Venus", "Faithful Intelligence", "Blue", "Air", "Justice"},
    {SunSign::Scorpio, 24, "Path Of Nun", "Nun, which means fish.", "Connecting path between Tiphereth and Netzach", "Mars",
     "Imaginative Intelligence", "Brown", "Fire", "Death"},
    {SunSign::Sagittarius, 25, "Path Of Samekh", "Samekh, which means trust and closeness.",
     "Connecting path between Tiphereth and Yesod", "Jupiter", "Tentative Intelligence", "Yellow", "Fire", "Temperance"},
    {SunSign::Capricorn, 26, "Path Of Ayin", "Ayin, which means eye", "Connecting path between Tiphereth and Hod", "Saturn",
     "Renovating intelligence", "Black", "Earth", "The Devil"},
    {SunSign::Aquarius, 28, "Path Of Tzaddi", "Tzaddi, which means hook.", "Connecting path between Netzach and Yesod",
     "Uranus / Saturn", "Constituting Intelligence", "Red", "Earth", "The Star"},
    {SunSign::Pisces, 29, "Path Of Qoph", "Qoph, which means back of the head",
     "Connecting path between Netzach and Malkhuth", "Moon", "Corporeal Intelligence", "Buff", "Water", "The Moon"},
}};

// The cards a reading can show, by King Wen number.
constexpr std::array<int, 18> kCardNumbers = {1, 2, 7, 8, 10, 14, 17, 28, 29, 30, 51, 52, 54, 57, 58, 61, 63, 64};

struct SignRow {
    SunSign sign;
    std::string_view sphereOne;
    std::string_view sphereTwo;
    std::vector<NamedCard> pathCards;
    std::string_view sphereOneCardName;
    std::string_view sphereTwoCardName;
};

// The spelling of a card's name varies between rows ("Abysmal (Water)" and
// "Abysmal(Water)", "Inner Truth" for Capricorn); each row keeps its own.
const std::array<SignRow, 12> kSignRows = {{
    {SunSign::Aries, "Chokmah", "Tiphereth", {{1, "Ch'ien The Creative"}}, "Ch'ien The Creative",
     "Chung Fu Inner Truth"},
    {SunSign::Taurus, "Chokmah", "Chesed",
     {{10, "Lu Treading [Conduct]"}, {14, "Ta Yu Possession in Great Measure"}}, "Ch'ien The Creative",
     "Li The Clinging, Fire"},
    {SunSign::Gemini, "Binah", "Tiphereth", {{2, "K'un The Receptive"}}, "K'un The Receptive",
     "Chung Fu Inner Truth"},
    {SunSign::Cancer, "Binah", "Gevurah", {{7, "Shih The Army"}, {8, "Pi Holding Together [Union]"}},
     "K'un The Receptive", "K'an The Abysmal(Water)"},
    {SunSign::Leo, "Chesed", "Gevurah", {{63, "Chi Chi After Completion"}, {64, "Wei Chi Before Completion"}},
     "Li The Clinging, Fire", "K'an The Abysmal (Water)"},
    {SunSign::Virgo, "Chesed", "Tiphereth", {{30, "Li The Clinging, Fire"}}, "Li The Clinging, Fire",
     "Chung Fu Inner Truth"},
    {SunSign::Libra, "Gevurah", "Tiphereth", {{29, "K'an The Abysmal (Water)"}}, "K'an The Abysmal(Water)",
     "Chung Fu Inner Truth"},
    {SunSign::Scorpio, "Tiphereth", "Netzach", {{58, "Tui The Joyous, Lake"}}, "Chung Fu Inner Truth",
     "Tui The Joyous, Lake"},
    {SunSign::Sagittarius, "Tiphereth", "Yesod", {{51, "Cho'^e'n The Arousing (Shock, Thunder)"}},
     "Chung Fu Inner Truth", "Cho'^e'n The Arousing(Shock, Thunder)"},
    {SunSign::Capricorn, "Tiphereth", "Hod", {{52, "Ko'^e'n Keeping Still, Mountain"}}, "Inner Truth",
     "Keeping Still"},
    {SunSign::Aquarius, "Netzach", "Yesod", {{17, "Sui Following"}, {54, "Kuei Mei The Marrying Maiden"}},
     "Tui The Joyous, Lake", "Cho'^e'n The Arousing (Shock, Thunder)"},
    {SunSign::Pisces, "Netzach", "Malkhuth",
     {{28, "Ta Kuo Preponderance of the Great"}, {61, "Chung Fu Inner Truth"}}, "Tui The Joyous, Lake",
     "Sun The Gentle (The Penetrating, Wind)"},
}};

const SphereAttributes* sphereNamed(std::string_view name)
{
    const auto it = std::find_if(kSpheres.begin(), kSpheres.end(), [name](const auto& s) { return s.name == name; });
    return it == kSpheres.end() ? nullptr : &*it;
}

std::vector<SignReading> buildReadings()
{
    std::vector<SignReading> readings;
    for (const SignRow& row : kSignRows) {
        readings.push_back({row.sign, sphereNamed(row.sphereOne), sphereNamed(row.sphereTwo),
                            &kPaths[static_cast<std::size_t>(row.sign)], row.pathCards, row.sphereOneCardName,
                            row.sphereTwoCardName, ContentText("personality/" + TextFileName(SignName(row.sign)))});
    }
    return readings;
}

} // namespace

std::string_view SphereAttributes::sphereText() const
{
    return ReferenceTexts::Get().sphere(diagramIndex());
}

std::string_view SphereAttributes::angelText() const
{
    return ReferenceTexts::Get().archangel(diagramIndex());
}

std::string_view PathAttributes::pathText() const
{
    return ReferenceTexts::Get().path(sign);
}

const SignReading& ReadingFor(SunSign sign)
{
    static const std::vector<SignReading> readings = buildReadings();
    return readings[static_cast<std::size_t>(sign)];
}

const std::vector<SphereAttributes>& Spheres()
{
    return kSpheres;
}

const std::vector<HexagramCard>& HexagramCards()
{
    static const std::vector<HexagramCard> cards = [] {
        std::vector<HexagramCard> all;
        for (int number : kCardNumbers)
            all.push_back(WrittenCard(number).value_or(HexagramCard{number, {}, {}, {}, {}}));
        return all;
    }();
    return cards;
}

std::optional<HexagramCard> WrittenCard(int number)
{
    char key[24];
    std::snprintf(key, sizeof key, "hexagrams/%02d", number);
    const std::string_view text = ContentText(key);
    if (text.empty())
        return std::nullopt;
    std::vector<std::string> parts = Paragraphs(text);
    parts.resize(4);
    return HexagramCard{number, std::move(parts[0]), std::move(parts[1]), std::move(parts[2]), std::move(parts[3])};
}

const HexagramCard* FindHexagramCard(int number)
{
    const auto& cards = HexagramCards();
    const auto it = std::find_if(cards.begin(), cards.end(), [number](const auto& c) { return c.number == number; });
    return it == cards.end() ? nullptr : &*it;
}

std::string CardText(const HexagramCard& card)
{
    static constexpr std::string_view kBreak = "\r\n\r\n";
    std::string text = card.judgementDescription;
    for (const std::string* part : {&card.judgementPoem, &card.imageDescription, &card.imagePoem}) {
        text += kBreak;
        text += *part;
    }
    return text;
}

} // namespace tavrin
