#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace tavrin {

// Holds, for the life of the process, a per-user lock named after the
// executable, so a second copy of the program can tell that one is running.
// The lock is a lock on an open file (flock), which the system lets go of
// when the process ends in any way, so a lock left by a copy that died
// (even by SIGKILL) is free at once; what the file holds does not matter.
// Whatever is found in the lock's place that is not a file (a folder, a
// FIFO, a socket, a link) is removed, never opened for long or waited on.
class SingleInstance {
    Q_DECLARE_TR_FUNCTIONS(SingleInstance)

public:
    // Locks "<application name>.lock" in the user's runtime folder or, where
    // it cannot be made there (no such folder, one that others may write,
    // full or read-only), in a private folder of the user's cache.
    SingleInstance();
    // Locks the first of `lockFileNames` that can be made; each one's folder
    // is made (0700) when missing and must be the user's alone.
    explicit SingleInstance(const QStringList& lockFileNames);
    ~SingleInstance();

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True only when another live copy holds the lock.
    bool anotherIsRunning() const;
    // True when this copy holds a lock; false when none could be made
    // anywhere (or another copy holds it).
    bool holdsLock() const;
    // What to tell the user when no lock could be made.
    static QString noLockMessage();

private:
    QByteArray path_;
    int fd_ = -1;
    bool anotherIsRunning_ = false;
};

// Tells the user that a copy is running already: all that a second copy
// shows before it ends.
void SayAnotherIsRunning();

} // namespace tavrin
