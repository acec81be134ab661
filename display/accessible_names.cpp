/*
 * Keeps a caption, and optionally a card-name label, as dynamic properties on a QLabel.
 * RefreshAccessibleName can then rebuild the spoken name from the current texts whenever they
 * change. Both setters store the properties first and then refresh once.
 */
#include "display/accessible_names.h"

#include "kit/spoken_text.h"

#include <QLabel>

namespace tavrin {
namespace {

constexpr const char* kCaption = "accessibleCaption";
constexpr const char* kCardName = "accessibleCardName";

} // namespace

void ReadWithCaption(QLabel* label, const QString& caption)
{
    label->setProperty(kCaption, caption);
    RefreshAccessibleName(label);
}

void ReadWithCardName(QLabel* frame, const QString& caption, QLabel* cardName)
{
    frame->setProperty(kCaption, caption);
    // The card-name label is held as a QObject pointer. The cast at refresh yields null if it is
    // not a QLabel.
    frame->setProperty(kCardName, QVariant::fromValue<QObject*>(cardName));
    RefreshAccessibleName(frame);
}

void RefreshAccessibleName(QLabel* label)
{
    const QVariant caption = label->property(kCaption);
    // A label with no stored caption is one these functions never set up, so its name is left
    // untouched.
    if (!caption.isValid())
        return;
    const QVariant card = label->property(kCardName);
    if (!card.isValid()) {
        label->setAccessibleName(SpokenText(caption.toString() + QStringLiteral(": ") + label->text()));
        return;
    }
    const auto* cardName = qobject_cast<const QLabel*>(card.value<QObject*>());
    const QString name = cardName ? cardName->text().simplified() : QString();
    // If the card-name label is missing or holds only whitespace, the caption alone is read.
    label->setAccessibleName(
        SpokenText(name.isEmpty() ? caption.toString() : caption.toString() + QLatin1Char(' ') + name));
}

} // namespace tavrin
