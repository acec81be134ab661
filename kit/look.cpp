#include "kit/look.h"

#include "build_facts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace tavrin {

QString WindowCaption()
{
    return QCoreApplication::translate("tavrin::Look", "Tavrin v%1").arg(QStringLiteral(TAVRIN_VERSION));
}

QString SharedText(const char* text)
{
    return QCoreApplication::translate("tavrin::Look", text);
}

namespace {

// The families of the typeface that are installed, in order of preference,
// looked up once. Qt matches a family that is missing again for every size
// and weight, through fontconfig's fallbacks, before it takes the next one;
// only when neither is installed does the whole list go to Qt.
const QStringList& InstalledFamilies()
{
    static const QStringList families = [] {
        const QStringList wanted{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")};
        QStringList installed;
        for (const QString& family : wanted) {
            if (!QFontDatabase::styles(family).isEmpty())
                installed.append(family);
        }
        return installed.isEmpty() ? wanted : installed;
    }();
    return families;
}

} // namespace

QFont VerdanaFont(double pointSize, bool bold, bool underline)
{
    QFont font(QStringLiteral("Verdana"));
    font.setFamilies(InstalledFamilies());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void Name(QWidget* widget, const QString& objectName, const QString& accessibleName)
{
    widget->setObjectName(objectName);
    if (!accessibleName.isEmpty())
        widget->setAccessibleName(accessibleName);
}

void DescribeLink(QWidget* link, const QString& what)
{
    link->setAccessibleDescription(
        QCoreApplication::translate("tavrin::Look", "Opens %1 in your web browser").arg(what));
}

void SetBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

QPushButton* WhiteButton(const QString& objectName, const QString& caption, double pointSize, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    Name(button, objectName);
    button->setFont(VerdanaFont(pointSize));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour::kWhite);
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
    return button;
}

} // namespace tavrin
