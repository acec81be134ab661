/*
 * Caches QLabel's heightForWidth answers per width, dropping them all whenever any input recorded
 * in Measure differs from the one last seen.
 */
#include "kit/wrapped_label.h"

#include <algorithm>

namespace tavrin {

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent), measured_(measure()) {}

WrappedLabel::Measure WrappedLabel::measure() const
{
    return {text(), font(), contentsMargins(), margin(), indent(), alignment(), textFormat(), wordWrap()};
}

int WrappedLabel::heightForWidth(int width) const
{
    const Measure now = measure();
    // Checked on every call because QLabel's setters do not tell this class; a changed font
    // empties every remembered width.
    if (!(now == measured_)) {
        measured_ = now;
        answers_.clear();
    }
    const auto known = std::ranges::find(answers_, width, &Answer::width);
    if (known != answers_.end())
        return known->height;
    const int height = QLabel::heightForWidth(width);
    answers_.push_back({width, height});
    return height;
}

} // namespace tavrin
