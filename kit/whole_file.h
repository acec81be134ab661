#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

namespace tavrin {

// Where a write of a chosen file name lands, and whether it may.
struct FileTarget {
    // The name chosen, or where its symbolic link leads (through every link
    // of a chain, dangling or not).
    QString fileName;
    bool throughLink = false;
    // Why the file must not or could not be written, for the user: a short
    // sentence without its final stop, like QFileDevice::errorString().
    // Empty when all is well.
    QString problem;
};

// Looks at a chosen name before anything is written, so that a caller can
// ask about a link or a file it would replace. Refused: something other than
// a file in the target's place (a folder, a FIFO, a device), a read-only
// file, and a file of another user (one that root would otherwise take over).
FileTarget WholeFileTarget(const QString& chosen);

// Writes `bytes` as the whole content of `chosen`'s target (see above): the
// file holds either what it held before or exactly `bytes`, whatever happens
// (a full disk, a file-size limit, the process killed at any moment). The
// bytes go to a file of a short name of our own beside the target, every
// write's count checked, synced, given the replaced file's mode and group,
// and renamed into place. SIGXFSZ must be ignored for a file-size limit to
// come back as an error (the program does so at start).
FileTarget WriteWholeFile(const QString& chosen, QByteArrayView bytes);

// The steps of WriteWholeFile, for tests that stop the process at each or
// make one fail.
enum class WholeFileStep { Write, Sync, Rename, Done };
// Called before every write of a chunk, before the sync and the rename, and
// once the file is in place; returns 0, or an error number (errno) that the
// step then fails with, as if the system had returned it (not at Done).
using WholeFileStepWatcher = std::function<int(WholeFileStep)>;
// An empty watcher removes it.
void SetWholeFileStepWatcher(WholeFileStepWatcher watcher);

} // namespace tavrin
