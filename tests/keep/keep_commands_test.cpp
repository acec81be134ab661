// The File menu's commands that keep a reading, driven through the program
// as main() puts it together: the entry form, a reading, the main window.
// The save and print dialogs answer through the seams.
#include "reading/reference_texts.h"
#include "reading/sign_reading.h"
#include "tests/keep/keep_commands_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace tavrin {
namespace {

// Reference texts are UTF-8 and may hold CRLF; the copied reading has no CR, so expected pieces
// are built from LF-only text.
QString text(std::string_view value)
{
    QString converted = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
    return converted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

TEST_F(KeepCommands, TheFileMenuOffersThemAboveBackWithTheUsualKeys)
{
    showReading();
    auto* file = mainChild<QMenu>("mnuFile");
    ASSERT_NE(file, nullptr);
    struct Item {
        const char* name;
        const char* caption;
        QKeySequence keys;
    };
    // The separator is the one item with an empty caption; Back and Exit have no shortcut.
    const std::vector<Item> expected = {
        {"mnuSavePdf", "&Save Reading as PDF...", QKeySequence(QStringLiteral("Ctrl+S"))},
        {"mnuPrint", "&Print Reading...", QKeySequence(QStringLiteral("Ctrl+P"))},
        {"mnuCopy", "&Copy Reading", QKeySequence(QStringLiteral("Ctrl+Shift+C"))},
        {"mnuSep3", "", QKeySequence()},
        {"mnuBack", "&Back", QKeySequence()},
        {"mnuExit", "E&xit", QKeySequence()},
    };
    const QList<QAction*> actions = file->actions();
    // An exact count, so an extra item fails even if all expected ones are there.
    ASSERT_EQ(actions.size(), qsizetype(expected.size()));
    QString accelerators;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QAction* action = actions[qsizetype(i)];
        EXPECT_EQ(action->objectName(), QString::fromLatin1(expected[i].name)) << i;
        EXPECT_EQ(action->text(), QString::fromLatin1(expected[i].caption)) << expected[i].name;
        EXPECT_EQ(action->shortcut(), expected[i].keys) << expected[i].name;
        EXPECT_EQ(action->isSeparator(), expected[i].caption[0] == '\0') << expected[i].name;
        // The letter after the first ampersand, lowercased, so "S" and "s" clash; the separator
        // has none and adds nothing.
        const qsizetype amp = action->text().indexOf(QLatin1Char('&'));
        if (amp >= 0)
            accelerators += action->text().at(amp + 1).toLower();
    }
    // With the captions above the letters are s, p, c, b and x, each counted once.
    for (const QChar letter : accelerators)
        EXPECT_EQ(accelerators.count(letter), 1) << "two items share the letter " << letter.toLatin1();
}

// The same reading as plain text, laid out to read well in a mail: headings
// underlined, blocks apart, paragraphs unwrapped, poems line by line.
TEST_F(KeepCommands, CopyPutsTheReadingOnTheClipboardAsPlainText)
{
    struct Case {
        const char* name;
        Day date;
        int year;
        const char* typedName;
        SunSign sign;
        const char* born;
    };
    // The second row, Pisces, has two path cards and, as its name says, empty attributes, which
    // are copied as an em dash.
    const Case cases[] = {
        {"Aries, one path card", {Mar, 30}, 1979, "ann mae", SunSign::Aries, "Born 30 March 1979"},
        {"Pisces, two path cards, empty attributes", {Feb, 20}, 2050, "bo", SunSign::Pisces, "Born 20 February 2050"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared first, so a reading copied by the previous row cannot pass for this one.
        QGuiApplication::clipboard()->clear();
        enter(QString::fromLatin1(c.typedName), c.date, c.year);
        askForReading();
        run("mnuCopy");
        const QString copied = QGuiApplication::clipboard()->text();
        // Back is taken once the clipboard is read, so the next row starts again at the entry
        // form.
        back();

        // The typed name in capitals, so "ann mae" gives "A Kabbalah and I Ching Reading for ANN
        // MAE", underlined with as many '=' as the title has characters.
        const QString title = QStringLiteral("A Kabbalah and I Ching Reading for ") + QString::fromLatin1(c.typedName).toUpper();
        const QString signName = text(SignName(c.sign));
        EXPECT_TRUE(copied.startsWith(title + QLatin1Char('\n') + QString(title.size(), QLatin1Char('=')) +
                                      QStringLiteral("\n") + QString::fromLatin1(c.born) +
                                      QStringLiteral("\nSun sign: ") + signName + QStringLiteral("\n\n")))
            << copied.left(200).toStdString();
        EXPECT_FALSE(copied.contains(QLatin1Char('\r')));

        // Every heading is underlined to its length and stands apart.
        const QStringList lines = copied.split(QLatin1Char('\n'));
        int headings = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (lines[i].isEmpty() || lines[i] != QString(lines[i].size(), QLatin1Char('-')))
                continue;
            ++headings;
            EXPECT_EQ(lines[i].size(), lines[i - 1].size()) << lines[i - 1].toStdString();
            EXPECT_TRUE(i >= 2 && lines[i - 2].isEmpty()) << lines[i - 1].toStdString();
        }
        EXPECT_GE(headings, 6);

        const SignReading& reading = ReadingFor(c.sign);
        // The pieces in the order they must appear, each with its newlines, so each has to stand
        // as a block of its own.
        QStringList inOrder = {QStringLiteral("\n\n") + text(reading.personalityText) + QStringLiteral("\n\n")};
        for (const SphereAttributes* sphere : {reading.sphereOne, reading.sphereTwo}) {
            inOrder << QStringLiteral("\nLucky Day: ") + (sphere->luckyDay.empty() ? QStringLiteral("\u2014") : text(sphere->luckyDay)) + QLatin1Char('\n')
                    << QStringLiteral("\nMetal: ") + (sphere->metal.empty() ? QStringLiteral("\u2014") : text(sphere->metal)) + QLatin1Char('\n')
                    << QLatin1Char('\n') + text(sphere->sphereText()) + QStringLiteral("\n\n")
                    << QLatin1Char('\n') + text(sphere->angelText()) + QStringLiteral("\n\n");
        }
        inOrder << QStringLiteral("\nHebrew Letter: ") + text(reading.path->hebrewLetter) + QLatin1Char('\n')
                << QLatin1Char('\n') + text(reading.path->pathText()) + QStringLiteral("\n\n");
        // The two sphere cards come first, then every path card; each is looked for by name and
        // hexagram number, followed by its four texts.
        std::vector<NamedCard> cards = {{reading.sphereOne->hexagram, reading.sphereOneCardName},
                                        {reading.sphereTwo->hexagram, reading.sphereTwoCardName}};
        cards.insert(cards.end(), reading.pathCards.begin(), reading.pathCards.end());
        for (const NamedCard& card : cards) {
            const HexagramCard* texts = FindHexagramCard(card.number);
            ASSERT_NE(texts, nullptr);
            inOrder << text(card.name) + QStringLiteral(" (hexagram %1)\n\n").arg(card.number);
            for (const std::string* part : {&texts->judgementDescription, &texts->judgementPoem,
                                            &texts->imageDescription, &texts->imagePoem})
                inOrder << QLatin1Char('\n') + text(*part) + QLatin1Char('\n');
        }
        qsizetype from = 0;
        for (const QString& expected : inOrder) {
            const qsizetype at = copied.indexOf(expected, from);
            EXPECT_GE(at, 0) << "missing or out of order: " << expected.left(120).toStdString();
            // Searching on from one past the match, not past its end, lets neighbouring pieces
            // share the newlines between them, since one ends in "\n\n" and the next starts with
            // "\n". A missing piece leaves the position unchanged, so the later pieces are still
            // checked.
            from = at < 0 ? from : at + 1;
        }
        // The copy ends with the last card's image poem and one newline.
        EXPECT_TRUE(copied.endsWith(text(FindHexagramCard(cards.back().number)->imagePoem) + QLatin1Char('\n')));
    }
}

TEST_F(KeepCommands, SaveProposesTheReadingsNameInTheDocumentsFolder)
{
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    // HOME and XDG_CONFIG_HOME point at the temporary folder so the documents folder is looked up
    // there; both saves are cancelled, as no save path is set, and the variables are set back
    // afterwards.
    qputenv("HOME", QFile::encodeName(folder.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral("config"))));
    showReading();
    run("mnuSavePdf");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Documents")));
    run("mnuSavePdf");
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", config);

