/*
 * Checks the list of window settings that FillSettings builds for one sun sign, where each entry
 * names a control, an optional array index, a property and a value. The helpers above the tests
 * read that list back: controlsOf flattens it to names, find and captionOf look up the first entry
 * for a control, and marksOf keeps only the highlight marks. The tests then compare whole lists,
 * including their order, single values, and the same sphere or card shown by different signs.
 */
#include "reading/sign_reading.h"
#include "reading/window_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace tavrin {
namespace {

using Settings = std::vector<WindowSetting>;

// Array controls get their index appended, so ShpCircle with index 1 reads "ShpCircle1", while
// lblTaurus with kNoIndex stays "lblTaurus"; a control set twice appears twice.
std::vector<std::string> controlsOf(const Settings& settings)
{
    std::vector<std::string> names;
    for (const WindowSetting& s : settings)
        names.push_back(s.index == WindowSetting::kNoIndex ? s.control : s.control + std::to_string(s.index));
    return names;
}

// Returns the first entry for the control, or null when none exists; the pointer points into
// settings and is only usable while settings lives.
const WindowSetting* find(const Settings& settings, const std::string& control)
{
    const auto it = std::find_if(settings.begin(), settings.end(), [&](const auto& s) { return s.control == control; });
    return it == settings.end() ? nullptr : &*it;
}

// A missing control reads "<not set>", so the comparison fails with a readable value; an entry
// whose value is not a string makes std::get throw.
std::string captionOf(const Settings& settings, const std::string& control)
{
    const WindowSetting* s = find(settings, control);
    return s ? std::get<std::string>(s->value) : "<not set>";
}

// Which controls a fill marks with the highlight, and how.
Settings marksOf(const Settings& settings)
{
    // Order is kept, so the expected mark lists below must list entries in the order FillSettings
    // writes them.
    Settings marks;
    std::copy_if(settings.begin(), settings.end(), std::back_inserter(marks), [](const WindowSetting& s) {
        // rfind(prefix, 0) == 0 is a prefix test: any label beginning with "lbl" that is made
        // visible counts as a mark, except the two second-card labels that the card hiding also
        // sets.
        return s.property == Property::FillColour || s.property == Property::LineColour ||
               (s.property == Property::Visible && s.control.rfind("lbl", 0) == 0 &&
                s.control != "lblPathsCardNameTwo" && s.control != "lblMoreAboutCaption");
    });
    return marks;
}

TEST(FillSettings, AriesMarksChokmahTipherethAndLn26AndHidesTheSecondCard)
{
    const Settings aries = FillSettings(SunSign::Aries);
    // For Aries: the sign label shown, circle 1 filled, line ln26 coloured, then circle 5 filled.
    const Settings expectedMarks = {
        {"lblAries", WindowSetting::kNoIndex, Property::Visible, true},
        {"ShpCircle", 1, Property::FillColour, Rgb{236, 28, 210}},
        {"ln26", WindowSetting::kNoIndex, Property::LineColour, Rgb{236, 28, 210}},
        {"ShpCircle", 5, Property::FillColour, Rgb{236, 28, 210}},
    };
    EXPECT_EQ(marksOf(aries), expectedMarks);

    // The second column is hidden in this order, and nothing else of it is set.
    const Settings hidden = {
        {"picPathsCardTwo", WindowSetting::kNoIndex, Property::Visible, false},
        {"txtAboutYourPathsCardsTwo", WindowSetting::kNoIndex, Property::Visible, false},
        {"lblPathsCardNameTwo", WindowSetting::kNoIndex, Property::Visible, false},
        {"lblMoreAboutCaption", WindowSetting::kNoIndex, Property::Visible, false},
    };
    // std::search needs the four entries back to back in exactly this order, not merely present
    // somewhere.
    const auto first = std::search(aries.begin(), aries.end(), hidden.begin(), hidden.end());
    EXPECT_NE(first, aries.end());
    // Each of these three controls may be written only once in the whole list; lblMoreAboutCaption
    // is left out of this count.
    for (const char* control : {"picPathsCardTwo", "txtAboutYourPathsCardsTwo", "lblPathsCardNameTwo"})
        EXPECT_EQ(std::count_if(aries.begin(), aries.end(), [&](const auto& s) { return s.control == control; }), 1);

    // The first path card takes picture 1 of the IMGPathsCard list.
    EXPECT_EQ(*find(aries, "picPathsCardOne"),
              (WindowSetting{"picPathsCardOne", WindowSetting::kNoIndex, Property::Picture, PictureRef{"IMGPathsCard", 1}}));
    EXPECT_EQ(captionOf(aries, "lblPathsCardNameOne"), "Ch'ien The Creative");
}

TEST(FillSettings, PiscesShowsBothCardsAndClearsMalkhuthsEmptyFields)
{
    const Settings pisces = FillSettings(SunSign::Pisces);
    const Settings expectedMarks = {
        {"lblPisces", WindowSetting::kNoIndex, Property::Visible, true},
        {"ShpCircle", 6, Property::FillColour, kHighlight},
        {"ln710", WindowSetting::kNoIndex, Property::LineColour, kHighlight},
        {"ShpCircle", 9, Property::FillColour, kHighlight},
    };
    EXPECT_EQ(marksOf(pisces), expectedMarks);

    // Pisces has two path cards, so the caption that hiding writes for Aries is absent here.
    EXPECT_EQ(find(pisces, "lblMoreAboutCaption"), nullptr);
    // The whole variant is compared, so the alternative held must match as well as the content.
    for (const auto& [control, value] : std::map<std::string, SettingValue>{
             {"picPathsCardOne", PictureRef{"IMGPathsCard", 28}},
             {"picPathsCardTwo", PictureRef{"IMGPathsCard", 61}},
             {"lblPathsCardNameTwo", std::string("Chung Fu Inner Truth")},
         }) {
        const WindowSetting* s = find(pisces, control);
        ASSERT_NE(s, nullptr) << control;
        EXPECT_EQ(s->value, value) << control;
    }
    // Empty values are written as empty captions, not skipped.
    for (const char* control : {"lblTwoLuckyDay", "lblTwoColor", "lblTwoWood", "lblTwoMetal"}) {
        const WindowSetting* s = find(pisces, control);
        ASSERT_NE(s, nullptr) << control;
        EXPECT_EQ(s->property, Property::Caption);
        // Comparing with SettingValue(std::string()) also requires the string alternative, not
        // another alternative that happens to be empty.
        EXPECT_EQ(s->value, SettingValue(std::string())) << control;
    }
}

TEST(FillSettings, WritesTheGroupsInTheirOrder)
{
    // Circle entries appear as ShpCircle1 and ShpCircle3 through controlsOf. The second circle
    // sits between the two sphere blocks, not beside the first, and the path cards come before the
    // sphere cards.
    const std::vector<std::string> order = controlsOf(FillSettings(SunSign::Taurus));
    const std::vector<std::string> expected = {
        "lblTaurus", "ShpCircle1", "ln24",
        "lblOneSphereHead", "txtOneSphereDesc", "txtOneAngelDesc", "lblOneSphereSign", "lblOnePositionInTreeOfLife",
        "lblOnePlanetaryRuler", "lblOneArchangel", "lblOneLuckyDay", "lblOneColor", "lblOneWood", "lblOneKeyword",
        "lblOneMetal",
        "ShpCircle3",
        "lblTwoSphereHead", "txtTwoSphereDesc", "txtTwoAngelDesc", "lblTwoSphereSign", "lblTwoPositionInTreeOfLife",
        "lblTwoPlanetaryRuler", "lblTwoArchangel", "lblTwoLuckyDay", "lblTwoColor", "lblTwoWood", "lblTwoKeyword",
        "lblTwoMetal",
        "lblPathName", "txtPathDecs", "lblHebrewLetter", "lblLocation", "lblCorrespondingPlanet",
        "lblYetsiraticAttribution", "lblColor", "lblElement",
        "lblSunSignDesc", "lblSunSignName", "lblLiesPathName",
        "picPathsCardOne", "txtAboutYourPathsCardsOne", "lblPathsCardNameOne",
        "picPathsCardTwo", "txtAboutYourPathsCardsTwo", "lblPathsCardNameTwo",
        "PicOneSephirothsCard", "PicTwoSephirothsCard", "txtOneSephriothCardDesc", "txtTwoSephriothCardDesc",
        "lbSephirothSOneCardName", "lbSephirothSTwoCardName",
    };
    EXPECT_EQ(order, expected);
}

// Whichever sign shows a sphere, and in whichever slot, its block reads the same.
TEST(FillSettings, ASphereLooksTheSameInEverySignAndSlot)
{
    const char* fields[] = {"SphereSign", "PositionInTreeOfLife", "PlanetaryRuler", "Archangel", "LuckyDay",
                            "Color", "Wood", "Keyword", "Metal"};
    // Maps a sphere's heading caption to the block first recorded for it.
    std::map<std::string, std::vector<std::string>> seen;
    for (SunSign sign : kAllSigns) {
        const Settings settings = FillSettings(sign);
        for (const char* slot : {"One", "Two"}) {
            // The heading caption identifies the sphere, whichever slot it fills.
            const std::string name = captionOf(settings, std::string("lbl") + slot + "SphereHead");
            std::vector<std::string> block;
            for (const char* field : fields)
                block.push_back(captionOf(settings, std::string("lbl") + slot + field));
            for (const char* box : {"SphereDesc", "AngelDesc", "SephriothCardDesc"})
                block.push_back(captionOf(settings, std::string("txt") + slot + box));
            const WindowSetting* card = find(settings, std::string("Pic") + slot + "SephirothsCard");
            // Only the picture's index joins the block, so the same image in another list would
            // still match.
            block.push_back(std::to_string(std::get<PictureRef>(card->value).index));
            // emplace leaves an existing entry alone; when inserted is false the sphere was
            // already seen, so the new block must equal the first one.
            const auto [it, inserted] = seen.emplace(name, block);
            if (!inserted) {
                EXPECT_EQ(it->second, block) << name << " as sphere " << slot << " of " << SignName(sign);
            }
        }
    }
    // Twelve signs with two slots each give 24 blocks, but they must name exactly 9 distinct
    // spheres.
    EXPECT_EQ(seen.size(), 9u);
}

TEST(FillSettings, Hexagram61SharesPictureAndTextUnderEachOfItsNames)
{
    struct Slot {
        SunSign sign;
        const char* picture;
        const char* text;
        const char* name;
        const char* expectedName;
    };
    // Hexagram 61 fills three slots: Aries' second sphere card, Capricorn's first sphere card and
    // Pisces' second path card. Only the caption differs, and Capricorn's omits "Chung Fu".
    const Slot slots[] = {
        {SunSign::Aries, "PicTwoSephirothsCard", "txtTwoSephriothCardDesc", "lbSephirothSTwoCardName",
         "Chung Fu Inner Truth"},
        {SunSign::Capricorn, "PicOneSephirothsCard", "txtOneSephriothCardDesc", "lbSephirothSOneCardName",
         "Inner Truth"},
        {SunSign::Pisces, "picPathsCardTwo", "txtAboutYourPathsCardsTwo", "lblPathsCardNameTwo",
         "Chung Fu Inner Truth"},
    };
    // The expected text is built once from the card looked up by number and shared by all three
    // slots.
    const std::string cardText = CardText(*FindHexagramCard(61));
    for (const Slot& slot : slots) {
        const Settings settings = FillSettings(slot.sign);
        SCOPED_TRACE(std::string(SignName(slot.sign)));
        // The picture index must be 61 whichever image list the slot draws from.
        EXPECT_EQ(std::get<PictureRef>(find(settings, slot.picture)->value).index, 61);
        EXPECT_EQ(captionOf(settings, slot.text), cardText);
        EXPECT_EQ(captionOf(settings, slot.name), slot.expectedName);
    }
}

TEST(FillSettings, SphereCardsComeFromTheirOwnImageLists)
{
    const Settings leo = FillSettings(SunSign::Leo);
    // The two sphere slots draw from separate lists, so Leo's cards are picture 30 of one list and
    // picture 29 of the other.
    EXPECT_EQ(find(leo, "PicOneSephirothsCard")->value, SettingValue(PictureRef{"IMGSephirothsOneCard", 30}));
    EXPECT_EQ(find(leo, "PicTwoSephirothsCard")->value, SettingValue(PictureRef{"IMGSephirothsTwoCard", 29}));
}

TEST(FillSettings, TextsAreTheReadingsOwn)
{
    const Settings gemini = FillSettings(SunSign::Gemini);
    const SignReading& reading = ReadingFor(SunSign::Gemini);
    EXPECT_EQ(captionOf(gemini, "lblSunSignName"), "Gemini");
    EXPECT_EQ(captionOf(gemini, "lblSunSignDesc"), reading.personalityText);
    EXPECT_EQ(captionOf(gemini, "lblLiesPathName"), "Path Of Zaini");
    // rfind(text, 0) == 0 only checks that the caption begins with the sentence, leaving the rest
    // of the description free.
    EXPECT_EQ(captionOf(gemini, "txtPathDecs").rfind("This is the path of all Lovers.", 0), 0u);
    // The angel description must open with the archangel's name.
    EXPECT_EQ(captionOf(gemini, "txtOneAngelDesc").rfind("Tzaphqiel", 0), 0u);
}

} // namespace
} // namespace tavrin
