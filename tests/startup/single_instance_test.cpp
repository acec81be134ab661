/*
 * Tests SingleInstance, which is given an ordered list of lock file names and reports whether
 * another copy is running and whether it holds the lock itself. The checks cover a second copy
 * that runs while the first is alive, a lock file that is old, the lock of a killed process,
 * anything else left in the lock's place, a first place that cannot hold a lock, a stuck copy
 * holding the lock's folder, and the case where no place works. Child processes made with fork
 * stand in for other copies. Each table row becomes a named test through RowName.
 */
#include "shell/single_instance.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cctype>
#include <functional>
#include <optional>
#include <ostream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrin {
namespace {

// Each test gets a fresh temporary folder. The folder is declared first so that it exists before
// lockFileName is built from it.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QTemporaryDir folder;
    const QString lockFileName = folder.filePath(QStringLiteral("tavrin.lock"));
    const QStringList lockFileNames{lockFileName};
};

TEST_F(SingleInstanceTest, RefusesASecondCopyOnlyWhileTheFirstRuns)
{
    {
        // The inner block ends both copies before the lock file's removal is checked.
        const SingleInstance first(lockFileNames);
        EXPECT_FALSE(first.anotherIsRunning());
        EXPECT_TRUE(first.holdsLock());
        const SingleInstance second(lockFileNames);
        EXPECT_TRUE(second.anotherIsRunning());
        EXPECT_FALSE(second.holdsLock());
    }
    EXPECT_FALSE(QFileInfo::exists(lockFileName)) << "the lock file outlived its copy";
    const SingleInstance afterTheFirstEnded(lockFileNames);
    EXPECT_FALSE(afterTheFirstEnded.anotherIsRunning());
}

TEST_F(SingleInstanceTest, ACopyRunningForHoursStillHoldsTheLock)
{
    const SingleInstance first(lockFileNames);
    QFile lock(lockFileName);
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    // Backdates the lock by three hours: the file's age alone must not make the lock count as
    // stale.
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3 * 3600), QFileDevice::FileModificationTime));
    lock.close();

    EXPECT_TRUE(SingleInstance(lockFileNames).anotherIsRunning());
}

TEST_F(SingleInstanceTest, ALockLeftByAKilledCopyIsTakenOverAtOnce)
{
    // The lock is taken in another process so that its owner can die without any cleanup.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child takes the lock and dies without releasing it.
        const SingleInstance dying(lockFileNames);
        // SIGKILL runs no destructor, so the lock file is left behind, and the child never returns
        // into the test.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Checks that the child was killed by the signal rather than exiting normally.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(QFileInfo::exists(lockFileName)) << "the killed copy left no lock behind";

    const SingleInstance next(lockFileNames);
    EXPECT_FALSE(next.anotherIsRunning());
    // A further copy being refused proves that next really took the lock.
    EXPECT_TRUE(SingleInstance(lockFileNames).anotherIsRunning()) << "the next copy did not take the lock";
}