    // Without a documents folder, the home folder.
    EXPECT_EQ(seams.proposedSavePaths,
              (QStringList{folder.filePath(QStringLiteral("Tavrin reading - ANN - Aquarius.pdf")),
                           folder.filePath(QStringLiteral("Documents/Tavrin reading - ANN - Aquarius.pdf"))}));
    EXPECT_TRUE(messages.isEmpty());
    // Neither cancelled dialog left a file, so only the folder made here remains.
    EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("Documents")});
}

TEST_F(KeepCommands, SaveWritesTheReadingOfTheEntryWhereTheUserChose)
{
    showReading();
    seams.savePath = folder.filePath(QStringLiteral("mine.pdf"));
    run("mnuSavePdf");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(testing::PdfInfoField(seams.savePath, QStringLiteral("Title")),
              QStringLiteral("Tavrin reading for ANN - Aquarius"));
    const QString written = testing::PdfPageTexts(seams.savePath).join(QLatin1Char('\n'));
    // Name, birth line, sign and personality text are looked for in this order across the pages'
    // joined texts.
    EXPECT_EQ(testing::FirstMissingInOrder(written, {QStringLiteral("ANN"), QStringLiteral("Born 25 January 1980"),
                                                     QStringLiteral("Sun sign: Aquarius"),
                                                     text(ReadingFor(SunSign::Aquarius).personalityText)}),
              std::nullopt);
}

