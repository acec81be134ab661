// A wrapped label remembers the heights it gave its layout; whatever it is
// asked, and whatever changed in between, it must answer as QLabel does.
#include "kit/wrapped_label.h"

#include <QFont>

#include <functional>

#include <gtest/gtest.h>

namespace tavrin {
namespace {

// Long enough that its wrapped height changes across the widths in kWidths.
const QString kText = QStringLiteral("Welcome to Tavrin. This text wraps onto as many lines as its width asks for, "
                                     "and fewer when it may be wider.");

// One change to a label between two rounds of questions.
struct ChangeRow {
    // Names the change in failure messages.
    const char* what;
    std::function<void(QLabel&)> change;
};

// Each change touches something a QLabel's height depends on: the text, font, margins, indent,
// wrapping, text format or alignment.
const ChangeRow kChanges[] = {
    {"text", [](QLabel& label) { label.setText(kText + kText); }},
    {"font", [](QLabel& label) { label.setFont(QFont(label.font().family(), 20)); }},
    {"bold", [](QLabel& label) {
         QFont font = label.font();
         font.setBold(true);
         label.setFont(font);
     }},
    {"margin", [](QLabel& label) { label.setMargin(12); }},
    {"indent", [](QLabel& label) { label.setIndent(40); }},
    {"contents margins", [](QLabel& label) { label.setContentsMargins(20, 5, 30, 5); }},
    {"no wrapping", [](QLabel& label) { label.setWordWrap(false); }},
    {"rich text", [](QLabel& label) {
         label.setTextFormat(Qt::RichText);
         label.setText(QStringLiteral("<h1>") + kText + QStringLiteral("</h1>"));
     }},
    {"alignment", [](QLabel& label) { label.setAlignment(Qt::AlignRight | Qt::AlignBottom); }},
};

// 120 and 121 differ by one pixel, and 120 and 40 are asked again after larger widths, so a
// remembered height must belong to its exact width and give the same value when asked a second
// time.
const int kWidths[] = {40, 120, 121, 300, 1000, 120, 40};

void expectSameAnswers(const QLabel& plain, const WrappedLabel& wrapped, const char* after)
{
    // For each width, the wrapped label's answer is compared with a plain QLabel's in the same
    // state.
    for (const int width : kWidths)
        EXPECT_EQ(wrapped.heightForWidth(width), plain.heightForWidth(width)) << "width " << width << " after " << after;
}

TEST(WrappedLabel, AnswersAsQLabelDoesAfterEveryChange)
{
    // Fresh labels for each row, so only one change is tested at a time.
    for (const ChangeRow& row : kChanges) {
        QLabel plain(kText);
        WrappedLabel wrapped(kText);
        // Word wrap is switched on through QLabel pointers, in the same way for both labels.
        for (QLabel* label : {&plain, static_cast<QLabel*>(&wrapped)})
            label->setWordWrap(true);
        expectSameAnswers(plain, wrapped, "construction");
        // Both labels get the same change before they are asked again.
        row.change(plain);
        row.change(wrapped);
        expectSameAnswers(plain, wrapped, row.what);
    }
}

TEST(WrappedLabel, AnswersAsQLabelWhenOnlyTheTextOrFontChanges)
{
    QLabel plain(kText);
    WrappedLabel wrapped(kText);
    for (QLabel* label : {&plain, static_cast<QLabel*>(&wrapped)}) {
        label->setWordWrap(true);
        // Both labels get the same size, so their geometry matches while their font and text
        // change.
        label->resize(200, 100);
    }
    // Each round asks again for widths answered before the change.
    for (const int size : {9, 11, 9}) {
        for (QLabel* label : {&plain, static_cast<QLabel*>(&wrapped)})
            label->setFont(QFont(label->font().family(), size));
        expectSameAnswers(plain, wrapped, "a new size");
    }
    // The text goes short, then long, then short again, the same check for text changes.
    for (const QString& text : {QStringLiteral("Short."), kText, QStringLiteral("Short.")}) {
        plain.setText(text);
        wrapped.setText(text);
        expectSameAnswers(plain, wrapped, "a new text");
    }
}

} // namespace
} // namespace tavrin
