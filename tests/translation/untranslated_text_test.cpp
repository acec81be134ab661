// Every text a user sees goes through translation. A translator that returns
// every text it is asked for between marks stands in for a real one: then
// every caption, menu, title, message, tip and accessible name of every
// window shows the marks, and every text the windows asked for is one that
// lupdate read into the catalogue, or no translation could ever reach it.
#include "explore/explorer_window.h"
#include "keep/reading_document.h"
#include "kit/settings_store.h"
#include "kit/update_reminder.h"
#include "reading/control_names.h"
#include "reading/sign_reading.h"
#include "shell/single_instance.h"
#include "tests/support/print_qstring.h"
#include "tests/support/program_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSet>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrin {
namespace {

constexpr QChar kOpen(0x27E6);  // ⟦
constexpr QChar kClose(0x27E7); // ⟧

using Message = std::pair<QString, QString>; // context, source text

// Returns every text between the marks, in every context, Qt's own too, and
// remembers what it was asked for.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        asked.insert({QString::fromUtf8(context), QString::fromUtf8(sourceText)});
        return kOpen + QString::fromUtf8(sourceText) + kClose;
    }
    bool isEmpty() const override { return false; }

    mutable QSet<Message> asked;
};

// Every letter of `text` stands between the marks. Digits, blanks and
// punctuation need none: a number or a ", " between two translated texts
// reads the same in any language.
bool LettersAllMarked(const QString& text)
{
    int depth = 0;
    for (const QChar c : text) {
        if (c == kOpen)
            ++depth;
        else if (c == kClose)
            --depth;
        else if (depth == 0 && c.isLetter())
            return false;
    }
    return true;
}

// Where a control shows one of the long texts of content/, which are not
// translated (a translation ships content files of its own).
enum class LongText { Shown, Description };

struct LongTextControl {
    std::string_view name;
    LongText where;
};

// The controls that show the long texts. What they show is left out, also
// where a screen reader reads it after a caption; their captions and names
// are still checked.
constexpr LongTextControl kLongTextControls[] = {
    {control::kSphereOne.cardText, LongText::Shown},
    {control::kSphereOne.sphereDescription, LongText::Shown},
    {control::kSphereOne.angelDescription, LongText::Shown},
    {control::kSphereTwo.cardText, LongText::Shown},
    {control::kSphereTwo.sphereDescription, LongText::Shown},
    {control::kSphereTwo.angelDescription, LongText::Shown},
    {control::kPathDescription, LongText::Shown},
    {control::kFirstPathCard.text, LongText::Shown},
    {control::kSecondPathCard.text, LongText::Shown},
    {control::kSunSignDescription, LongText::Shown},
    {control::kSphereDescription, LongText::Shown},
    {"lblClick", LongText::Description}, // the diagram's sphere, described
    {"lblText", LongText::Shown},        // the explorer's texts about a page
};

QString ShownText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget))
        return box->toPlainText();
    return {};
}

// The long text each long-text control of `window` shows now.
QHash<const QObject*, QString> LongTexts(const QWidget* window)
{
    QHash<const QObject*, QString> texts;
    for (const LongTextControl& row : kLongTextControls) {
        const QString name = QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size()));
        for (const QWidget* control : window->findChildren<QWidget*>(name))
            texts.insert(control, row.where == LongText::Shown ? ShownText(control) : control->accessibleDescription());
    }
    return texts;
}

class Walker {
public:
    explicit Walker(QWidget* window) : longTexts_(LongTexts(window)) {}

    // Every text of `window` that bypasses translation, with where it stands.
    QStringList untranslated(QWidget* window)
    {
        QList<QWidget*> widgets{window};
        widgets += window->findChildren<QWidget*>();
        for (QWidget* widget : widgets)
            widgetTexts(widget);
        for (QAction* action : window->findChildren<QAction*>())
            actionTexts(action);
        accessibleTexts(QAccessible::queryAccessibleInterface(window), 0);
        found_.removeDuplicates();
        return found_;
    }

private:
    void check(const QObject* owner, const char* what, QString text)
    {
        const QString longText = longTexts_.value(owner);
        if (!longText.isEmpty())
            text.remove(longText);
        if (LettersAllMarked(text))
            return;
        found_ << QStringLiteral("%1 \"%2\" %3: %4")
                      .arg(QString::fromLatin1(owner ? owner->metaObject()->className() : "?"),
                           owner ? owner->objectName() : QString(), QString::fromLatin1(what), text);
    }

