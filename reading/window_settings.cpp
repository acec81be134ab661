#include "reading/window_settings.h"

#include "reading/sign_reading.h"

#include <ostream>

namespace tavrin {
namespace {

constexpr std::string_view kPathCardList = "IMGPathsCard";
constexpr std::string_view kSphereOneCardList = "IMGSephirothsOneCard";
constexpr std::string_view kSphereTwoCardList = "IMGSephirothsTwoCard";

// The controls of one sphere block of the first tab, in the order they are
// filled after the heading and the two description boxes.
struct SphereControls {
    std::string_view head;
    std::string_view sphereDescription;
    std::string_view angelDescription;
    std::string_view sign;
    std::string_view position;
    std::string_view planetaryRuler;
    std::string_view archangel;
    std::string_view luckyDay;
    std::string_view colour;
    std::string_view wood;
    std::string_view keyword;
    std::string_view metal;
};

constexpr SphereControls kSphereOne = {
    "lblOneSphereHead", "txtOneSphereDesc", "txtOneAngelDesc", "lblOneSphereSign", "lblOnePositionInTreeOfLife",
    "lblOnePlanetaryRuler", "lblOneArchangel", "lblOneLuckyDay", "lblOneColor", "lblOneWood", "lblOneKeyword",
    "lblOneMetal",
};

constexpr SphereControls kSphereTwo = {
    "lblTwoSphereHead", "txtTwoSphereDesc", "txtTwoAngelDesc", "lblTwoSphereSign", "lblTwoPositionInTreeOfLife",
    "lblTwoPlanetaryRuler", "lblTwoArchangel", "lblTwoLuckyDay", "lblTwoColor", "lblTwoWood", "lblTwoKeyword",
    "lblTwoMetal",
};

struct CardColumn {
    std::string_view picture;
    std::string_view text;
    std::string_view name;
};

constexpr CardColumn kFirstPathCard = {"picPathsCardOne", "txtAboutYourPathsCardsOne", "lblPathsCardNameOne"};
constexpr CardColumn kSecondPathCard = {"picPathsCardTwo", "txtAboutYourPathsCardsTwo", "lblPathsCardNameTwo"};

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
    void circleColour(int index, Rgb colour)
    {
        settings_.push_back({"ShpCircle", index, Property::FillColour, colour});
    }

    std::vector<WindowSetting> take() { return std::move(settings_); }

private:
    void add(std::string_view control, Property property, SettingValue value)
    {
        settings_.push_back({std::string(control), WindowSetting::kNoIndex, property, std::move(value)});
    }

    std::vector<WindowSetting> settings_;
};

std::string cardText(int number)
{
    const HexagramCard* card = FindHexagramCard(number);
    return card ? CardText(*card) : std::string{};
}

void fillSphere(SettingList& out, const SphereControls& controls, const SphereAttributes& sphere)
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

void fillPathCard(SettingList& out, const CardColumn& column, const NamedCard& card)
{
    out.picture(column.picture, kPathCardList, card.number);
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

    out.visible(reading.trumpLabel, true);
    out.circleColour(one.diagramIndex(), kHighlight);
    out.lineColour(path.diagramLine, kHighlight);

    fillSphere(out, kSphereOne, one);

    out.circleColour(two.diagramIndex(), kHighlight);
    fillSphere(out, kSphereTwo, two);

    out.caption("lblPathName", path.pathName);
    out.text("txtPathDecs", path.pathText());
    out.caption("lblHebrewLetter", path.hebrewLetter);
    out.caption("lblLocation", path.location);
    out.caption("lblCorrespondingPlanet", path.planet);
    out.caption("lblYetsiraticAttribution", path.yetsiraticAttribution);
    out.caption("lblColor", path.colour);
    out.caption("lblElement", path.element);

    out.caption("lblSunSignDesc", reading.personalityText);
    out.caption("lblSunSignName", SignName(sign));
    out.caption("lblLiesPathName", path.pathName);

    fillPathCard(out, kFirstPathCard, reading.pathCards.front());

    if (reading.pathCards.size() > 1) {
        fillPathCard(out, kSecondPathCard, reading.pathCards[1]);
    } else {
        // A path with one card hides the whole right-hand column, caption too.
        out.visible(kSecondPathCard.picture, false);
        out.visible(kSecondPathCard.text, false);
        out.visible(kSecondPathCard.name, false);
        out.visible("lblMoreAboutCaption", false);
    }

    out.picture("PicOneSephirothsCard", kSphereOneCardList, one.hexagram);
    out.picture("PicTwoSephirothsCard", kSphereTwoCardList, two.hexagram);
    out.text("txtOneSephriothCardDesc", cardText(one.hexagram));
    out.text("txtTwoSephriothCardDesc", cardText(two.hexagram));
    out.caption("lbSephirothSOneCardName", reading.sphereOneCardName);
    out.caption("lbSephirothSTwoCardName", reading.sphereTwoCardName);

    return out.take();
}

std::ostream& operator<<(std::ostream& out, const WindowSetting& setting)
{
    static constexpr std::string_view kProperties[] = {"caption", "text", "picture", "visible", "fill", "line"};
    out << setting.control;
    if (setting.index != WindowSetting::kNoIndex)
        out << '(' << setting.index << ')';
    out << '.' << kProperties[static_cast<int>(setting.property)] << " = ";
    std::visit(
        [&out](const auto& value) {
            using T = std::decay_t<decltype(value)>;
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
