#include "kit/message_box.h"

#include "kit/look.h"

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

MessageBox::Answer MessageBox::show(QWidget* parent, const Message& message)
{
    if (handler())
        return handler()(message);

    QMessageBox box(QMessageBox::Information, SharedText(kAppTitle), message.text,
                    message.buttons == Buttons::Ok ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No, parent);
    // Plain text: a lone CR in a message is shown as a line break.
    box.setTextFormat(Qt::PlainText);
    const int pressed = box.exec();
    if (message.buttons == Buttons::Ok)
        return Answer::Ok;
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace tavrin
