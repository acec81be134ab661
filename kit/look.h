#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QPushButton;
class QWidget;

namespace tavrin {

inline constexpr auto kAppTitle = QT_TRANSLATE_NOOP("tavrin::Look", "Tavrin");

// "Tavrin v" and the version the build was made from.
QString WindowCaption();

// The business offer shown by the entry form, the main window and the About
// box; the About box makes its last sentence a link of its own.
inline constexpr auto kBusinessOffer =
    QT_TRANSLATE_NOOP("tavrin::Look", "Home Business Opportunity. Start your own Internet business and make money "
                                      "online. Get this software fully branded for your website. ");
inline constexpr auto kMoreDetails = QT_TRANSLATE_NOOP("tavrin::Look", "Click here for more details.");

// One of the texts above in the reader's language.
QString SharedText(const char* text);

// Window geometry is designed in twips, 15 to a pixel at 96 dpi. Qt's logical
// pixels follow the screen's scale factor, so this is the only conversion.
constexpr int Twips(int twips)
{
    return (twips >= 0 ? twips + 7 : twips - 7) / 15;
}

// The point sizes of the program's text.
namespace points {
inline constexpr double kText = 8.25;    // most text, menus, buttons and boxes
inline constexpr double kHeading = 9;    // the entry form's banner, frame title and reading button
inline constexpr double kLarge = 9.75;   // the main window's banner, headings and section captions
inline constexpr double kTitle = 14.25;  // the program's name on the main window
} // namespace points

namespace colour {
inline const QColor kDarkBlue{0, 0, 64};
inline const QColor kDarkRed{64, 0, 0};
inline const QColor kWhite{255, 255, 255};
} // namespace colour

// The program's typeface. Verdana where installed; DejaVu Sans, its closest
// free relative, everywhere else.
QFont VerdanaFont(double pointSize, bool bold = true, bool underline = false);

// Gives a control the one name that tests and people share: its object name,
// and the name a screen reader speaks for it. Labels, buttons and group boxes
// are spoken by their captions; the rest need `accessibleName`.
void Name(QWidget* widget, const QString& objectName, const QString& accessibleName = {});

// Tells a screen reader that a clickable label opens `what` in the browser.
void DescribeLink(QWidget* link, const QString& what);

// A white command button with black Verdana bold text, whatever it stands on.
QPushButton* WhiteButton(const QString& objectName, const QString& caption, double pointSize, QWidget* parent);

// Paints `widget`'s background in `colour` (frames, strips, panels).
void SetBackground(QWidget* widget, const QColor& colour);

// Sets the text colour of a label, button or box.
void SetTextColour(QWidget* widget, const QColor& colour);

} // namespace tavrin
