/*
 * Builds the third tab's column of centred headings and paragraph labels on `panel`, top to
 * bottom, and returns the three labels the hover display fills later. The value labels start with
 * no caption, and ReadWithCaption gives each one a spoken name from a translated caption. The path
 * caption is a single string: it is shown as a visible label and reused as the spoken name of the
 * path label under it. Tops are fixed in twips, so moving one row means checking the rows next to
 * it.
 */
#include "display/accessible_names.h"
#include "display/panes.h"
#include "display/tab_pages.h"
#include "display/text_look.h"
#include "reading/control_names.h"

#include <QCoreApplication>
#include <QLabel>

namespace tavrin {
namespace {

// Every row of the tab spans the panel less a margin on each side (twips).
constexpr int kLeft = 150;
constexpr int kWidth = 8175;
constexpr int kLineHeight = 270;

// Every centred row shares the left edge, width and height, so only the name, caption, look and
// top change. The label is returned so the caller can keep it or give it a spoken name.
QLabel* addCentredLine(QWidget* panel, const QString& name, const QString& caption, const TextLook& textLook, int top)
{
    return AddLabel(panel, name, caption, textLook, QRect(kLeft, top, kWidth, kLineHeight), Qt::AlignCenter);
}

} // namespace

SignTab BuildSignTab(QWidget* panel)
{
    SignTab tab{};
    // The sun sign label is created empty, so its only name for screen readers is the "Your sun
    // sign" caption.
    ReadWithCaption(addCentredLine(panel, ControlName(control::kSunSignName), QString(), look::kSignHeading, 120),
                    QCoreApplication::translate("tavrin::ReadingWindow", "Your sun sign"));
    // The paragraph runs from 450 to 3225 twips, which ends above the path caption at 3330.
    tab.sunSignDescription = AddParagraphLabel(panel, ControlName(control::kSunSignDescription), QRect(kLeft, 450, kWidth, 2775));
    ReadWithCaption(tab.sunSignDescription,
                    QCoreApplication::translate("tavrin::ReadingWindow", "About your sun sign"));
    const QString pathCaption =
        QCoreApplication::translate("tavrin::ReadingWindow", "Path Associated With Your Sun Sign");
    addCentredLine(panel, QStringLiteral("lblCaptionPathAssociated"), pathCaption, look::kSignHeading, 3330);
    ReadWithCaption(addCentredLine(panel, ControlName(control::kLiesPathName), QString(), look::kTabPathName, 3660),
                    pathCaption);
    tab.sphereName = addCentredLine(panel, ControlName(control::kSphereName), QString(), look::kHoveredSphereName, 4020);
    ReadWithCaption(tab.sphereName, QCoreApplication::translate("tavrin::ReadingWindow", "Sphere"));
    // It runs from 4350 to 7005 twips, which ends above the hint line at 7170.
    tab.sphereDescription = AddParagraphLabel(panel, ControlName(control::kSphereDescription), QRect(kLeft, 4350, kWidth, 2655));
    ReadWithCaption(tab.sphereDescription, QCoreApplication::translate("tavrin::ReadingWindow", "About the sphere"));
    addCentredLine(panel, QStringLiteral("lblCaptionMoveYourMouse"),
                   QCoreApplication::translate("tavrin::ReadingWindow",
                                               "Move Your Mouse Over The Sephiroths To Know More About Sephiroths"),
                   look::kTabHint, 7170);
    return tab;
}

} // namespace tavrin
