// Writing a file whole: what each kind of target gets, and that a refusal or
// a failure leaves every file as it was and nothing of ours beside it.
#include "settings_fixture.h"

#include "kit/whole_file.h"
#include "tests/support/print_qstring.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tavrin::testing {
namespace {

// The old and new contents differ, so any test can tell whether a file was replaced.
const QByteArray kOld = "what the file held\n";
const QByteArray kNew = "what is written now\n";

QByteArray bytesOf(const QString& fileName)
{
    QFile file(fileName);
    // A missing or unreadable file gives a marker text rather than empty bytes, so it never
    // matches either content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Creates or truncates the file, making its folders first, then sets its mode with chmod, so the
// exact mode holds whatever the umask is.
void put(const QString& fileName, const QByteArray& bytes, mode_t mode = 0644)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(fileName).path()));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    ASSERT_EQ(chmod(QFile::encodeName(fileName).constData(), mode), 0);
}

// Makes `linkName` a symbolic link holding `target` as written; a relative target is resolved from
// the link's own folder, not from the working directory.
void link(const QString& target, const QString& linkName)
{
    ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(linkName).constData()), 0);
}

mode_t modeOf(const QString& fileName)
{
    struct stat status {};
    EXPECT_EQ(stat(QFile::encodeName(fileName).constData(), &status), 0) << fileName.toStdString();
    // Keeps the permission bits, including setuid, setgid and sticky, and drops the file-type
    // bits.
    return status.st_mode & 07777;
}

mode_t currentUmask()
{
    // The umask can only be read by setting it, so it is set and at once restored; a new file's
    // expected mode is 0666 without these bits, which is 0644 under the usual 022.
    const mode_t mask = umask(022);
    umask(mask);
    return mask;
}

// One kind of target: how to make it, and either what a successful write must produce or the
// problem text the refusal must give.
struct TargetCase {
    const char* name;
    // Prepares the folder; returns the name chosen, relative to it.
    std::function<QString(const QString& folder)> prepare;
    // Written: the file that then holds the new bytes (relative), its mode,
    // and whether it was reached through a link. Refused: the problem.
    QString written;
    mode_t mode;
    bool throughLink;
    // Null for the rows whose write must succeed.
    const char* problem;

    // Lets gtest print a row by its name instead of its raw bytes.
    friend void PrintTo(const TargetCase& row, std::ostream* out) { *out << row.name; }
};

// 250 'n' characters plus ".pdf" make 254, one short of the 255-byte limit that common Linux file
// systems put on a name.
const QString kLongName = QString(250, u'n') + QStringLiteral(".pdf");

