#include "shell/single_instance.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrin {
namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QTemporaryDir folder;
    const QString lockFileName = folder.filePath(QStringLiteral("tavrin.lock"));
};

TEST_F(SingleInstanceTest, RefusesASecondCopyOnlyWhileTheFirstRuns)
{
    {
        const SingleInstance first(lockFileName);
        EXPECT_FALSE(first.anotherIsRunning());
        const SingleInstance second(lockFileName);
        EXPECT_TRUE(second.anotherIsRunning());
    }
    const SingleInstance afterTheFirstEnded(lockFileName);
    EXPECT_FALSE(afterTheFirstEnded.anotherIsRunning());
}

TEST_F(SingleInstanceTest, ACopyRunningForHoursStillHoldsTheLock)
{
    const SingleInstance first(lockFileName);
    QFile lock(lockFileName);
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3 * 3600), QFileDevice::FileModificationTime));
    lock.close();

    EXPECT_TRUE(SingleInstance(lockFileName).anotherIsRunning());
}

TEST_F(SingleInstanceTest, ALockLeftByAKilledCopyIsTakenOverAtOnce)
{
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child takes the lock and dies without releasing it.
        const SingleInstance dying(lockFileName);
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(QFileInfo::exists(lockFileName)) << "the killed copy left no lock behind";

    const SingleInstance next(lockFileName);
    EXPECT_FALSE(next.anotherIsRunning());
    EXPECT_TRUE(SingleInstance(lockFileName).anotherIsRunning()) << "the next copy did not take the lock";
}

// A copy that dies between creating its lock and writing its id into it
// leaves a lock without an owner (empty, or cut short).
TEST_F(SingleInstanceTest, ALockWithoutAnOwnerIsTakenOverOnceItIsOld)
{
    for (const QByteArray& leftOver : {QByteArray(), QByteArray("\x01\xff garbage")}) {
        SCOPED_TRACE(leftOver.toStdString());
        QFile lock(lockFileName);
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.write(leftOver);
        lock.close();
        // Just created: its owner may still be writing it.
        EXPECT_TRUE(SingleInstance(lockFileName).anotherIsRunning());

        ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
        ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        lock.close();
        {
            const SingleInstance next(lockFileName);
            EXPECT_FALSE(next.anotherIsRunning());
            EXPECT_TRUE(SingleInstance(lockFileName).anotherIsRunning()) << "the next copy did not take the lock";
        }
    }
}

TEST_F(SingleInstanceTest, RunsWhenNoLockCanBeMade)
{
    const QString nowhere = folder.filePath(QStringLiteral("missing/folder/tavrin.lock"));
    const SingleInstance first(nowhere);
    EXPECT_FALSE(first.anotherIsRunning());
    EXPECT_FALSE(SingleInstance(nowhere).anotherIsRunning());
}

} // namespace
} // namespace tavrin