// Saving over a file asks first, then replaces it whole: no temporary file
// stays beside it. No goes back to the dialog, at the chosen file.
TEST_F(KeepCommands, SaveAsksThenReplacesAnExistingFileWhole)
{
    showReading();
    const QString path = folder.filePath(QStringLiteral("reading.pdf"));
    ASSERT_TRUE(writeFile(path, "an older reading"));
    const QString question = path + QStringLiteral(" already exists; replace it?");

    // The answer left as it is declines: the file keeps its old bytes, and the dialog was last
    // opened at the chosen file.
    seams.savePath = path;
    run("mnuSavePdf");
    EXPECT_EQ(asked(), QStringList{question});
    EXPECT_EQ(seams.proposedSavePaths.constLast(), path);
    EXPECT_EQ(contentsOf(path), "an older reading");

    // Yes replaces the file with a complete PDF from header to trailer. Only reading.pdf stays in
    // the folder, and the question has now been asked once per run.
    seams.answer = MessageBox::Answer::Yes;
    run("mnuSavePdf");
    const QByteArray saved = contentsOf(path);
    EXPECT_TRUE(saved.startsWith("%PDF-"));
    EXPECT_TRUE(saved.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("reading.pdf")});
    EXPECT_EQ(asked(), (QStringList{question, question}));
    EXPECT_TRUE(told().isEmpty()) << told().join(QLatin1Char('\n')).toStdString();
}

TEST_F(KeepCommands, SaveIntoAFolderThatCannotBeWrittenTellsTheUserAndLeavesNothing)
{
    showReading();
    // A plain file named Documents stands where the chosen folder would be, so the PDF cannot be
    // created under it.
    const QString blocker = folder.filePath(QStringLiteral("Documents"));
    ASSERT_TRUE(writeFile(blocker, "a file where a folder should be"));
    seams.savePath = blocker + QStringLiteral("/reading.pdf");
    run("mnuSavePdf");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Your reading could not be saved as\n") + seams.savePath))
        << messages[0].toStdString();
    EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("Documents")});
    EXPECT_EQ(contentsOf(blocker), "a file where a folder should be");
    // The failure only tells; the reading stays on screen.
    ASSERT_NE(mainWindow(), nullptr);
}

TEST_F(KeepCommands, ACancelledSaveWritesNothingAndSaysNothing)
{
    showReading();
    // No save path is set, so the dialog is cancelled: it was offered once, and nothing is told or
    // written.
    run("mnuSavePdf");
    EXPECT_EQ(seams.proposedSavePaths.size(), 1);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(filesIn(folder.path()).isEmpty());
}

TEST_F(KeepCommands, PrintSendsTheSameDocumentToTheChosenPrinter)
{
    showReading();
    // No print file is set yet, so this print is cancelled, while the second one prints into the
    // file.
    run("mnuPrint");
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(filesIn(folder.path()).isEmpty()) << "a cancelled print printed";

    seams.printFile = folder.filePath(QStringLiteral("printed.pdf"));
    run("mnuPrint");
    // One printer is made per print command, so the second entry belongs to the print that went
    // through; A4 depends on the locale the test runs in.
    ASSERT_EQ(seams.printers.size(), 2u);
    EXPECT_EQ(seams.printers[1].docName, QStringLiteral("Tavrin reading for ANN - Aquarius"));
    EXPECT_EQ(seams.printers[1].layout.pageSize().id(), QPageSize::A4) << "the locale of the test is not American";
    EXPECT_TRUE(messages.isEmpty());
    const QStringList printed = testing::PdfPageTexts(seams.printFile);
    EXPECT_GE(printed.size(), 3);
    EXPECT_EQ(testing::FirstMissingInOrder(printed.join(QLatin1Char('\n')),
                                           {QStringLiteral("ANN"), text(ReadingFor(SunSign::Aquarius).personalityText),
                                            text(ReadingFor(SunSign::Aquarius).path->pathText())}),
              std::nullopt);
}

TEST_F(KeepCommands, TheShortcutsRunTheCommands)
{
    showReading();
    QGuiApplication::clipboard()->clear();
    // The main window is made active and a text box in it takes focus, so each key click reaches
    // the window's shortcuts as typing would.
    QApplication::setActiveWindow(mainWindow());
    QWidget* focus = mainChild("txtOneSphereDesc");
    ASSERT_NE(focus, nullptr);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(seams.proposedSavePaths.size(), 1);
    QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(seams.printers.size(), 1u);
    // Each shortcut runs its command once: one proposed save path, one printer, and the reading on
    // the clipboard.
    QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("A Kabbalah and I Ching Reading")));
}

} // namespace
} // namespace tavrin
