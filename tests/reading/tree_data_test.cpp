// The whole Tree as data: the 22 paths, the eleven spheres and the ten
// archangels, each checked against what tradition and the reading say.
#include "reading/archangels.h"
#include "reading/tree_paths.h"
#include "reading/tree_spheres.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace tavrin {
namespace {

TEST(TreePaths, AreTheTwentyTwoNumberedElevenToThirtyTwoEachLetterAndTrumpOnce)
{
    std::set<int> numbers;
    std::set<std::string_view> letters;
    std::set<std::string_view> trumps;
    std::set<std::pair<int, int>> pairs;
    for (const TreePath& path : TreePaths()) {
        SCOPED_TRACE("path " + std::to_string(path.number));
        numbers.insert(path.number);
        EXPECT_TRUE(letters.insert(path.letter).second) << path.letter << " twice";
        EXPECT_TRUE(trumps.insert(path.trump).second) << path.trump << " twice";
        EXPECT_TRUE(pairs.insert({path.upper, path.lower}).second) << "two paths join the same spheres";
        EXPECT_LT(path.upper, path.lower) << "upper first";
        EXPECT_GE(path.upper, 1);
        EXPECT_LE(path.lower, 10);
        EXPECT_EQ(path.letterLabel.substr(0, path.letter.size() + 14), std::string(path.letter) + ", which means ");
        EXPECT_FALSE(path.attribution.empty());
        EXPECT_EQ(TreePathNumbered(path.number), &path);
        EXPECT_EQ(TreePathBetween(path.upper, path.lower), &path);
        EXPECT_EQ(TreePathBetween(path.lower, path.upper), nullptr) << "lower first";
    }
    EXPECT_EQ(numbers.size(), 22u);
    EXPECT_EQ(*numbers.begin(), 11);
    EXPECT_EQ(*numbers.rbegin(), 32);
    EXPECT_EQ(TreePathNumbered(10), nullptr);
    EXPECT_EQ(TreePathNumbered(33), nullptr);
    EXPECT_EQ(TreePathBetween(1, 10), nullptr) << "no path runs from Keter to Malkhuth";
}

// The Hebrew alphabet in order is the order of the paths' numbers, and the
// trumps follow the major arcana from The Fool; the twelve zodiacal paths
// come from the sign table and keep its rows.
TEST(TreePaths, FollowTheAlphabetAndTheTrumpsInOrder)
{
    struct Row {
        int number;
        std::string_view letter;
        std::string_view trump;
    };
    const Row tradition[] = {
        {11, "Aleph", "The Fool"},       {12, "Beth", "The Magician"},    {13, "Gimel", "The High Priestess"},
        {14, "Daleth", "The Empress"},   {15, "Heh", "The Emperor"},      {16, "Vau", "The Hierophant"},
        {17, "Zain", "The Lovers"},      {18, "Cheth", "The Chariot"},    {19, "Teth", "Strength"},
        {20, "Yod", "The Hermit"},       {21, "Kaph", "Wheel of Fortune"}, {22, "Lamed", "Justice"},
        {23, "Mem", "The Hanged Man"},   {24, "Nun", "Death"},            {25, "Samekh", "Temperance"},
        {26, "Ayin", "The Devil"},       {27, "Peh", "The Tower"},        {28, "Tzaddi", "The Star"},
        {29, "Qoph", "The Moon"},        {30, "Resh", "The Sun"},         {31, "Shin", "Judgement"},
        {32, "Tav", "The World"},
    };
    for (const Row& row : tradition) {
        const TreePath* path = TreePathNumbered(row.number);
        ASSERT_NE(path, nullptr) << row.number;
        EXPECT_EQ(path->letter, row.letter) << row.number;
        EXPECT_EQ(path->trump, row.trump) << row.number;
    }
}

TEST(TreePaths, ZodiacalPathsTakeEveryValueFromTheSignTable)
{
    for (const SunSign sign : kAllSigns) {
        const SignReading& reading = ReadingFor(sign);
        const TreePath& path = TreePathOf(sign);
        SCOPED_TRACE(std::string(SignName(sign)));
        EXPECT_EQ(path.zodiacal, reading.path);
        EXPECT_EQ(path.number, reading.path->number);
        EXPECT_EQ(path.letterLabel, reading.path->hebrewLetter);
        EXPECT_EQ(path.trump, reading.path->trump);
        EXPECT_EQ(path.attribution, SignName(sign));
        EXPECT_EQ(path.upper, reading.sphereOne->position);
        EXPECT_EQ(path.lower, reading.sphereTwo->position);
        EXPECT_EQ(path.description(), reading.path->pathText());
    }
    int others = 0;
    for (const TreePath& path : TreePaths())
        others += path.zodiacal == nullptr;
    EXPECT_EQ(others, 10);
}

// Three mother letters carry the elements, seven double letters the planets.
TEST(TreePaths, TheTenOthersAreTheMotherAndDoubleLetters)
{
    const std::set<std::string_view> elements = {"Air", "Water", "Fire"};
    const std::set<std::string_view> planets = {"Mercury", "Moon", "Venus", "Jupiter", "Mars", "Sun", "Saturn"};
    std::set<std::string_view> found;
    for (const TreePath& path : TreePaths()) {
        if (!path.zodiacal) {
            EXPECT_TRUE(found.insert(path.attribution).second) << path.attribution << " twice";
        }
    }
    std::set<std::string_view> expected = elements;
    expected.insert(planets.begin(), planets.end());
    EXPECT_EQ(found, expected);
}

TEST(TreeSpheres, AreTheElevenByDiagramIndexWithTheReadingsAttributes)
{
    ASSERT_EQ(TreeSpheres().size(), 11u);
    for (const TreeSphere& sphere : TreeSpheres()) {
        SCOPED_TRACE(std::string(sphere.name));
        EXPECT_EQ(TreeSphereAt(sphere.index), &sphere);
        EXPECT_FALSE(sphere.description().empty());
        if (sphere.attributes) {
            EXPECT_EQ(sphere.name, sphere.attributes->name);
            EXPECT_EQ(sphere.position, sphere.attributes->position);
            EXPECT_EQ(sphere.index, sphere.attributes->diagramIndex());
        }
        if (sphere.position) {
            EXPECT_EQ(TreeSphereAtPosition(sphere.position), &sphere);
        }
    }
    EXPECT_EQ(TreeSphereAt(0)->name, "Keter");
    EXPECT_EQ(TreeSphereAt(0)->position, 1);
    EXPECT_EQ(TreeSphereAt(10)->name, "Da'at");
    EXPECT_EQ(TreeSphereAt(10)->position, 0) << "Da'at has no place among the ten";
    EXPECT_EQ(TreeSphereAt(11), nullptr);
    EXPECT_EQ(TreeSphereAtPosition(0), nullptr);
}

TEST(Archangels, AreTheTenOfTheSpheresAsTheReadingNamesThem)
{
    ASSERT_EQ(Archangels().size(), 10u);
    for (const Archangel& archangel : Archangels()) {
        SCOPED_TRACE(std::string(archangel.name));
        EXPECT_EQ(ArchangelOf(archangel.sphere), &archangel);
        EXPECT_FALSE(archangel.meaning.empty());
        const SphereAttributes* shown = TreeSphereAt(archangel.sphere)->attributes;
        // The reading keeps its own spelling of one name.
        if (shown && shown->archangel != "Micheal") {
            EXPECT_EQ(archangel.name, shown->archangel);
        }
    }
    EXPECT_EQ(ArchangelOf(0)->name, "Metatron");
    EXPECT_EQ(ArchangelOf(7)->name, "Michael");
    EXPECT_EQ(ArchangelOf(8)->meaning, "God is my strength");
    EXPECT_EQ(ArchangelOf(10), nullptr) << "Da'at has no archangel";
}

} // namespace
} // namespace tavrin
