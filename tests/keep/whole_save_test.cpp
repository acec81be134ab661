// Save Reading as PDF and Print to File write a reading whole or not at all,
// say why when they do not, and treat the file they would replace as the
// user's: a link is shown and asked about, never followed unasked; a
// read-only file, another user's file and a folder are refused; a replaced
// file keeps its mode, owner and group.
#include "keep/pdf_file.h"
#include "keep/reading_document.h"
#include "tests/keep/keep_commands_fixture.h"

#include <QCryptographicHash>

#include <csignal>
#include <functional>
#include <map>
#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrin {
namespace {

const QString kTitle = QStringLiteral("Tavrin reading for ANN - Aquarius");

// Runs `command` while the files this process writes may not grow past
// `bytes`, with SIGXFSZ ignored as the program ignores it: a write past the
// limit fails with EFBIG, as one on a disk that fills up fails with ENOSPC.
void withFileSizeLimit(rlim_t bytes, const std::function<void()>& command)
{
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    limited.rlim_cur = bytes;
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    command();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
}

// What `folder` holds, entry by entry, without following links: where a
// link leads; a file's mode, owner and a digest of its bytes; a folder.
std::map<QString, QString> snapshotOf(const QString& folder)
{
    std::map<QString, QString> out;
    for (const QString& name : filesIn(folder)) {
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
        struct stat status {};
        if (lstat(path.constData(), &status) != 0)
            continue;
        if (S_ISLNK(status.st_mode)) {
            QByteArray target(4096, '\0');
            target.truncate(std::max<ssize_t>(0, readlink(path.constData(), target.data(), target.size())));
            out[name] = QStringLiteral("link to ") + QFile::decodeName(target);
        } else if (S_ISDIR(status.st_mode)) {
            out[name] = QStringLiteral("folder");
        } else {
            out[name] = QStringLiteral("file %1 of %2, %3")
                            .arg(status.st_mode & 07777, 4, 8, QLatin1Char('0'))
                            .arg(status.st_uid)
                            .arg(QString::fromLatin1(
                                QCryptographicHash::hash(contentsOf(QFile::decodeName(path)), QCryptographicHash::Sha1)
                                    .toHex()));
        }
    }
    return out;
}

// A file's mode, owner and group; nothing when there is no file.
QString ownershipOf(const QString& path)
{
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return QStringLiteral("mode %1, owner %2, group %3")
        .arg(status.st_mode & 07777, 4, 8, QLatin1Char('0'))
        .arg(status.st_uid)
        .arg(status.st_gid);
}

class WholeSave : public KeepCommands {
public:
    // For the table's rows, which make what a save meets.
    QString at(const QString& name) const { return folder.filePath(name); }

    bool makeFile(const QString& name, mode_t mode, const QByteArray& contents = "an older reading") const
    {
        return writeFile(at(name), contents) && chmod(QFile::encodeName(at(name)).constData(), mode) == 0;
    }

    bool makeLink(const QString& name, const QString& target) const
    {
        return symlink(QFile::encodeName(target).constData(), QFile::encodeName(at(name)).constData()) == 0;
    }

    bool makeFolder(const QString& name) const { return QDir(folder.path()).mkdir(name); }

protected:
    // The file at `path` is the reading on screen, whole.
    static void expectTheReading(const QString& path)
    {
        EXPECT_TRUE(contentsOf(path).startsWith("%PDF-")) << path.toStdString();
        EXPECT_EQ(testing::PdfInfoField(path, QStringLiteral("Title")), kTitle) << path.toStdString();
    }

    void expectOneFailure(const QString& shownPath, const QString& reason) const
    {
        ASSERT_EQ(told().size(), 1) << asked().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(told()[0].startsWith(QStringLiteral("Your reading could not be saved as\n%1\n\n%2.")
                                             .arg(shownPath, reason)))
            << told()[0].toStdString();
    }

