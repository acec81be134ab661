#include "kit/message_box.h"

#include "kit/look.h"
#include "kit/spoken_text.h"

#include <QLabel>
#include <QMessageBox>

namespace tavrin {
namespace {

MessageBox::Handler& handler()
{
    static MessageBox::Handler current;
    return current;
}

} // namespace

void MessageBox::inform(QWidget* parent, const QString& text)
{
    show(parent, {text, Buttons::Ok});
}

MessageBox::Answer MessageBox::ask(QWidget* parent, const QString& text)
{
    return show(parent, {text, Buttons::YesNo});
}

void MessageBox::setHandler(Handler replacement)
{
    handler() = std::move(replacement);
}

std::unique_ptr<QMessageBox> MessageBox::build(QWidget* parent, const Message& message)
{
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Information, SharedText(kAppTitle), message.text,
        message.buttons == Buttons::Ok ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No, parent);
    // Plain text: a lone CR in a message is shown as a line break. A screen
    // reader is given the text with its breaks read as spaces.
    box->setTextFormat(Qt::PlainText);
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text() == message.text)
            label->setAccessibleName(SpokenText(message.text));
    }
    return box;
}

MessageBox::Answer MessageBox::show(QWidget* parent, const Message& message)
{
    if (handler())
        return handler()(message);

    const std::unique_ptr<QMessageBox> box = build(parent, message);
    const int pressed = box->exec();
    if (message.buttons == Buttons::Ok)
        return Answer::Ok;
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace tavrin
