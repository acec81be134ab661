#pragma once

#include <QString>

#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace tavrin {

// Every message the program shows goes through here: modal, titled "Tavrin",
// with the information icon. Tests put a handler in place to read the message
// and answer it without a dialog appearing.
class MessageBox {
public:
    enum class Answer { Ok, Yes, No };
    enum class Buttons { Ok, YesNo };

    struct Message {
        QString text;
        Buttons buttons;
    };
    using Handler = std::function<Answer(const Message&)>;

    // One OK button.
    static void inform(QWidget* parent, const QString& text);
    // Yes and No; the answer.
    static Answer ask(QWidget* parent, const QString& text);

    // Replaces the real dialog; an empty handler puts it back.
    static void setHandler(Handler handler);

    // The real dialog for `message`, not yet shown.
    static std::unique_ptr<QMessageBox> build(QWidget* parent, const Message& message);

private:
    static Answer show(QWidget* parent, const Message& message);
};

} // namespace tavrin
