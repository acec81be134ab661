#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>

#include <vector>

namespace tavrin {

// A label whose text may wrap, kept in a layout. While a window is built
// and shown its layouts ask a wrapping label its height for the same few
// widths again and again, and QLabel lays the whole text out anew for each
// answer. This one remembers its answers for as long as everything they
// depend on stays as it was.
class WrappedLabel : public QLabel {
public:
    explicit WrappedLabel(const QString& text, QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

private:
    // What QLabel's answer depends on, besides the width.
    struct Measure {
        QString text;
        QFont font;
        QMargins contents;
        int margin;
        int indent;
        Qt::Alignment alignment;
        Qt::TextFormat format;
        bool wraps;
        bool operator==(const Measure&) const = default;
    };
    struct Answer {
        int width;
        int height;
    };

    Measure measure() const;

    mutable Measure measured_;
    mutable std::vector<Answer> answers_;
};

} // namespace tavrin