    void widgetTexts(QWidget* w)
    {
        check(w, "window title", w->windowTitle());
        check(w, "tooltip", w->toolTip());
        check(w, "status tip", w->statusTip());
        check(w, "what's this", w->whatsThis());
        check(w, "accessible name", w->accessibleName());
        check(w, "accessible description", w->accessibleDescription());
        check(w, "text", ShownText(w));
        if (const auto* button = qobject_cast<QAbstractButton*>(w))
            check(w, "text", button->text());
        if (const auto* group = qobject_cast<QGroupBox*>(w))
            check(w, "title", group->title());
        if (const auto* menu = qobject_cast<QMenu*>(w))
            check(w, "title", menu->title());
        if (const auto* line = qobject_cast<QLineEdit*>(w))
            check(w, "placeholder", line->placeholderText()); // its text is the user's own
        if (const auto* box = qobject_cast<QPlainTextEdit*>(w))
            check(w, "placeholder", box->placeholderText());
        if (const auto* list = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                check(w, "entry", list->itemText(i));
        }
        if (const auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i) {
                check(w, "tab", bar->tabText(i));
                check(w, "tab tooltip", bar->tabToolTip(i));
            }
        }
    }

    void actionTexts(const QAction* action)
    {
        check(action, "text", action->text());
        check(action, "icon text", action->iconText());
        check(action, "tooltip", action->toolTip());
        check(action, "status tip", action->statusTip());
        check(action, "what's this", action->whatsThis());
    }

    // What a screen reader reads, menu entries and list entries included.
    void accessibleTexts(QAccessibleInterface* iface, int depth)
    {
        if (!iface || depth > 100)
            return;
        check(iface->object(), "spoken name", iface->text(QAccessible::Name));
        check(iface->object(), "spoken description", iface->text(QAccessible::Description));
        for (int i = 0; i < iface->childCount(); ++i)
            accessibleTexts(iface->child(i), depth + 1);
    }

    QHash<const QObject*, QString> longTexts_;
    QStringList found_;
};

// Every text of `window` that bypasses translation. One call walks a window,
// whatever it holds.
QStringList UntranslatedTexts(QWidget* window)
{
    return Walker(window).untranslated(window);
}

// The texts lupdate read into the catalogue the build writes.
QSet<Message> CatalogueMessages()
{
    QSet<Message> messages;
    QFile file(QStringLiteral(TAVRIN_TS_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            // lupdate writes a control character as <byte value="xd"/>.
            QString source;
            while (!xml.atEnd() &&
                   (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("source"))) {
                if (xml.isCharacters())
                    source += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
                    source += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
            }
            messages.insert({context, source});
        }
    }
    return messages;
}

// A sign's paragraph is a label's caption, so it passes through the window's
// translation like every value of a reading; it is a long text, though, and
// not in the catalogue.
bool IsLongText(const Message& message)
{
    for (const SunSign sign : kAllSigns) {
        const std::string_view text = ReadingFor(sign).personalityText;
        if (message.second == QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))
            return true;
    }
    return false;
}

class EveryText : public ProgramTest {
protected:
    void SetUp() override
    {
        QCoreApplication::installTranslator(&translator);
        ProgramTest::SetUp();
    }

    // Whatever the test's windows asked to translate, lupdate has read.
    void TearDown() override
    {
        static const QSet<Message> catalogue = CatalogueMessages();
        EXPECT_FALSE(catalogue.isEmpty()) << "no catalogue at " TAVRIN_TS_FILE;
        QStringList missing;
        for (const Message& message : std::as_const(translator.asked)) {
            // An attribute a sphere lacks is an empty value, with nothing to translate.
            if (message.first.startsWith(QLatin1String("tavrin::")) && !message.second.isEmpty() &&
                !catalogue.contains(message) && !IsLongText(message))
                missing << message.first + QStringLiteral(": ") + message.second;
        }
        missing.sort();
        EXPECT_EQ(missing, QStringList()) << "asked for, but not in the catalogue";
        ProgramTest::TearDown();
        QCoreApplication::removeTranslator(&translator);
    }

    // Shows the reading of the date, as a person asks for it.
    QMainWindow* showReading(Day date)
    {
        enter(QStringLiteral("ANN"), date);
        askForReading();
        return mainWindow();
    }

    // The texts of the dialog a message brings up: its title and buttons.
    QStringList untranslatedInRealBox(const std::function<void()>& show)
    {
        MessageBox::setHandler({});
        QStringList found{QStringLiteral("no message box came up")};
        QMetaObject::invokeMethod(
            qApp,
            [&found] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                found = UntranslatedTexts(box);
                box->reject();
            },
            Qt::QueuedConnection);
        show();
        return found;
    }

    MarkingTranslator translator;
};

TEST_F(EveryText, OfTheEntryFormIsTranslated)
{
    EXPECT_EQ(UntranslatedTexts(form.get()), QStringList());
    EXPECT_TRUE(translator.asked.contains({QStringLiteral("tavrin::EntryForm"), QStringLiteral("Your Details")}))
        << "the marking translator is in place";
}

TEST_F(EveryText, OfTheAboutBoxIsTranslated)
{
    form->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(UntranslatedTexts(box), QStringList());
    box->reject();
}

