#include "ui/SingleInstance.h"

#include "ui/SingleInstanceLockFolder.h"

#include <QDir>

namespace torvane {

SingleInstance::SingleInstance(const QString& lockPath) : lock_(lockPath) {
    // Only a dead holder makes a lock stale, never its age: the first copy may run for days.
    lock_.setStaleLockTime(0);
    if (lock_.tryLock(0)) return;
    if (lock_.error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString hostName, appName;
        // A lock file that names no holder was left half-written by a copy that died while
        // taking it. Removing it fails while a live holder keeps it locked.
        if (!lock_.getLockInfo(&pid, &hostName, &appName) && lock_.removeStaleLockFile() && lock_.tryLock(0))
            return;
        anotherCopyRunning_ = true;
    }
    // Any other failure (the folder cannot be written) says nothing about another copy.
}

QString SingleInstance::defaultLockPath() {
    return QDir(singleInstanceLockFolder()).filePath(QStringLiteral("torvane.lock"));
}

}  // namespace torvane
