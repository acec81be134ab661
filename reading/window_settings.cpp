/*
 * Turns the reading of one sign into an ordered list of control settings for the result window.
 * SettingList appends one WindowSetting per call, and fillSphere and fillPathCard write the
 * repeated blocks. FillSettings walks the reading's spheres, path and cards in a fixed order and
 * then takes the list. The stream operator prints one setting on one line for diagnostics. No
 * widget is touched here; the caller applies the list.
 */
#include "reading/window_settings.h"

#include "reading/control_names.h"
#include "reading/sign_reading.h"

#include <ostream>

namespace tavrin {
namespace {

// Collects settings in call order; each helper fixes the property, so callers pass only the
// control and the value.
class SettingList {
public:
    void caption(std::string_view control, std::string_view value) { add(control, Property::Caption, std::string(value)); }
    void text(std::string_view control, std::string_view value) { add(control, Property::Text, std::string(value)); }
    void picture(std::string_view control, std::string_view list, int index)
    {
        add(control, Property::Picture, PictureRef{std::string(list), index});
    }
    void visible(std::string_view control, bool shown) { add(control, Property::Visible, shown); }
    void lineColour(std::string_view control, Rgb colour) { add(control, Property::LineColour, colour); }
    // The only setting with an element index: the circle control is an array, and index, a
    // sphere's diagram index, picks its element.
    void circleColour(int index, Rgb colour)
    {
        settings_.push_back({std::string(control::kCircle), index, Property::FillColour, colour});
    }

    // Moves the collected list out and leaves the builder without it, so it is called once, at the
    // end.
    std::vector<WindowSetting> take() { return std::move(settings_); }

private:
    void add(std::string_view control, Property property, SettingValue value)
    {
        settings_.push_back({std::string(control), WindowSetting::kNoIndex, property, std::move(value)});
    }

    std::vector<WindowSetting> settings_;
};

// A number with no card gives an empty string, which is still written as a setting.
std::string cardText(int number)
{
    const HexagramCard* card = FindHexagramCard(number);
    return card ? CardText(*card) : std::string{};
}

void fillSphere(SettingList& out, const control::SphereBlock& controls, const SphereAttributes& sphere)
{
    out.caption(controls.head, sphere.name);
    out.text(controls.sphereDescription, sphere.sphereText());
    out.text(controls.angelDescription, sphere.angelText());
    out.caption(controls.sign, sphere.name);
    out.caption(controls.position, sphere.positionText);
    out.caption(controls.planetaryRuler, sphere.planetaryRuler);
    out.caption(controls.archangel, sphere.archangel);
    out.caption(controls.luckyDay, sphere.luckyDay);
    out.caption(controls.colour, sphere.colour);
    out.caption(controls.wood, sphere.wood);
    out.caption(controls.keyword, sphere.keywords);
    out.caption(controls.metal, sphere.metal);
}

void fillPathCard(SettingList& out, const control::CardColumn& column, const NamedCard& card)
{
    // The card's number doubles as the picture's index in the path card image list.
    out.picture(column.picture, control::kPathCardImageList, card.number);
    out.text(column.text, cardText(card.number));
    out.caption(column.name, card.name);
}

} // namespace

std::vector<WindowSetting> FillSettings(SunSign sign)
{
    const SignReading& reading = ReadingFor(sign);
    const SphereAttributes& one = *reading.sphereOne;
    const SphereAttributes& two = *reading.sphereTwo;
    const PathAttributes& path = *reading.path;
    SettingList out;

    // The sign's trump label is shown, and sphere one's circle and the line between both sphere
    // positions are highlighted. Sphere two's circle follows just before its own block.
    out.visible(control::TrumpLabelName(sign), true);
    out.circleColour(one.diagramIndex(), kHighlight);
    out.lineColour(control::PathLineName(one.position, two.position), kHighlight);

    fillSphere(out, control::kSphereOne, one);

    out.circleColour(two.diagramIndex(), kHighlight);
    fillSphere(out, control::kSphereTwo, two);

    out.caption(control::kPathName, path.pathName);
    out.text(control::kPathDescription, path.pathText());
    out.caption(control::kHebrewLetter, path.hebrewLetter);
    out.caption(control::kLocation, path.location);
    out.caption(control::kCorrespondingPlanet, path.planet);
    out.caption(control::kYetsiraticAttribution, path.yetsiraticAttribution);
    out.caption(control::kPathColour, path.colour);
    out.caption(control::kElement, path.element);

    out.caption(control::kSunSignDescription, reading.personalityText);
    out.caption(control::kSunSignName, SignName(sign));
    out.caption(control::kLiesPathName, path.pathName);

    // front() needs at least one path card in the reading; a second card, when present, fills the
    // right-hand column.
    fillPathCard(out, control::kFirstPathCard, reading.pathCards.front());

    const control::CardColumn& second = control::kSecondPathCard;
    if (reading.pathCards.size() > 1) {
        fillPathCard(out, second, reading.pathCards[1]);
    } else {
        // A path with one card hides the whole right-hand column, caption too.
        out.visible(second.picture, false);
        out.visible(second.text, false);
        out.visible(second.name, false);
        out.visible(second.caption, false);
    }

    const control::SphereBlock& blockOne = control::kSphereOne;
    const control::SphereBlock& blockTwo = control::kSphereTwo;
    // Each sphere's hexagram number serves both as the picture index and as the card whose text is
    // looked up.
    out.picture(blockOne.cardPicture, blockOne.cardImageList, one.hexagram);
    out.picture(blockTwo.cardPicture, blockTwo.cardImageList, two.hexagram);
    out.text(blockOne.cardText, cardText(one.hexagram));
    out.text(blockTwo.cardText, cardText(two.hexagram));
    out.caption(blockOne.cardName, reading.sphereOneCardName);
    out.caption(blockTwo.cardName, reading.sphereTwoCardName);

    return out.take();
}

std::ostream& operator<<(std::ostream& out, const WindowSetting& setting)
{
    // Indexed by the Property value, so this order must stay that of the enum; FillColour prints
    // as fill and LineColour as line.
    static constexpr std::string_view kProperties[] = {"caption", "text", "picture", "visible", "fill", "line"};
    out << setting.control;
    // Only indexed settings show their element: a circle setting at index 3 prints its control
    // name followed by (3).
    if (setting.index != WindowSetting::kNoIndex)
        out << '(' << setting.index << ')';
    out << '.' << kProperties[static_cast<int>(setting.property)] << " = ";
    std::visit(
        [&out](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            // Strings are cut to 40 characters, so a 50-character text prints its first 40
            // followed by .... The final else branch is PictureRef, printed as list[index].
            if constexpr (std::is_same_v<T, std::string>)
                out << '"' << value.substr(0, 40) << (value.size() > 40 ? "..." : "") << '"';
            else if constexpr (std::is_same_v<T, bool>)
                out << (value ? "true" : "false");
            else if constexpr (std::is_same_v<T, Rgb>)
                out << "RGB(" << value.red << ',' << value.green << ',' << value.blue << ')';
            else
                out << value.imageList << '[' << value.index << ']';
        },
        setting.value);
    return out;
}

} // namespace tavrin