// Each sign's reading writes other values into the window and onto paper.
TEST_F(EveryText, OfEveryReadingAndItsDocumentIsTranslated)
{
    using Kind = DocumentBlock::Kind;
    for (int month = Jan; month <= Dec; ++month) {
        const Day date{month, 25}; // the second sign of every month: all twelve
        QMainWindow* main = showReading(date);
        ASSERT_NE(main, nullptr) << "month " << month;
        EXPECT_EQ(UntranslatedTexts(main), QStringList()) << "month " << month;

        const auto sign = SignForDate(date.month, date.day - 1);
        ASSERT_TRUE(sign);
        const ReadingDocument document = ComposeReadingDocument(*sign, form->acceptedEntry());
        QStringList bare;
        for (const QString& text : {document.title, document.fileName}) {
            if (!LettersAllMarked(text))
                bare << text;
        }
        for (const DocumentBlock& block : document.blocks) {
            // Paragraphs and poems are long texts, their run-in labels too.
            if (block.kind == Kind::Paragraph || block.kind == Kind::Verse)
                continue;
            for (const QString& text : {block.text, block.lead}) {
                if (!LettersAllMarked(text))
                    bare << text;
            }
        }
        EXPECT_EQ(bare, QStringList()) << "document of month " << month;
        back();
    }
}

// Every message the program can show, brought up the way a user meets it.
TEST_F(EveryText, OfEveryMessageIsTranslated)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString noFolder = folder.filePath(QStringLiteral("missing/reading.pdf"));
    const QString existing = folder.filePath(QStringLiteral("kept.pdf"));
    QFile(existing).open(QIODevice::WriteOnly);
    const QString link = folder.filePath(QStringLiteral("link.pdf"));
    QFile::link(folder.filePath(QStringLiteral("elsewhere.pdf")), link);
    const std::vector<std::pair<const char*, std::function<void()>>> messagesShown = {
        {"another copy runs", [] { SayAnotherIsRunning(); }},
        {"update question",
         [this] {
             WriteSetting(QStringLiteral("Duration"), QDate::currentDate().addDays(-40).toString(Qt::ISODate));
             UpdateReminder(form.get());
         }},
        {"not a letter", [this] { QTest::keyClick(formChild<QLineEdit>("txtName"), Qt::Key_1); }},
        {"no name", [this] { askForReading(); }},
        {"February 30", [this] {
             enter(QStringLiteral("ANN"), {Feb, 30});
             askForReading();
         }},
        {"April 31", [this] {
             enter(QStringLiteral("ANN"), {Apr, 31});
             askForReading();
         }},
        {"saving fails", [this, noFolder] {
             showReading({Mar, 25});
             seams.savePath = noFolder;
             mainChild<QAction>("mnuSavePdf")->trigger();
         }},
        {"printing fails", [this, noFolder] {
             seams.printFile = noFolder;
             mainChild<QAction>("mnuPrint")->trigger();
         }},
        {"replace a file", [this, existing] {
             seams.answer = MessageBox::Answer::Yes;
             seams.savePath = existing;
             mainChild<QAction>("mnuSavePdf")->trigger();
         }},
        {"through a link", [this, link] {
             seams.savePath = link;
             mainChild<QAction>("mnuSavePdf")->trigger();
         }},
        {"no lock anywhere", [] { MessageBox::inform(nullptr, SingleInstance::noLockMessage()); }},
    };
    for (const auto& [what, show] : messagesShown) {
        messages.clear();
        show();
        ASSERT_EQ(messages.size(), 1) << what;
        EXPECT_TRUE(LettersAllMarked(messages.front())) << what << ": " << messages.front().toStdString();
    }
}

// The explorer on a sphere, a path with a sign and a hexagram: its menus,
// index, captions and values, the long texts about each page excepted.
TEST_F(EveryText, OfTheExplorerIsTranslated)
{
    explore::ExplorerWindow explorer;
    explorer.show();
    for (const explore::PageRef page : {explore::PageRef{explore::PageKind::Sphere, 5},
                                        explore::PageRef{explore::PageKind::Path, 15},
                                        explore::PageRef{explore::PageKind::Hexagram, 61}}) {
        explorer.showPage(page);
        QCoreApplication::processEvents();
        EXPECT_EQ(UntranslatedTexts(&explorer), QStringList()) << "page " << page.key;
    }
}

// The dialog around a message: its title "Tavrin" and its buttons.
TEST_F(EveryText, OfTheMessageBoxItselfIsTranslated)
{
    EXPECT_EQ(untranslatedInRealBox([] { SayAnotherIsRunning(); }), QStringList()) << "OK";
    WriteSetting(QStringLiteral("Duration"), QDate::currentDate().addDays(-40).toString(Qt::ISODate));
    EXPECT_EQ(untranslatedInRealBox([this] { UpdateReminder(form.get()); }), QStringList()) << "Yes and No";
}

} // namespace
} // namespace tavrin