const TargetCase kTargetCases[] = {
    {"a new file", [](const QString&) { return QStringLiteral("new.ini"); }, QStringLiteral("new.ini"),
     0666 & ~currentUmask(), false, nullptr},
    {"a file replaced keeps its mode",
     [](const QString& folder) {
         put(folder + "/kept.ini", kOld, 0640);
         return QStringLiteral("kept.ini");
     },
     QStringLiteral("kept.ini"), 0640, false, nullptr},
    {"a name of 254 characters replaced",
     [](const QString& folder) {
         put(folder + u'/' + kLongName, kOld, 0600);
         return kLongName;
     },
     kLongName, 0600, false, nullptr},
    {"a link into another folder writes its target",
     [](const QString& folder) {
         put(folder + "/dotfiles/tavrin.ini", kOld, 0604);
         // The relative target is resolved against the link's folder, so the new bytes must land
         // in dotfiles/ while tavrin.ini stays a link.
         link(QStringLiteral("dotfiles/tavrin.ini"), folder + "/tavrin.ini");
         return QStringLiteral("tavrin.ini");
     },
     QStringLiteral("dotfiles/tavrin.ini"), 0604, true, nullptr},
    {"a chain of links, one absolute",
     [](const QString& folder) {
         put(folder + "/real/file", kOld, 0600);
         // The chain holds one absolute and one relative link, and both must be followed to reach
         // real/file.
         link(folder + "/real/file", folder + "/second");
         link(QStringLiteral("second"), folder + "/first");
         return QStringLiteral("first");
     },
     QStringLiteral("real/file"), 0600, true, nullptr},
    {"a dangling link makes its target",
     [](const QString& folder) {
         // The target does not exist yet, so it must be created with the umask mode while the link
         // keeps naming it.
         link(QStringLiteral("elsewhere.pdf"), folder + "/chosen.pdf");
         return QStringLiteral("chosen.pdf");
     },
     QStringLiteral("elsewhere.pdf"), 0666 & ~currentUmask(), true, nullptr},
    {"a read-only file",
     [](const QString& folder) {
         // It must be refused even though a rename could replace it with write access to the
         // folder alone.
         put(folder + "/read-only.pdf", kOld, 0444);
         return QStringLiteral("read-only.pdf");
     },
     {}, 0, false, "The file is read-only"},
    {"a link to a read-only file",
     [](const QString& folder) {
         put(folder + "/read-only.pdf", kOld, 0444);
         link(QStringLiteral("read-only.pdf"), folder + "/chosen.pdf");
         return QStringLiteral("chosen.pdf");
     },
     {}, 0, true, "The file is read-only"},
    {"a folder",
     [](const QString& folder) {
         put(folder + "/taken/inside", kOld);
         return QStringLiteral("taken");
     },
     {}, 0, false, "Something other than a file has that name"},
    {"a FIFO",
     [](const QString& folder) {
         // A named pipe is not a regular file; opening one to write can block until a reader
         // comes, so it must be refused, not opened.
         EXPECT_EQ(mkfifo(QFile::encodeName(folder + "/fifo").constData(), 0600), 0);
         return QStringLiteral("fifo");
     },
     {}, 0, false, "Something other than a file has that name"},
    {"a socket",
     [](const QString& folder) {
         // Binding a Unix socket to a path creates a socket entry there; the descriptor is closed
         // at once, but the entry stays as a name that is neither a file nor a folder.
         const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const QByteArray path = QFile::encodeName(folder + "/socket");
         // qstrncpy always ends the copy with a zero byte within the size of sun_path.
         qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
         EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path.constData();
         close(fd);
         return QStringLiteral("socket");
     },
     {}, 0, false, "Something other than a file has that name"},
    {"a link to a device", [](const QString& folder) {
         // The link resolves, but to a device rather than a regular file, so it is refused.
         link(QStringLiteral("/dev/null"), folder + "/null");
         return QStringLiteral("null");
     },
     {}, 0, true, "Something other than a file has that name"},
    {"a folder that does not exist", [](const QString&) { return QStringLiteral("gone/file.pdf"); }, {}, 0, false,
     "The folder does not exist"},
    {"a loop of links",
     [](const QString& folder) {
         // Two links that name each other never reach a file, so following them must stop with the
         // too-many-links problem.
         link(QStringLiteral("b"), folder + "/a");
         link(QStringLiteral("a"), folder + "/b");
         return QStringLiteral("a");
     },
     {}, 0, true, "The name leads through too many links"},
};

// Each row gets its own fresh temporary folder, which is removed with everything in it when the
// test ends.
class WholeFileTargetTest : public ::testing::TestWithParam<TargetCase> {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Every name in the folder with its link target or bytes.
    void list(QStringList& entries) const
    {
        // Walks the whole tree, hidden and system entries included, and records each path with its
        // octal mode and either its link target or its bytes, so any added, removed or changed
        // entry changes the list.
        QDirIterator it(folder.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = it.next();
            struct stat status {};
            // lstat, not stat, so a link is described itself rather than through its target; for a
            // loop of links stat would fail.
            ASSERT_EQ(lstat(QFile::encodeName(name).constData(), &status), 0);
            QString what = QString::number(status.st_mode, 8);
            if (S_ISLNK(status.st_mode))
                what += QStringLiteral(" -> ") + it.fileInfo().symLinkTarget();
            else if (S_ISREG(status.st_mode))
                what += u' ' + QString::fromUtf8(bytesOf(name));
            entries.append(name + u' ' + what);
        }
        // Sorted, so the comparison does not depend on the order the iterator visits entries.
        entries.sort();
    }

    // Wraps list(), because ASSERT_ macros may only be used in functions that return void.
    QStringList listing() const
    {
        QStringList entries;
        list(entries);
        return entries;
    }

    QTemporaryDir folder;
};

