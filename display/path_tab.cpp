/*
 * Builds the path tab's controls on a given panel, places in twips. A path heading and description
 * run across the top, then two card columns each with a name, a picture frame, a caption and a
 * description box, then six caption and value rows, and last a non-visual list of hexagram
 * pictures. Each control takes its name from the control table, so that other parts of the window,
 * such as the pane links, can find it by that name; the value labels start empty.
 */
#include "display/accessible_names.h"
#include "display/image_list.h"
#include "display/panes.h"
#include "display/tab_pages.h"
#include "display/text_look.h"
#include "reading/control_names.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include <array>

namespace tavrin {
namespace {

// One of the two card columns, positions in twips.
struct CardColumn {
    const control::CardColumn* controls;
    const char* card; // which card, in the accessible names
    int left, width;
};

// The first column spans 150 to 4365, the second starts 105 twips later at 4470 and ends at 8325,
// the heading's right edge (150 + 8175). The card words are only marked for translation here and
// are translated when the names are built.
constexpr std::array<CardColumn, 2> kColumns = {{
    {&control::kFirstPathCard, QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "first card"), 150, 4215},
    {&control::kSecondPathCard, QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "second card"), 4470, 3855},
}};

struct FieldRow {
    const char* caption;
    std::string_view valueName;
};

// The value names also give the caption names, as the loop below shows.
constexpr std::array<FieldRow, 6> kFields = {{
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Hebrew Letter"), control::kHebrewLetter},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Location"), control::kLocation},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Corresponding Planet"), control::kCorrespondingPlanet},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Yetsiratic Attribution"), control::kYetsiraticAttribution},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Color"), control::kPathColour},
    {QT_TRANSLATE_NOOP("tavrin::ReadingWindow", "Element"), control::kElement},
}};

// Six rows from 5400 at a pitch of 300: the last starts at 6900 and ends at 7140, with 60 twips
// between rows.
constexpr int kFieldsTop = 5400;
constexpr int kFieldPitch = 300;
constexpr int kFieldHeight = 240;
constexpr int kCaptionLeft = 150;
constexpr int kCaptionWidth = 2400;
// Values start 150 twips after the captions end (150 + 2400 = 2550) and reach 8325, the heading's
// right edge.
constexpr int kValueLeft = 2700;
constexpr int kValueWidth = 5625;

void addCardColumn(QWidget* panel, const CardColumn& column)
{
    const QString hexagram = QCoreApplication::translate("tavrin::ReadingWindow", "Iching hexagram");
    const QString moreAbout = QCoreApplication::translate("tavrin::ReadingWindow", "More About Iching Hexagram");
    // Room for a long card name to take two lines.
    const control::CardColumn& controls = *column.controls;
    QLabel* cardName = AddLabel(panel, ControlName(controls.name), QString(), look::kCardName,
                                QRect(column.left, 2280, column.width, 480), Qt::AlignLeft | Qt::AlignBottom);
    ReadWithCaption(cardName, hexagram);
    // The column stacks downward: name ending at 2760, picture 2790 to 3975, caption 4020 to 4260,
    // description 4290 to 5265, all above the fields at 5400.
    ReadWithCardName(AddPictureFrame(panel, ControlName(controls.picture), column.left, 2790), hexagram, cardName);
    AddLabel(panel, ControlName(controls.caption), moreAbout, look::kSectionCaption, QRect(column.left, 4020, column.width, 240));
    // The box is named after its caption and its card, for example "More About Iching Hexagram,
    // first card", so a screen reader tells the two boxes apart.
    NameDescriptionBox(AddDescriptionBox(panel, ControlName(controls.text), QRect(column.left, 4290, column.width, 975)),
                       moreAbout + QStringLiteral(", ") +
                           QCoreApplication::translate("tavrin::ReadingWindow", column.card));
}

} // namespace

void BuildPathTab(QWidget* panel)
{
    ReadWithCaption(
        AddLabel(panel, ControlName(control::kPathName), QString(), look::kPathHeading, QRect(150, 90, 8175, 255)),
        QCoreApplication::translate("tavrin::ReadingWindow", "Your path"));
    NameDescriptionBox(AddDescriptionBox(panel, ControlName(control::kPathDescription), QRect(150, 390, 8175, 1815)),
                       QCoreApplication::translate("tavrin::ReadingWindow", "About your path"));
    for (const CardColumn& column : kColumns)
        addCardColumn(panel, column);

    int top = kFieldsTop;
    for (const FieldRow& field : kFields) {
        const QString valueName = ControlName(field.valueName);
        const QString caption = QCoreApplication::translate("tavrin::ReadingWindow", field.caption);
        // Drops the first three characters of the value's name and puts "lblCaption" before the
        // rest: a value named "abcLocation" gives "lblCaptionLocation".
        AddLabel(panel, QStringLiteral("lblCaption") + valueName.mid(3), caption, look::kFieldCaption,
                 QRect(kCaptionLeft, top, kCaptionWidth, kFieldHeight));
        ReadWithCaption(
            AddLabel(panel, valueName, QString(), look::kFieldValue, QRect(kValueLeft, top, kValueWidth, kFieldHeight)),
            caption);
        top += kFieldPitch;
    }

    // Owned by the panel, whose pixel ratio it draws its pictures at.
    new ImageList(ControlName(control::kPathCardImageList), panel);
}

} // namespace tavrin
