#include "shell/single_instance.h"

#include "kit/message_box.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrin {
namespace {

enum class Outcome { Held, HeldElsewhere, CannotMake };

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : path.first(slash);
}

// The folder, made (0700) where it is missing, must be the user's and
// writable by no one else: in a folder others may write, such as /tmp,
// anyone could put a FIFO or a folder in the lock's place or hold it.
bool isPrivateFolder(const QByteArray& folder)
{
    for (qsizetype slash = folder.indexOf('/', 1); slash > 0; slash = folder.indexOf('/', slash + 1))
        mkdir(folder.first(slash).constData(), 0700);
    mkdir(folder.constData(), 0700);
    struct stat status {};
    return stat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// While it looks at the lock's place and makes the lock, a copy holds its
// folder, so that no other copy removes what it has just made. Holding it
// takes microseconds; after a second the copy goes on without it.
constexpr int kFolderWaitMs = 1000;

void lockFolder(int folderFd)
{
    const QDeadlineTimer deadline(kFolderWaitMs);
    while (flock(folderFd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK && !deadline.hasExpired())
        QThread::msleep(2);
}

// Removes whatever is in the lock's place; true when nothing is left there.
bool clear(const QByteArray& path)
{
    struct stat status {};
    if (lstat(path.constData(), &status) != 0)
        return errno == ENOENT;
    return (S_ISDIR(status.st_mode) ? rmdir(path.constData()) : unlink(path.constData())) == 0;
}

// Never through a link, never waiting for a FIFO's other end; one that
// exists already also in a folder that can no longer be written.
int openLockFile(const QByteArray& path)
{
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int fd = open(path.constData(), O_RDWR | O_CREAT | kFlags, 0600);
    return fd >= 0 || errno == ELOOP ? fd : open(path.constData(), O_RDONLY | kFlags);
}

// The owner's process id and host, for a person who looks.
void sign(int fd)
{
    const QByteArray owner = QByteArray::number(getpid()) + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
    if (ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = pwrite(fd, owner.constData(), owner.size(), 0);
    }
}

// A regular file is the lock, whoever wrote it and whatever it holds: the
// system's lock on it is held only by a live process. Anything else in its
// place (a folder, a FIFO, a socket, a device, a link, a file that cannot be
// opened) is stale.
Outcome lockIn(const QByteArray& path, int* lockFd)
{
    constexpr int kTries = 3;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        struct stat status {};
        if (lstat(path.constData(), &status) == 0 && !S_ISREG(status.st_mode) && !clear(path))
            return Outcome::CannotMake;
        const int fd = openLockFile(path);
        if (fd < 0) {
            if (errno == ENOENT || errno == EROFS || errno == ENOSPC || errno == EDQUOT || !clear(path))
                return Outcome::CannotMake;
            continue;
        }
        if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            close(fd);
            continue;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            sign(fd);
            *lockFd = fd;
            return Outcome::Held;
        }
        const int error = errno;
        close(fd);
        return error == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::CannotMake;
    }
    return Outcome::CannotMake;
}

Outcome lockAt(const QString& fileName, int* lockFd)
{
    const QByteArray path = QFile::encodeName(fileName);
    const QByteArray folder = folderOf(path);
    if (!isPrivateFolder(folder))
        return Outcome::CannotMake;
    const int folderFd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return Outcome::CannotMake;
    lockFolder(folderFd);
    const Outcome outcome = lockIn(path, lockFd);
    close(folderFd);
    return outcome;
}

QStringList defaultLockFileNames()
{
    const QString app = QCoreApplication::applicationName();
    QStringList names;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        names.append(runtime + u'/' + app + QStringLiteral(".lock"));
    // A home folder may be shared by several machines: one lock for each.
    names.append(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u'/' + app + u'/' + app +
                 u'-' + QSysInfo::machineHostName() + QStringLiteral(".lock"));
    return names;
}

} // namespace

SingleInstance::SingleInstance()
    : SingleInstance(defaultLockFileNames())
{
}

SingleInstance::SingleInstance(const QStringList& lockFileNames)
{
    for (const QString& fileName : lockFileNames) {
        const Outcome outcome = lockAt(fileName, &fd_);
        if (outcome == Outcome::CannotMake)
            continue;
        anotherIsRunning_ = outcome == Outcome::HeldElsewhere;
        path_ = QFile::encodeName(fileName);
        return;
    }
}

// The file goes with the lock, while this copy holds the folder: a copy that
// starts meanwhile either opens it before (and finds it locked) or makes a
// new one, never locks a file no longer in its place.
SingleInstance::~SingleInstance()
{
    if (fd_ < 0)
        return;
    const int folderFd = open(folderOf(path_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0)
        lockFolder(folderFd);
    struct stat held {};
    struct stat named {};
    if (fstat(fd_, &held) == 0 && lstat(path_.constData(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino)
        unlink(path_.constData());
    close(fd_);
    if (folderFd >= 0)
        close(folderFd);
}

bool SingleInstance::anotherIsRunning() const
{
    return anotherIsRunning_;
}

void SayAnotherIsRunning()
{
    MessageBox::inform(nullptr,
                       QCoreApplication::translate("tavrin::SingleInstance", "Application is already running"));
}

bool SingleInstance::holdsLock() const
{
    return fd_ >= 0;
}

QString SingleInstance::noLockMessage()
{
    return tr("Tavrin cannot tell whether it is already running: it could not make its lock file.");
}

} // namespace tavrin