    void clearRecords()
    {
        seams.questions.clear();
        seams.messages.clear();
        seams.proposedSavePaths.clear();
    }
};

// What a save meets in the place of the chosen name, and what it must do.
struct TargetCase {
    const char* label;
    // Makes what is there and gives the chosen name; nothing when it cannot
    // be made here (another user's file needs root).
    std::function<std::optional<QString>(WholeSave&)> make;
    MessageBox::Answer answer;
    const char* question; // %1 the chosen name, %2 the file it leads to; empty: none
    const char* leadsTo;  // the file the question names and a save writes
    const char* refusal;  // the reason told, the file left alone; empty: none
    bool written;         // `leadsTo` holds the reading afterwards
};

constexpr auto Yes = MessageBox::Answer::Yes;
constexpr auto No = MessageBox::Answer::No;
constexpr auto kReplace = "%1 already exists; replace it?";
constexpr auto kLinkToFile = "%1 is a link to %2; replace that file?";
constexpr auto kLinkToNothing = "%1 is a link to %2, which does not exist yet; save the reading there?";

const QString kLongName = QString(246, QLatin1Char('L')) + QStringLiteral(".pdf");

std::function<std::optional<QString>(WholeSave&)> fileOfMode(const QString& name, mode_t mode)
{
    return [name, mode](WholeSave& t) -> std::optional<QString> {
        if (!t.makeFile(name, mode))
            return std::nullopt;
        return t.at(name);
    };
}

// A file of a group other than ours: root may give it any group.
std::optional<QString> fileOfAnotherGroup(WholeSave& t)
{
    constexpr gid_t kUsers = 100;
    const QString path = t.at(QStringLiteral("reading.pdf"));
    if (geteuid() != 0 || !t.makeFile(QStringLiteral("reading.pdf"), 0664) ||
        chown(QFile::encodeName(path).constData(), geteuid(), kUsers) != 0)
        return std::nullopt;
    return path;
}

std::function<std::optional<QString>(WholeSave&)> linkTo(const QString& target, mode_t targetMode = 0)
{
    return [target, targetMode](WholeSave& t) -> std::optional<QString> {
        if ((targetMode != 0 && !t.makeFile(target, targetMode)) || !t.makeLink(QStringLiteral("reading.pdf"), target))
            return std::nullopt;
        return t.at(QStringLiteral("reading.pdf"));
    };
}

const TargetCase kTargets[] = {
    {"a file of mode 0640", fileOfMode(QStringLiteral("reading.pdf"), 0640), Yes, kReplace, "reading.pdf", "", true},
    {"a file, No", fileOfMode(QStringLiteral("reading.pdf"), 0644), No, kReplace, "reading.pdf", "", false},
    {"a file of another group", fileOfAnotherGroup, Yes, kReplace, "reading.pdf", "", true},
    {"a name of 250 letters", fileOfMode(kLongName, 0600), Yes, kReplace, nullptr, "", true},
    {"a link to a file", linkTo(QStringLiteral("elsewhere.pdf"), 0604), Yes, kLinkToFile, "elsewhere.pdf", "", true},
    {"a link to a file, No", linkTo(QStringLiteral("elsewhere.pdf"), 0644), No, kLinkToFile, "elsewhere.pdf", "", false},
    {"a dangling link", linkTo(QStringLiteral("missing.pdf")), Yes, kLinkToNothing, "missing.pdf", "", true},
    {"a dangling link, No", linkTo(QStringLiteral("missing.pdf")), No, kLinkToNothing, "missing.pdf", "", false},
    {"a chain of links",
     [](WholeSave& t) -> std::optional<QString> {
         if (!t.makeFile(QStringLiteral("last.pdf"), 0600) || !t.makeLink(QStringLiteral("middle.pdf"), QStringLiteral("last.pdf")))
             return std::nullopt;
         return linkTo(QStringLiteral("middle.pdf"))(t);
     },
     Yes, kLinkToFile, "last.pdf", "", true},
    {"a read-only file", fileOfMode(QStringLiteral("reading.pdf"), 0444), Yes, "", "reading.pdf",
     "The file is read-only", false},
    {"a link to a read-only file", linkTo(QStringLiteral("elsewhere.pdf"), 0444), Yes, "", "elsewhere.pdf",
     "The file is read-only", false},
    {"a folder", [](WholeSave& t) -> std::optional<QString> {
         if (!t.makeFolder(QStringLiteral("reading.pdf")))
             return std::nullopt;
         return t.at(QStringLiteral("reading.pdf"));
     },
     Yes, "", "reading.pdf", "Something other than a file has that name", false},
    {"another user's file",
     [](WholeSave& t) -> std::optional<QString> {
         constexpr uid_t kNobody = 65534;
         if (geteuid() != 0 || !t.makeFile(QStringLiteral("reading.pdf"), 0666) ||
             chown(QFile::encodeName(t.at(QStringLiteral("reading.pdf"))).constData(), kNobody, kNobody) != 0)
             return std::nullopt;
         return t.at(QStringLiteral("reading.pdf"));
     },
     Yes, "", "reading.pdf", "The file belongs to another user", false},
};

TEST_F(WholeSave, SaveTreatsTheFileItWouldReplaceAsTheUsers)
{
    showReading();
    for (const TargetCase& c : kTargets) {
        SCOPED_TRACE(c.label);
        for (const QString& name : filesIn(folder.path()))
            ASSERT_TRUE(QFile::remove(at(name)) || QDir(at(name)).removeRecursively()) << name.toStdString();
        clearRecords();
        const std::optional<QString> chosen = c.make(*this);
        if (!chosen) {
            std::printf("not run here: %s\n", c.label);
            continue;
        }
        const QString leadsTo = at(c.leadsTo ? QString::fromLatin1(c.leadsTo) : kLongName);
        std::map<QString, QString> before = snapshotOf(folder.path());
        const QString ownershipBefore = ownershipOf(leadsTo);

        seams.savePath = *chosen;
        seams.answer = c.answer;
        run("mnuSavePdf");

        const QString question =
            QString::fromLatin1(c.question).replace(QLatin1String("%1"), *chosen).replace(QLatin1String("%2"), leadsTo);
        EXPECT_EQ(asked(), question.isEmpty() ? QStringList() : QStringList{question});
        if (*c.refusal) {
            expectOneFailure(leadsTo, QString::fromLatin1(c.refusal));
        } else {
            EXPECT_TRUE(told().isEmpty()) << told().join(QLatin1Char('\n')).toStdString();
        }
        // No to a question goes back to the dialog, at the chosen name.
        EXPECT_EQ(seams.proposedSavePaths.size(), c.answer == No ? 2 : 1);

        std::map<QString, QString> after = snapshotOf(folder.path());
        const QString written = QFileInfo(leadsTo).fileName();
        if (c.written) {
            expectTheReading(leadsTo);
            if (!ownershipBefore.isEmpty()) {
                EXPECT_EQ(ownershipOf(leadsTo), ownershipBefore) << "the replaced file's mode, owner or group is not kept";
            }
            before.erase(written);
            ASSERT_EQ(after.erase(written), 1u);
        }
        EXPECT_EQ(after, before) << "anything else changed, or a file stayed beside it";
    }
}

// A file-size limit at every 4 KB from 8 KB to past the PDF's size, saving
// over an older reading: either the older file is there byte for byte and the
// user is told why, or the new one is whole and nothing is said.
TEST_F(WholeSave, SaveUnderAFileSizeLimitReplacesTheOldFileWholeOrNotAtAll)
{
    showReading();
    const QString path = at(QStringLiteral("reading.pdf"));
    const QByteArray older = ReadingPdf(ComposeReadingDocument(SunSign::Aries, {"OLD", 1999, "March", 30}));
    ASSERT_FALSE(older.isEmpty());
    const QString unlimited = at(QStringLiteral("unlimited.pdf"));
    seams.savePath = unlimited;
    run("mnuSavePdf");
    const qsizetype size = contentsOf(unlimited).size();
    ASSERT_GT(size, 16 * 1024);
    ASSERT_TRUE(QFile::remove(unlimited));

    seams.answer = Yes;
    seams.savePath = path;
    int written = 0;
    for (qsizetype limit = 8 * 1024; limit < size + 4 * 1024; limit += 4 * 1024) {
        SCOPED_TRACE("a limit of " + std::to_string(limit) + " bytes, a PDF of " + std::to_string(size));
        ASSERT_TRUE(writeFile(path, older));
        clearRecords();
        withFileSizeLimit(static_cast<rlim_t>(limit), [] { run("mnuSavePdf"); });
        EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("reading.pdf")});
        if (limit < size) {
            EXPECT_EQ(contentsOf(path), older) << "the older reading is not as it was";
            expectOneFailure(path, QStringLiteral("The file would be larger than this system allows"));
        } else {
            expectTheReading(path);
            EXPECT_TRUE(told().isEmpty()) << told().join(QLatin1Char('\n')).toStdString();
            ++written;
        }
    }
    EXPECT_EQ(written, 1);
}

