#include "display/panes.h"

#include "display/text_look.h"
#include "kit/look.h"
#include "reading/translatable.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace tavrin {
namespace {

// Qt shapes a paragraph of a box to lay it out, then drops the glyphs and
// shapes it again to place the caret, and once more to paint it. Told to
// keep them, each paragraph's layout shapes its text once. A change of the
// document is announced before its paragraphs are laid out again.
void KeepShapedGlyphs(QTextDocument* document)
{
    QObject::connect(document, &QTextDocument::contentsChange, document, [document](int from, int, int added) {
        for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= from + added;
             block = block.next())
            block.layout()->setCacheEnabled(true);
    });
}

} // namespace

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
    KeepShapedGlyphs(box->document());
    return box;
}

void NameDescriptionBox(QPlainTextEdit* box, const QString& name)
{
    const QString scrollBar = QCoreApplication::translate("tavrin::ReadingWindow", "%1 scroll bar").arg(name);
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

QString ReadingValue(std::string_view value)
{
    const QByteArray source(value.data(), static_cast<qsizetype>(value.size()));
    return DisplayText(QCoreApplication::translate(kReadingContext, source.constData()));
}

} // namespace tavrin
