#include "kit/whole_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrin {
namespace {

const char* const kContext = "WholeFile";

// What the user is told for the errors a write meets in practice; the rest
// are said in the system's words.
struct ErrorText {
    int error;
    const char* text;
};

constexpr ErrorText kErrorTexts[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("WholeFile", "There is no room left on the disk")},
    {EDQUOT, QT_TRANSLATE_NOOP("WholeFile", "There is no room left on the disk")},
    {EFBIG, QT_TRANSLATE_NOOP("WholeFile", "The file would be larger than this system allows")},
    {EACCES, QT_TRANSLATE_NOOP("WholeFile", "You may not write in that folder")},
    {EPERM, QT_TRANSLATE_NOOP("WholeFile", "You may not write in that folder")},
    {EROFS, QT_TRANSLATE_NOOP("WholeFile", "The disk is read-only")},
    {ENOENT, QT_TRANSLATE_NOOP("WholeFile", "The folder does not exist")},
    {ENOTDIR, QT_TRANSLATE_NOOP("WholeFile", "The folder does not exist")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("WholeFile", "The name is too long")},
    {ELOOP, QT_TRANSLATE_NOOP("WholeFile", "The name leads through too many links")},
    {EIO, QT_TRANSLATE_NOOP("WholeFile", "The disk reported an error")},
};

QString errorText(int error)
{
    const auto* const known = std::find_if(std::begin(kErrorTexts), std::end(kErrorTexts),
                                           [error](const ErrorText& row) { return row.error == error; });
    if (known != std::end(kErrorTexts))
        return QCoreApplication::translate(kContext, known->text);
    return qt_error_string(error);
}

QString say(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

WholeFileStepWatcher& stepWatcher()
{
    static WholeFileStepWatcher watcher;
    return watcher;
}

// 0, or the error a test makes the step meet.
int reach(WholeFileStep step)
{
    return stepWatcher() ? stepWatcher()(step) : 0;
}

// The folder part of a path, ending in '/', or nothing for a bare name.
QByteArray folderPart(const QByteArray& path)
{
    return path.left(path.lastIndexOf('/') + 1);
}

// A link's target is read relative to the folder that holds the link.
constexpr int kMaxLinks = 40;

struct Resolved {
    QByteArray path;
    bool throughLink = false;
    int error = 0;
};

Resolved resolveLinks(QByteArray path)
{
    bool throughLink = false;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat status {};
        if (lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return {path, throughLink};
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = readlink(path.constData(), target.data(), target.size());
        if (length < 0)
            return {path, throughLink, errno};
        target.truncate(length);
        path = target.startsWith('/') ? target : folderPart(path) + target;
        throughLink = true;
    }
    return {path, throughLink, ELOOP};
}

// Why the folder a new file would go to is not there, or 0.
int folderMissing(const QByteArray& path)
{
    const QByteArray folder = folderPart(path);
    struct stat status {};
    if (stat(folder.isEmpty() ? "." : folder.constData(), &status) != 0)
        return errno;
    return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
}

// What the target is now, and whether it may be replaced.
struct Existing {
    bool exists = false;
    struct stat status {};
    QString problem;
};

Existing lookAt(const QByteArray& path)
{
    Existing existing;
    if (lstat(path.constData(), &existing.status) != 0) {
        if (errno != ENOENT)
            existing.problem = errorText(errno);
        else if (const int folderError = folderMissing(path))
            existing.problem = errorText(folderError);
        return existing;
    }
    existing.exists = true;
    const struct stat& status = existing.status;
    if (!S_ISREG(status.st_mode))
        existing.problem = say(QT_TRANSLATE_NOOP("WholeFile", "Something other than a file has that name"));
    // Root could write it, but the file would then be root's: its owner
    // could no longer change it.
    else if (status.st_uid != geteuid())
        existing.problem = say(QT_TRANSLATE_NOOP("WholeFile", "The file belongs to another user"));
    else if ((status.st_mode & S_IWUSR) == 0)
        existing.problem = say(QT_TRANSLATE_NOOP("WholeFile", "The file is read-only"));
    return existing;
}

FileTarget targetOf(const QString& chosen, Existing* existing)
{
    const Resolved resolved = resolveLinks(QFile::encodeName(chosen));
    FileTarget target{QFile::decodeName(resolved.path), resolved.throughLink, {}};
    if (resolved.error != 0) {
        target.problem = errorText(resolved.error);
        return target;
    }
    *existing = lookAt(resolved.path);
    target.problem = existing->problem;
    return target;
}

// A name of our own beside the target, short whatever the target's length
// (QSaveFile's adds to the target's name and passes NAME_MAX for a long one).
// Created anew, never through a link; private until it takes the replaced
// file's mode.
int createBeside(const QByteArray& target, bool replacing, QByteArray* temporary)
{
    constexpr int kTries = 100;
    const mode_t mode = replacing ? 0600 : 0666;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        *temporary = folderPart(target) + ".tavrin-" +
                     QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        const int fd = open(temporary->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Every byte, or the error that stopped it. A short count is followed by a
// write of the rest, which fails with the reason (no room, a size limit).
int writeAll(int fd, QByteArrayView bytes)
{
    constexpr qsizetype kChunk = 64 * 1024;
    while (!bytes.isEmpty()) {
        if (const int injected = reach(WholeFileStep::Write))
            return injected;
        const ssize_t written = write(fd, bytes.data(), std::min(bytes.size(), kChunk));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        bytes = bytes.sliced(written);
    }
    return 0;
}

// The steps after the file is created: the first error, or 0.
int fillAndClose(int fd, QByteArrayView bytes, const Existing& existing)
{
    int error = writeAll(fd, bytes);
    if (error == 0)
        error = reach(WholeFileStep::Sync);
    if (error == 0 && fsync(fd) != 0)
        error = errno;
    if (error == 0 && existing.exists) {
        // The owner is ours already (see lookAt); the group where we may,
        // else the file keeps ours.
        [[maybe_unused]] const int grouped = fchown(fd, existing.status.st_uid, existing.status.st_gid);
        if (fchmod(fd, existing.status.st_mode & 07777) != 0)
            error = errno;
    }
    // Some file systems report a failed write only here.
    if (close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

// The rename is on disk only once its folder is.
void syncFolder(const QByteArray& target)
{
    const QByteArray folder = folderPart(target);
    const int fd = open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

} // namespace

FileTarget WholeFileTarget(const QString& chosen)
{
    Existing existing;
    return targetOf(chosen, &existing);
}

FileTarget WriteWholeFile(const QString& chosen, QByteArrayView bytes)
{
    Existing existing;
    FileTarget target = targetOf(chosen, &existing);
    if (!target.problem.isEmpty())
        return target;
    const QByteArray path = QFile::encodeName(target.fileName);
    QByteArray temporary;
    const int fd = createBeside(path, existing.exists, &temporary);
    if (fd < 0) {
        target.problem = errorText(errno);
        return target;
    }
    int error = fillAndClose(fd, bytes, existing);
    if (error == 0)
        error = reach(WholeFileStep::Rename);
    if (error == 0 && rename(temporary.constData(), path.constData()) != 0)
        error = errno;
    if (error != 0) {
        unlink(temporary.constData());
        target.problem = errorText(error);
        return target;
    }
    syncFolder(path);
    // Nothing can fail any more: the file is in place.
    reach(WholeFileStep::Done);
    return target;
}

void SetWholeFileStepWatcher(WholeFileStepWatcher watcher)
{
    stepWatcher() = std::move(watcher);
}

} // namespace tavrin