// A table row's name as a test name: gtest takes letters, digits and '_' only.
std::string RowName(std::string name)
{
    // For example, "a FIFO" becomes "a_FIFO". The cast keeps bytes above 127 from reaching isalnum
    // as negative values.
    for (char& c : name)
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

mode_t modeOf(const QString& fileName)
{
    struct stat status {};
    // If stat fails, status is still zeroed, so the mode returned is 0.
    EXPECT_EQ(stat(QFile::encodeName(fileName).constData(), &status), 0);
    // The 07777 mask drops the file-type bits and keeps the permission, setuid, setgid and sticky
    // bits, so a private folder compares equal to 0700.
    return status.st_mode & 07777;
}

void put(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    // Truncate replaces whatever the file held before.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

struct StaleCase {
    const char* name;
    // Puts something in the lock's place.
    std::function<void(const QString& lockFileName)> leave;

    // Makes gtest print a row by its name instead of its raw bytes.
    friend void PrintTo(const StaleCase& row, std::ostream* out) { *out << row.name; }
};

const StaleCase kStaleCases[] = {
    {"an empty file", [](const QString& name) { put(name, {}); }},
    {"garbage", [](const QString& name) { put(name, "\x01\xff garbage"); }},
    {"an empty file dated in the future",
     [](const QString& name) {
         // The empty file is made first, and then its modification time is set one year ahead.
         put(name, {});
         QFile file(name);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addYears(1), QFileDevice::FileModificationTime));
     }},
    {"a lock naming another host", [](const QString& name) { put(name, "4242\ntavrin\nelsewhere.example.com\n"); }},
    {"a lock naming a dead process", [](const QString& name) { put(name, "2147483646\ntavrin\n"); }},
    {"a file no one may read",
     [](const QString& name) {
         put(name, "1\n");
         // Mode 0 takes every permission off the file.
         ASSERT_EQ(chmod(QFile::encodeName(name).constData(), 0), 0);
     }},
    {"a folder", [](const QString& name) { ASSERT_TRUE(QDir().mkdir(name)); }},
    {"a FIFO", [](const QString& name) { ASSERT_EQ(mkfifo(QFile::encodeName(name).constData(), 0600), 0); }},
    {"a socket",
     [](const QString& name) {
         const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         // qstrncpy stays within sun_path and ends the path with a null. Binding creates the
         // socket file, and it stays on disk after close.
         qstrncpy(address.sun_path, QFile::encodeName(name).constData(), sizeof address.sun_path);
         ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
         close(fd);
     }},
    {"a dangling link", [](const QString& name) { ASSERT_TRUE(QFile::link(name + QStringLiteral(".gone"), name)); }},
    {"a link to a file",
     [](const QString& name) {
         // The target holds "kept", which the test checks afterwards to show that the file a link
         // pointed to was not written through.
         put(name + QStringLiteral(".target"), "kept");
         ASSERT_TRUE(QFile::link(name + QStringLiteral(".target"), name));
     }},
};

class StaleLockTest : public SingleInstanceTest, public ::testing::WithParamInterface<StaleCase> {};

// Whatever was left, the next copy runs at once, holds a real lock that
// refuses the copy after it, and leaves what a link pointed to alone.
TEST_P(StaleLockTest, IsReplacedAndTheNextCopyRuns)
{
    GetParam().leave(lockFileName);

    const SingleInstance next(lockFileNames);

    EXPECT_FALSE(next.anotherIsRunning());
    EXPECT_TRUE(next.holdsLock());
    EXPECT_TRUE(SingleInstance(lockFileNames).anotherIsRunning());
    const QFileInfo lock(lockFileName);
    // The lock must now be a regular file of its own, with the link replaced rather than followed.
    EXPECT_TRUE(lock.isFile() && !lock.isSymLink());
    const QString target = lockFileName + QStringLiteral(".target");
    // Only the link-to-a-file row creates the target.
    if (QFileInfo::exists(target)) {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "kept");
    }
}

INSTANTIATE_TEST_SUITE_P(Places, StaleLockTest, ::testing::ValuesIn(kStaleCases), [](const auto& test) { return RowName(test.param.name); });

struct FallbackCase {
    const char* name;
    // Spoils the first place; returns the lock file name there.
    std::function<QString(const QString& folder)> spoil;

    friend void PrintTo(const FallbackCase& row, std::ostream* out) { *out << row.name; }
};

const FallbackCase kFallbackCases[] = {
    // /proc/self is the process's own and takes no file, even from root.
    {"a read-only folder", [](const QString&) { return QStringLiteral("/proc/self/tavrin.lock"); }},
    {"a folder others may write",
     [](const QString& folder) {
         const QString shared = folder + QStringLiteral("/shared");
         EXPECT_TRUE(QDir().mkdir(shared));
         // With 01777 anyone may write in the folder, and the sticky bit is set.
         EXPECT_EQ(chmod(QFile::encodeName(shared).constData(), 01777), 0);
         return shared + QStringLiteral("/tavrin.lock");
     }},
    {"below a file",
     [](const QString& folder) {
         put(folder + QStringLiteral("/file"), "a file");
         // No file can be made below a regular file.
         return folder + QStringLiteral("/file/tavrin.lock");
     }},
    {"a folder full of something else in the lock's place",
     [](const QString& folder) {
         // mkpath makes the lock's name a folder; the file inside it must survive.
         EXPECT_TRUE(QDir().mkpath(folder + QStringLiteral("/runtime/tavrin.lock")));
         put(folder + QStringLiteral("/runtime/tavrin.lock/kept"), "kept");
         return folder + QStringLiteral("/runtime/tavrin.lock");
     }},
};

