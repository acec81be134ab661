#pragma once

#include <QLockFile>
#include <QString>

namespace tavrin {

// Holds, for the life of the process, a per-user lock named after the
// executable, so a second copy of the program can tell that one is running.
// A lock left behind by a copy that died (even by SIGKILL) is recognised by
// its dead owner and taken over at once.
class SingleInstance {
public:
    // Locks "<application name>.lock" in the user's runtime folder, or in the
    // temporary folder where there is none.
    SingleInstance();
    // Locks `lockFileName`.
    explicit SingleInstance(const QString& lockFileName);

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True only when another live copy holds the lock. When no lock can be
    // made at all (no writable folder), the program runs rather than refuse.
    bool anotherIsRunning() const;

private:
    QLockFile lock_;
    bool anotherIsRunning_;
};

// Tells the user that a copy is running already: all that a second copy
// shows before it ends.
void SayAnotherIsRunning();

} // namespace tavrin
