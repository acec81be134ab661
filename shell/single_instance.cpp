#include "shell/single_instance.h"

#include <QCoreApplication>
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

bool lockHeldElsewhere(QLockFile& lock)
{
    // Never stale by age: a copy that runs for days keeps its lock. Staleness
    // is decided by the owner's process id alone, which is checked at once.
    lock.setStaleLockTime(0);
    return !lock.tryLock(0) && lock.error() == QLockFile::LockFailedError;
}

} // namespace

SingleInstance::SingleInstance()
    : SingleInstance(defaultLockFileName())
{
}

SingleInstance::SingleInstance(const QString& lockFileName)
    : lock_(lockFileName)
    , anotherIsRunning_(lockHeldElsewhere(lock_))
{
}

bool SingleInstance::anotherIsRunning() const
{
    return anotherIsRunning_;
}

} // namespace tavrin