class LockFallbackTest : public SingleInstanceTest, public ::testing::WithParamInterface<FallbackCase> {};

// Where the first place cannot hold a lock, the next one does, made private;
// the copy after it is still refused; the first place is left alone.
TEST_P(LockFallbackTest, TheNextPlaceHoldsTheLock)
{
    const QString first = GetParam().spoil(folder.path());
    // The fallback's cache/tavrin folders do not exist yet; the test expects them made, with the
    // lock's own folder at mode 0700.
    const QString fallback = folder.filePath(QStringLiteral("cache/tavrin/tavrin-host.lock"));
    const QStringList names{first, fallback};

    const SingleInstance running(names);

    EXPECT_TRUE(running.holdsLock());
    EXPECT_TRUE(SingleInstance(names).anotherIsRunning());
    EXPECT_TRUE(QFileInfo(fallback).isFile());
    EXPECT_EQ(modeOf(QFileInfo(fallback).path()), 0700u);
    const QString kept = first + QStringLiteral("/kept");
    // Only the last row leaves a folder at the first place, and its contents must remain.
    if (QFileInfo(first).isDir()) {
        EXPECT_TRUE(QFileInfo(kept).isFile());
    }
}

INSTANTIATE_TEST_SUITE_P(Places, LockFallbackTest, ::testing::ValuesIn(kFallbackCases), [](const auto& test) { return RowName(test.param.name); });

// A copy stuck while it holds the lock's folder (the lock of a moment while
// it looks at the lock's place) holds up the next one by a second at most;
// the next one then decides by the lock itself. The alarm turns a wait
// without end into a failure.
TEST_F(SingleInstanceTest, AFolderHeldByAStuckCopyDelaysTheDecisionOnly)
{
    // The test itself holds the flock on the temporary folder and plays the stuck copy.
    const int folderFd = open(QFile::encodeName(folder.path()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folderFd, 0);
    ASSERT_EQ(flock(folderFd, LOCK_EX), 0);
    // The first round has no copy running and the second has one, with the folder held during
    // both.
    for (const bool firstRuns : {false, true}) {
        SCOPED_TRACE(firstRuns ? "a first copy runs" : "no copy runs");
        std::optional<SingleInstance> first;
        if (firstRuns) {
            // The folder is freed only long enough for the first copy to start, then held again.
            ASSERT_EQ(flock(folderFd, LOCK_UN), 0);
            first.emplace(lockFileNames);
            ASSERT_EQ(flock(folderFd, LOCK_EX), 0);
        }
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // If the child waits too long, SIGALRM kills it, so WIFEXITED turns false.
            alarm(10);
            const SingleInstance next(lockFileNames);
            // The exit code is 2 if refused, 0 if the child holds the lock, and 1 if neither.
            // _exit leaves the test framework's state in the child untouched.
            _exit(next.anotherIsRunning() ? 2 : next.holdsLock() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "the next copy waited without end";
        // The child must be refused when a first copy runs, and must take the lock when none does.
        EXPECT_EQ(WEXITSTATUS(status), firstRuns ? 2 : 0);
    }
    close(folderFd);
}

TEST_F(SingleInstanceTest, WhereNoLockCanBeMadeTheCopyRunsAndKnowsIt)
{
    // Neither place can take a file: /proc/self takes none, and /dev/null is not a folder.
    const QStringList nowhere{QStringLiteral("/proc/self/tavrin.lock"), QStringLiteral("/dev/null/tavrin.lock")};
    const SingleInstance first(nowhere);
    EXPECT_FALSE(first.anotherIsRunning());
    EXPECT_FALSE(first.holdsLock());
    // A copy without a lock still has a message to show.
    EXPECT_FALSE(SingleInstance::noLockMessage().isEmpty());
}

} // namespace
} // namespace tavrin
