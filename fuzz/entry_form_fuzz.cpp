// The entry form under any typing and any date: whatever reaches the name box,
// it holds only the letters A to Z and blanks, a typed letter appears in upper
// case where the cursor is, Backspace and Enter pass, any other typed
// character (control codes too) brings the one message and changes nothing;
// and the validation accepts exactly the real dates.
//
// Input: three bytes pick the day, month and year positions (each modulo the
// length of its list), the rest are key presses (see key_press_input.h).
#include "entry/entry_form.h"
#include "fuzz_check.h"
#include "key_press_input.h"
#include "kit/message_box.h"
#include "kit/settings_store.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

namespace tavrin::fuzz {
namespace {

const QString kOnlyLetters = QStringLiteral("Please Enter only Letters");
const QString kNoName = QStringLiteral("Please Enter  Your Name !");
const QString kFebruary = QStringLiteral("Please Enter Correct Date Or Month!");
const QString kThirtyDays = QStringLiteral("Please Enter Correct Date Or Month !");

constexpr int kFirstYear = 1900;
constexpr int kYears = 151;

// One form for the whole run, built the way the program builds it, with its
// settings in a private folder and every message recorded instead of shown.
struct Harness {
    explicit Harness(const QString& settingsFolder)
    {
        SetSettingsFolderForTesting(settingsFolder);
        MessageBox::setHandler([this](const MessageBox::Message& message) {
            messages.append(message.text);
            return MessageBox::Answer::No;
        });
        // Any way round the filter would bring these refused characters.
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted 1-\u00e9"));
        form = std::make_unique<EntryForm>();
        form->Form_Load();
        name = form->findChild<QLineEdit*>(QStringLiteral("txtName"));
        day = form->findChild<QComboBox*>(QStringLiteral("cboDate"));
        month = form->findChild<QComboBox*>(QStringLiteral("cboMonth"));
        year = form->findChild<QComboBox*>(QStringLiteral("cboYear"));
        Check(name && day && month && year, "the form has its name box and date lists");
    }

    QStringList messages;
    std::unique_ptr<EntryForm> form;
    QLineEdit* name = nullptr;
    QComboBox* day = nullptr;
    QComboBox* month = nullptr;
    QComboBox* year = nullptr;
};

Harness& harness()
{
    static QTemporaryDir settings;
    // Kept until the process ends, like the application object: widgets
    // destroyed among the exit handlers outlive parts of Qt and crash.
    static Harness* const instance = new Harness(settings.path());
    return *instance;
}

bool OnlyAllowedCharacters(const QString& text)
{
    for (const QChar character : text) {
        if (!(character >= u'A' && character <= u'Z') && character != u' ')
            return false;
    }
    return true;
}

bool IsAsciiLetter(QChar character)
{
    return (character >= u'A' && character <= u'Z') || (character >= u'a' && character <= u'z');
}

QString Describe(const KeyPress& press)
{
    return QStringLiteral("key 0x%1, modifiers 0x%2, text %3")
        .arg(press.key, 0, 16)
        .arg(press.modifiers.toInt(), 0, 16)
        .arg(Codes(press.text));
}

void TypeInto(Harness& h, const KeyPress& press)
{
    const QString before = h.name->text();
    // Typing replaces the selection, or goes in at the cursor.
    const int from = h.name->hasSelectedText() ? h.name->selectionStart() : h.name->cursorPosition();
    const qsizetype replaced = h.name->selectedText().size();
    h.messages.clear();

    QKeyEvent event(QEvent::KeyPress, press.key, press.modifiers, press.text);
    QApplication::sendEvent(h.name, &event);

    const QString after = h.name->text();
    const auto detail = [&] {
        return Describe(press) + QStringLiteral("\nbefore ") + Codes(before) + QStringLiteral("\nafter ") +
               Codes(after) + QStringLiteral("\nmessages ") + h.messages.join(u'|');
    };
    Check(OnlyAllowedCharacters(after), "the name holds only the letters A to Z and blanks", detail);
    Check(h.messages.isEmpty() || h.messages == QStringList{kOnlyLetters},
          "a key press brings at most the one message about letters", detail);
    if (!h.messages.isEmpty())
        Check(after == before, "a refused character changes nothing", detail);

    if (!press.typed)
        return;
    const QChar typed = *press.typed;
    // Backspace and Enter go through as editing keys.
    if (typed == u'\b' || typed == u'\r') {
        Check(h.messages.isEmpty(), "Backspace and Enter bring no message", detail);
    } else if (IsAsciiLetter(typed) || typed == u' ') {
        const QString expected = QString(before).replace(from, replaced, typed.toUpper());
        Check(h.messages.isEmpty(), "a typed letter or blank brings no message", detail);
        Check(after == expected, "a typed letter appears in upper case at the cursor",
              [&] { return detail() + QStringLiteral("\nexpected ") + Codes(expected); });
    } else {
        Check(h.messages == QStringList{kOnlyLetters}, "any other typed character brings the message", detail);
    }
}

void CheckValidation(Harness& h, int dayPosition, int monthPosition, int yearPosition)
{
    h.day->setCurrentIndex(dayPosition);
    h.month->setCurrentIndex(monthPosition);
    h.year->setCurrentIndex(yearPosition);
    const QString name = h.name->text();
    h.messages.clear();

    const bool accepted = h.form->ValidateBirthEntry();

    const bool realDate = QDate::isValid(kFirstYear + yearPosition, monthPosition + 1, dayPosition + 1);
    const auto detail = [&] {
        return QStringLiteral("name %1, date %2-%3-%4\nmessages %5")
            .arg(Codes(name))
            .arg(kFirstYear + yearPosition)
            .arg(monthPosition + 1)
            .arg(dayPosition + 1)
            .arg(h.messages.join(u'|'));
    };
    Check(accepted == (!name.isEmpty() && realDate), "the entry is accepted exactly with a name and a real date",
          detail);
    QStringList expected;
    if (name.isEmpty())
        expected = {kNoName};
    else if (!realDate)
        expected = {monthPosition == 1 ? kFebruary : kThirtyDays};
    Check(h.messages == expected, "a refused entry brings the message of its first fault, and only that", detail);
    Check(h.name->text() == name && h.day->currentIndex() == dayPosition && h.month->currentIndex() == monthPosition &&
              h.year->currentIndex() == yearPosition,
          "validation leaves the entries as they were", detail);
}

} // namespace
} // namespace tavrin::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    using namespace tavrin::fuzz;
    // Widgets without a display; the form is never shown, only driven.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_entry_form";
    static char* argv[] = {name, nullptr};
    // Kept until the process ends, see harness().
    new QApplication(argc, argv);
    harness();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tavrin::fuzz;
    if (size < 3)
        return -1;
    Harness& h = harness();
    // Setting the text also forgets the undo history of the last input.
    h.name->setText(QString());

    KeyPressInput presses({data + 3, size - 3});
    while (!presses.atEnd())
        TypeInto(h, presses.next());
    CheckValidation(h, data[0] % 31, data[1] % 12, data[2] % kYears);
    // Whatever the widgets posted is delivered, as the event loop would.
    QCoreApplication::processEvents();
    return 0;
}
