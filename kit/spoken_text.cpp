#include "kit/spoken_text.h"

#include <algorithm>

namespace tavrin {
namespace {

bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control;
}

} // namespace

QString SpokenText(const QString& text)
{
    QString spoken;
    spoken.reserve(text.size());
    bool broken = false;
    for (const QChar c : text) {
        if (isControl(c)) {
            broken = true;
            continue;
        }
        // A break between words reads as the space it stands for; at either
        // end of the text, or beside a blank, it adds nothing.
        if (broken && !spoken.isEmpty() && !spoken.back().isSpace() && !c.isSpace())
            spoken += QLatin1Char(' ');
        broken = false;
        spoken += c;
    }
    return spoken;
}

bool HasControlCharacter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), isControl);
}

} // namespace tavrin
