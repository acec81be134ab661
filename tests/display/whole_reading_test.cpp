// Every sign's whole reading written into a fresh window: each setting lands
// on its control and the control then shows it, every control a reading
// fills is written, and the marks are the sign's own.
#include "window_fixture.h"

#include "display/diagram_shapes.h"
#include "display/image_list.h"
#include "display/panes.h"
#include "reading/control_names.h"
#include "reading/sign_reading.h"
#include "reading/window_settings.h"

#include <QPlainTextEdit>

#include <set>
#include <string>
#include <vector>

namespace tavrin::testing {
namespace {

// The colour a reading gives to the sign's own spheres and path. A circle or line counts as marked
// only when its colour equals this one exactly.
const QColor kHighlightColour(236, 28, 210);

// Turns the reading's colour triple into a QColor so it can be compared with what a circle or line
// reports. The alpha is QColor's opaque default.
QColor colourOf(const Rgb& rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

// Every control a reading writes into, whatever the sign: the sphere blocks,
// the path, the sign tab and the first card column. The second column is
// either filled or hidden.
std::vector<std::string_view> controlsEveryReadingWrites()
{
    std::vector<std::string_view> names;
    // Each of the two sphere blocks adds the same fifteen fields, so the list starts with thirty
    // sphere names.
    for (const control::SphereBlock* block : {&control::kSphereOne, &control::kSphereTwo}) {
        names.insert(names.end(), {block->cardName, block->cardText, block->cardPicture, block->head,
                                   block->sphereDescription, block->angelDescription, block->sign, block->position,
                                   block->planetaryRuler, block->archangel, block->luckyDay, block->colour,
                                   block->wood, block->keyword, block->metal});
    }
    // The second card column's three names come last. EveryControlOfAReadingIsWritten exempts
    // exactly these three when the sign has a single path card.
    names.insert(names.end(), {control::kPathName, control::kPathDescription, control::kHebrewLetter,
                               control::kLocation, control::kCorrespondingPlanet, control::kYetsiraticAttribution,
                               control::kPathColour, control::kElement, control::kSunSignName,
                               control::kSunSignDescription, control::kLiesPathName,
                               control::kFirstPathCard.name, control::kFirstPathCard.picture,
                               control::kFirstPathCard.text, control::kSecondPathCard.name,
                               control::kSecondPathCard.picture, control::kSecondPathCard.text});
    return names;
}

// The fixture is parameterised over every sign in kAllSigns, and each test instance gets the fresh
// window that WindowTest makes.
class WholeReading : public WindowTest, public ::testing::WithParamInterface<SunSign> {
protected:
    // Says what the control of `setting` shows, if it differs from the value.
    void expectShown(const WindowSetting& setting)
    {
        // Settings name their control as a std::string; it is converted once here for the name
        // lookups below.
        const QString name = QString::fromStdString(setting.control);
        // The whole setting is printed with every failure inside this call, so a mismatch names
        // the setting that caused it.
        SCOPED_TRACE(::testing::PrintToString(setting));
        switch (setting.property) {
        case Property::Caption:
            // The label is expected to hold the DisplayText form of the value, not the raw reading
            // text.
            EXPECT_EQ(label(name)->text(), DisplayText(QString::fromStdString(std::get<std::string>(setting.value))));
            break;
        case Property::Text:
            EXPECT_EQ(control<QPlainTextEdit>(name)->toPlainText(),
                      DisplayText(QString::fromStdString(std::get<std::string>(setting.value))));
            break;
        case Property::Picture: {
            const auto& ref = std::get<PictureRef>(setting.value);
            // A picture setting names an image list and an index into it. The label must show that
            // same image, compared as QImage so that pixel content is what counts.
            const auto* list = window.findChild<ImageList*>(QString::fromStdString(ref.imageList));
            // An ASSERT here returns only from expectShown, so the caller's loop still checks the
            // settings that follow.
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(label(name)->pixmap().toImage(), list->picture(ref.index).toImage());
            break;
        }
        case Property::Visible:
            // This compares with isHidden rather than isVisible. The window is never shown here,
            // so isVisible would be false for every control.
            EXPECT_EQ(!control(name)->isHidden(), std::get<bool>(setting.value));
            break;
        case Property::FillColour:
            // Fill colours go to one element of a control array, chosen by setting.index.
            EXPECT_EQ(control<SphereCircle>(name, setting.index)->fillColor(), colourOf(std::get<Rgb>(setting.value)));
            break;
        case Property::LineColour:
            EXPECT_EQ(control<PathLine>(name)->lineColor(), colourOf(std::get<Rgb>(setting.value)));
            break;
        }
    }
};

TEST_P(WholeReading, EverySettingLandsAndIsShown)
{
    const std::vector<WindowSetting> settings = FillSettings(GetParam());
    // An empty result means every setting found its control; anything returned is printed as a
    // setting that found none.
    EXPECT_EQ(window.applySettings(settings), std::vector<WindowSetting>{}) << "settings that found no control";
    for (const WindowSetting& setting : settings)
        expectShown(setting);
}

TEST_P(WholeReading, EveryControlOfAReadingIsWritten)
{
    const std::vector<WindowSetting> settings = FillSettings(GetParam());
    std::set<std::string> written;
    for (const WindowSetting& setting : settings) {
        // A setting that only shows or hides a control does not count as writing it, so such a
        // control is still reported as left unwritten.
        if (setting.property != Property::Visible)
            written.insert(setting.control);
    }
    // With one path card the second column is hidden instead of filled, so its three names are
    // excused below.
    const bool oneCard = ReadingFor(GetParam()).pathCards.size() == 1;
    for (const std::string_view name : controlsEveryReadingWrites()) {
        const bool hiddenColumn = oneCard && (name == control::kSecondPathCard.name ||
                                              name == control::kSecondPathCard.picture ||
                                              name == control::kSecondPathCard.text);
        if (!hiddenColumn) {
            EXPECT_TRUE(written.count(std::string(name))) << name << " is left as the window was made";
        }
    }
}

TEST_P(WholeReading, MarksExactlyTheSignsSpheresPathAndTrump)
{
    // The returned list is not checked here; EverySettingLandsAndIsShown already covers it.
    window.applySettings(FillSettings(GetParam()));
    const SignReading& reading = ReadingFor(GetParam());

    std::set<int> marked;
    // All sphere circles share the name ShpCircle and differ only by their index property.
    for (auto* circle : window.findChildren<SphereCircle*>(QStringLiteral("ShpCircle"))) {
        if (circle->fillColor() == kHighlightColour)
            marked.insert(circle->property("index").toInt());
    }
    // Sphere positions count from 1 and circle indexes from 0. For example, positions 2 and 5
    // expect circles 1 and 4 marked and no others.
    EXPECT_EQ(marked, (std::set<int>{reading.sphereOne->position - 1, reading.sphereTwo->position - 1}));

    QStringList markedLines;
    for (auto* line : window.findChildren<PathLine*>()) {
        if (line->lineColor() == kHighlightColour)
            markedLines.push_back(line->objectName());
    }
    // The line's name joins the two positions, sphereOne first. Positions 2 and 5 give ln25, and
    // exactly that one line may be marked.
    const QString line = QStringLiteral("ln%1%2").arg(reading.sphereOne->position).arg(reading.sphereTwo->position);
    EXPECT_EQ(markedLines, QStringList{line});

    QStringList shownTrumps;
    // Each sign has a trump label named lbl followed by the sign's name. Only the parameter sign's
    // label may be left unhidden.
    for (const SunSign sign : kAllSigns) {
        const QString trump = QStringLiteral("lbl") + QString::fromUtf8(SignName(sign).data());
        if (!control(trump)->isHidden())
            shownTrumps.push_back(trump);
    }
    EXPECT_EQ(shownTrumps, QStringList{QStringLiteral("lbl") + QString::fromUtf8(SignName(GetParam()).data())});
}

// Each instance is named by SignName, so a failure shows which sign it came from.
INSTANTIATE_TEST_SUITE_P(Signs, WholeReading, ::testing::ValuesIn(kAllSigns),
                         [](const auto& test) { return std::string(SignName(test.param)); });

} // namespace
} // namespace tavrin::testing
