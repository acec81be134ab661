// The settings file when its write goes wrong: a file-size limit (a full
// disk) at any point, or the process killed at any step. Each case runs the
// write in a child process; afterwards the file is either the old one or the
// new one, byte for byte, and never anything between.
#include "tests/kit/settings_fixture.h"

#include "kit/settings_store.h"
#include "kit/whole_file.h"
#include "tests/support/print_qstring.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <set>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrin::testing {
namespace {

const QString kKey = QStringLiteral("Duration");
const QDate kStale = kToday.addDays(-40);

// A store a person keeps by hand: notes, another section with `keys` keys,
// some with notes after their values, and the reminder's date of `day`.
QByteArray CommentedStore(int keys, const QDate& day)
{
    QByteArray text = "\xef\xbb\xbf; My settings for Tavrin, kept by hand.\r\n[Other]\r\n";
    for (int i = 0; i < keys; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "; why key" + n + " is set\r\nkey" + n + " = a;b;c " + n + " ; and a note\r\n";
    }
    return text + "\r\n[Settings]\r\n" + ReminderLine(day) + "\r\n; the end\r\n";
}

struct Child {
    bool killed;
    int exitCode;
};

Child WaitFor(pid_t child)
{
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    return {WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

class StoreWriteFaultTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        fileName = SettingsStore().fileName();
    }

    // Nothing but the store in its folder: no file of ours left beside it.
    void expectAlone() const
    {
        EXPECT_EQ(QDir(seams.settingsFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QFileInfo(fileName).fileName()});
    }

    QString fileName;
};

// Every 4 KB from 8 KB to past the file's size: a limit below the new file's
// size fails the write, which the store reports, and the old file stays.
TEST_F(StoreWriteFaultTest, AFileSizeLimitLeavesTheOldFileOrTheNewOneWhole)
{
    const QByteArray before = CommentedStore(300, kStale);
    const QByteArray after = CommentedStore(300, kToday);
    std::vector<qsizetype> limits;
    for (qsizetype limit = 8 * 1024; limit < after.size() + 4 * 1024; limit += 4 * 1024)
        limits.push_back(limit);
    limits.insert(limits.end(), {after.size() - 1, after.size()});

    for (const qsizetype limit : limits) {
        SCOPED_TRACE(limit);
        writeFile(fileName, before);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            const rlimit fileSize{rlim_t(limit), rlim_t(limit)};
            setrlimit(RLIMIT_FSIZE, &fileSize);
            std::signal(SIGXFSZ, SIG_IGN);
            _exit(WriteSetting(kKey, kToday.toString(QStringLiteral("yyyy-MM-dd"))) ? 0 : 1);
        }
        const Child result = WaitFor(child);
        const bool fits = limit >= after.size();
        EXPECT_EQ(result.exitCode, fits ? 0 : 1) << "the store did not report what happened";
        EXPECT_EQ(fileBytes(fileName), fits ? after : before);
        expectAlone();
    }
}

// The writer stops the child with SIGKILL at its n-th step, for every n
// until a write runs through: before each write of a chunk, the sync and the
// rename, and once the file is in place.
TEST_F(StoreWriteFaultTest, AKillAtAnyStepLeavesTheOldFileOrTheNewOneWhole)
{
    const QByteArray before = CommentedStore(2500, kStale);
    const QByteArray after = CommentedStore(2500, kToday);
    ASSERT_GT(before.size(), 128 * 1024) << "the file should take several writes";
    std::multiset<WholeFileStep> stepsKilledAt;
    for (int step = 0;; ++step) {
        SCOPED_TRACE(step);
        writeFile(fileName, before);
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            int reached = 0;
            SetWholeFileStepWatcher([&](WholeFileStep kind) {
                if (reached++ == step) {
                    [[maybe_unused]] const ssize_t told = write(pipeEnds[1], &kind, sizeof kind);
                    raise(SIGKILL);
                }
                return 0;
            });
            _exit(WriteSetting(kKey, kToday.toString(QStringLiteral("yyyy-MM-dd"))) ? 0 : 1);
        }
        close(pipeEnds[1]);
        WholeFileStep kind{};
        const bool told = read(pipeEnds[0], &kind, sizeof kind) == sizeof kind;
        close(pipeEnds[0]);
        const Child result = WaitFor(child);
        if (!result.killed) {
            EXPECT_EQ(result.exitCode, 0);
            EXPECT_EQ(fileBytes(fileName), after);
            break;
        }
        ASSERT_TRUE(told);
        stepsKilledAt.insert(kind);
        EXPECT_EQ(fileBytes(fileName), kind == WholeFileStep::Done ? after : before);
        // A kill leaves the file it was writing; the next write does not mind.
        for (const QString& left : QDir(seams.settingsFolder()).entryList({QStringLiteral(".tavrin-*")}, QDir::Hidden | QDir::Files))
            QFile::remove(seams.settingsFolder() + u'/' + left);
    }
    EXPECT_GE(stepsKilledAt.count(WholeFileStep::Write), 3u);
    for (const WholeFileStep kind : {WholeFileStep::Sync, WholeFileStep::Rename, WholeFileStep::Done})
        EXPECT_EQ(stepsKilledAt.count(kind), 1u) << int(kind);
    expectAlone();
}

// A file its owner made read-only, and (as root) a file of another user:
// the store reports that it could not write, and the file, its mode and its
// owner stay as they were.
TEST_F(StoreWriteFaultTest, AReadOnlyOrAnotherUsersFileIsNotReplaced)
{
    struct Case {
        const char* name;
        mode_t mode;
        uid_t owner;
    };
    std::vector<Case> cases = {{"read-only", 0444, geteuid()}};
    if (geteuid() == 0)
        cases.push_back({"another user's", 0644, 65534});
    const QByteArray before = CommentedStore(3, kStale);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QFile::remove(fileName);
        writeFile(fileName, before);
        const QByteArray path = QFile::encodeName(fileName);
        ASSERT_EQ(chmod(path.constData(), row.mode), 0);
        ASSERT_EQ(chown(path.constData(), row.owner, getegid()), 0);

        EXPECT_FALSE(WriteSetting(kKey, kToday.toString(QStringLiteral("yyyy-MM-dd"))));

        EXPECT_EQ(fileBytes(fileName), before);
        struct stat status {};
        ASSERT_EQ(stat(path.constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, row.mode);
        EXPECT_EQ(status.st_uid, row.owner);
        EXPECT_EQ(ReadSetting(kKey), kStale.toString(QStringLiteral("yyyy-MM-dd"))) << "the file is still read";
        expectAlone();
    }
}

} // namespace
} // namespace tavrin::testing
