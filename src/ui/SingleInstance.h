#pragma once

#include <QLockFile>
#include <QString>

namespace torvane {

// Tells whether another copy of the program is running, by a lock file that the first copy
// holds for as long as it runs. A copy that ended without releasing it (it crashed or was
// killed) does not count: its lock is recognised as stale and taken over. The answer is
// worked out once, when the object is made.
class SingleInstance {
public:
    // lockPath: where the lock lives; defaultLockPath() for the program.
    explicit SingleInstance(const QString& lockPath);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool anotherCopyRunning() const { return anotherCopyRunning_; }

    // A per-user place for the program's lock (one file per user and machine).
    static QString defaultLockPath();

private:
    QLockFile lock_;
    bool anotherCopyRunning_ = false;
};

}  // namespace torvane
