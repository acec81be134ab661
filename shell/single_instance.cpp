#include "shell/single_instance.h"

#include "kit/message_box.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavrin {
namespace {

QString defaultLockFileName()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    return folder + u'/' + QCoreApplication::applicationName() + QStringLiteral(".lock");
}

// A copy writes its process id into the lock right after creating it; a lock
// that still names no owner after this long was left by a copy that died in
// between.
constexpr qint64 kOwnerWriteGraceMs = 5000;

bool ownerlessForLong(const QLockFile& lock, const QString& fileName)
{
    qint64 pid = 0;
    QString hostName;
    QString appName;
    if (lock.getLockInfo(&pid, &hostName, &appName))
        return false;
    const QDateTime written = QFileInfo(fileName).lastModified();
    return written.isValid() && written.msecsTo(QDateTime::currentDateTime()) > kOwnerWriteGraceMs;
}

bool lockHeldElsewhere(QLockFile& lock, const QString& fileName)
{
    // Never stale by age: a copy that runs for days keeps its lock. Staleness
    // is decided by the owner's process id alone, which is checked at once.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0))
        return false;
    // Without an owner, the lock would refuse every later start for good.
    if (lock.error() == QLockFile::LockFailedError && ownerlessForLong(lock, fileName) && lock.removeStaleLockFile())
        lock.tryLock(0);
    return !lock.isLocked() && lock.error() == QLockFile::LockFailedError;
}

} // namespace

SingleInstance::SingleInstance()
    : SingleInstance(defaultLockFileName())
{
}

SingleInstance::SingleInstance(const QString& lockFileName)
    : lock_(lockFileName)
    , anotherIsRunning_(lockHeldElsewhere(lock_, lockFileName))
{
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

} // namespace tavrin