// Print to File at a few limits: below the size of the printed file, the
// older file stays and the user is told; at its size, it is replaced whole.
TEST_F(WholeSave, PrintToFileUnderAFileSizeLimitReplacesTheOldFileWholeOrNotAtAll)
{
    showReading();
    const QString path = at(QStringLiteral("printed.pdf"));
    const QByteArray older = ReadingPdf(ComposeReadingDocument(SunSign::Aries, {"OLD", 1999, "March", 30}));
    seams.printFile = at(QStringLiteral("unlimited.pdf"));
    run("mnuPrint");
    const qsizetype size = contentsOf(seams.printFile).size();
    ASSERT_GT(size, 16 * 1024);
    ASSERT_TRUE(QFile::remove(seams.printFile));

    seams.printFile = path;
    for (const qsizetype limit : {qsizetype(8 * 1024), qsizetype(16 * 1024), size - 1, size}) {
        SCOPED_TRACE("a limit of " + std::to_string(limit) + " bytes, a PDF of " + std::to_string(size));
        ASSERT_TRUE(writeFile(path, older));
        clearRecords();
        withFileSizeLimit(static_cast<rlim_t>(limit), [] { run("mnuPrint"); });
        EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("printed.pdf")});
        if (limit < size) {
            EXPECT_EQ(contentsOf(path), older) << "the older file is not as it was";
            ASSERT_EQ(told().size(), 1);
            EXPECT_TRUE(told()[0].startsWith(QStringLiteral("Your reading could not be saved as\n") + path))
                << told()[0].toStdString();
        } else {
            expectTheReading(path);
            EXPECT_TRUE(told().isEmpty()) << told().join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The print dialog asks before it replaces a file, but a link it follows
// unasked: the command asks about it.
TEST_F(WholeSave, PrintToFileAsksAboutALink)
{
    showReading();
    struct Case {
        const char* label;
        bool dangling;
        MessageBox::Answer answer;
    };
    const Case cases[] = {{"a dangling link, No", true, No},
                          {"a dangling link, Yes", true, Yes},
                          {"a link to a file, No", false, No},
                          {"a link to a file, Yes", false, Yes}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        for (const QString& name : filesIn(folder.path()))
            ASSERT_TRUE(QFile::remove(at(name)));
        clearRecords();
        const QString target = at(QStringLiteral("elsewhere.pdf"));
        ASSERT_TRUE(c.dangling || makeFile(QStringLiteral("elsewhere.pdf"), 0644));
        ASSERT_TRUE(makeLink(QStringLiteral("printed.pdf"), target));
        const std::map<QString, QString> before = snapshotOf(folder.path());
        seams.printFile = at(QStringLiteral("printed.pdf"));
        seams.answer = c.answer;
        run("mnuPrint");
        EXPECT_EQ(asked(), QStringList{QString::fromLatin1(c.dangling ? kLinkToNothing : kLinkToFile)
                                           .arg(seams.printFile, target)});
        EXPECT_TRUE(told().isEmpty());
        if (c.answer == Yes) {
            expectTheReading(target);
            EXPECT_EQ(snapshotOf(folder.path()).at(QStringLiteral("printed.pdf")), before.at(QStringLiteral("printed.pdf")));
        } else {
            EXPECT_EQ(snapshotOf(folder.path()), before);
        }
    }
}

} // namespace
} // namespace tavrin