TEST_P(WholeFileTargetTest, WritesTheTargetWholeOrRefusesAndChangesNothing)
{
    const TargetCase& row = GetParam();
    const QString chosen = folder.filePath(row.prepare(folder.path()));
    const QStringList before = listing();

    // Asking about the target without writing must give the same verdict as writing it.
    const FileTarget asked = WholeFileTarget(chosen);
    const FileTarget written = WriteWholeFile(chosen, kNew);

    EXPECT_EQ(asked.throughLink, row.throughLink);
    EXPECT_EQ(written.throughLink, row.throughLink);
    EXPECT_EQ(written.problem, asked.problem);
    if (row.problem) {
        EXPECT_EQ(written.problem, QString::fromUtf8(row.problem));
        // A refused write must leave every entry, mode, link and byte as it was.
        EXPECT_EQ(listing(), before) << "a refused target changed the folder";
        return;
    }
    EXPECT_EQ(written.problem, QString());
    const QString target = folder.filePath(row.written);
    // fileName must name the file reached after following links, not the chosen name.
    EXPECT_EQ(QFileInfo(written.fileName).absoluteFilePath(), QFileInfo(target).absoluteFilePath());
    EXPECT_EQ(bytesOf(target), kNew);
    EXPECT_EQ(modeOf(target), row.mode);
    if (row.throughLink) {
        // The chosen name must still be a link, which shows that the new bytes went into the file
        // it names.
        EXPECT_TRUE(QFileInfo(chosen).isSymLink()) << "the link was replaced instead of its target";
    }
    // Nothing of ours is left beside it.
    const QStringList entries = QDir(QFileInfo(target).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_TRUE(entries.filter(QStringLiteral(".tavrin-")).isEmpty()) << entries.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Targets, WholeFileTargetTest, ::testing::ValuesIn(kTargetCases),
                         [](const auto& test) { return CaseName(test.param.name); });

// A write, the sync or the rename failing (a disk error, a full disk, a
// file system that reports it only at the sync): the old file stays, the
// reason is said, and nothing is left beside it.
TEST(WholeFileFailureTest, AFailedStepLeavesTheOldFileAndSaysWhy)
{
    struct Case {
        WholeFileStep step;
        int error;
        const char* problem;
    };
    // Each row fails exactly one step with one errno; ENOSPC and EDQUOT are both expected to read
    // as no room left on the disk.
    const Case cases[] = {
        {WholeFileStep::Write, ENOSPC, "There is no room left on the disk"},
        {WholeFileStep::Write, EFBIG, "The file would be larger than this system allows"},
        {WholeFileStep::Sync, EIO, "The disk reported an error"},
        {WholeFileStep::Sync, EDQUOT, "There is no room left on the disk"},
        {WholeFileStep::Rename, EROFS, "The disk is read-only"},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fileName = folder.filePath(QStringLiteral("reading.pdf"));
    for (const Case& row : cases) {
        SCOPED_TRACE(row.problem);
        // The old bytes and mode 0640 are put back before each row, so every row starts from the
        // same state.
        put(fileName, kOld, 0640);
        // The watcher returns the row's errno for the chosen step and 0 for every other step,
        // which lets those steps run normally.
        SetWholeFileStepWatcher([&](WholeFileStep step) { return step == row.step ? row.error : 0; });
        const FileTarget written = WriteWholeFile(fileName, kNew);
        // Cleared straight after the write, so no later write is affected.
        SetWholeFileStepWatcher({});

        EXPECT_EQ(written.problem, QString::fromUtf8(row.problem));
        EXPECT_EQ(bytesOf(fileName), kOld);
        EXPECT_EQ(modeOf(fileName), 0640u);
        // Only the original file may remain in the folder; nothing is left beside it.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("reading.pdf")});
    }
}

// As root the file could be written, but it would become root's, and its
// owner could no longer change it.
TEST(WholeFileOwnerTest, RootRefusesAnotherUsersFileAndKeepsItsOwnersGroup)
{
    // Only root can give a file to another user with chown, so otherwise the test is skipped.
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can make a file of another user";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString theirs = folder.filePath(QStringLiteral("theirs.pdf"));
    const QString ours = folder.filePath(QStringLiteral("ours.pdf"));
    put(theirs, kOld);
    put(ours, kOld);
    constexpr uid_t kNobody = 65534;
    // Any group id other than root's, so a kept group shows the file did not take root's group
    // when it was replaced.
    constexpr gid_t kGroup = 4321;
    ASSERT_EQ(chown(QFile::encodeName(theirs).constData(), kNobody, kNobody), 0);
    ASSERT_EQ(chown(QFile::encodeName(ours).constData(), 0, kGroup), 0);

    // Root could write this file, but the result would belong to root, so the write is refused and
    // the file keeps its old bytes.
    EXPECT_EQ(WriteWholeFile(theirs, kNew).problem, QStringLiteral("The file belongs to another user"));
    EXPECT_EQ(WriteWholeFile(ours, kNew).problem, QString());

    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(theirs).constData(), &status), 0);
    EXPECT_EQ(status.st_uid, kNobody);
    EXPECT_EQ(bytesOf(theirs), kOld);
    ASSERT_EQ(stat(QFile::encodeName(ours).constData(), &status), 0);
    // The replaced file keeps its own group rather than taking root's.
    EXPECT_EQ(status.st_gid, kGroup);
    EXPECT_EQ(bytesOf(ours), kNew);
}

} // namespace
} // namespace tavrin::testing
