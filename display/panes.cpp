#include "display/panes.h"

#include "display/text_look.h"
#include "kit/look.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace tavrin {

QPlainTextEdit* AddDescriptionBox(QWidget* parent, const QString& objectName, const QRect& twips)
{
    auto* box = new QPlainTextEdit(parent);
    Name(box, objectName);
    box->setReadOnly(true);
    // Read-only boxes hide the caret unless the keyboard may move it.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setFont(VerdanaFont(points::kText));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour::kWhite);
    palette.setColor(QPalette::Text, colour::kDarkRed);
    box->setPalette(palette);
    box->setGeometry(TwipsRect(twips));
    return box;
}

void NameDescriptionBox(QPlainTextEdit* box, const QString& name)
{
    const QString scrollBar = name + QStringLiteral(" scroll bar");
    box->setAccessibleName(name);
    box->viewport()->setAccessibleName(name);
    box->verticalScrollBar()->setAccessibleName(scrollBar);
    // The scroll bar stands in a container of its own.
    box->verticalScrollBar()->parentWidget()->setAccessibleName(scrollBar);
}

QLabel* AddParagraphLabel(QWidget* parent, const QString& objectName, const QRect& twips)
{
    return AddLabel(parent, objectName, QString(), look::kParagraph, twips, Qt::AlignHCenter | Qt::AlignTop);
}

QLabel* AddPictureFrame(QWidget* parent, const QString& objectName, int left, int top)
{
    auto* frame = new QLabel(parent);
    Name(frame, objectName);
    frame->setAlignment(Qt::AlignCenter);
    frame->setGeometry(TwipsRect(left, top, 1245, 1185));
    return frame;
}

QString DisplayText(const QString& text)
{
    QString lines = text;
    return lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace tavrin
