#pragma once

#include "util/DiskWrites.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <memory>

/// A disk that fails the n-th time that a file under the folder reaches the step of being written. There the file's
/// descriptor is swapped for one that takes no bytes, or at the sync for one that cannot be synced, so that Qt and
/// the code above it hear of the failure from the system, as they would of a full disk.
class DiskFault
{
public:
    DiskFault(const QString& folder, int n, DiskWrites::Step step)
    {
        DiskWrites::SetProbe([=, reached = std::make_shared<std::atomic<int>>(0),
                              fired = m_fired](DiskWrites::Step now, int descriptor, const QString& path) {
            if (now == step && path.startsWith(folder + '/') && ++*reached == n) {
                Break(step, descriptor);
                *fired = true;
            }
        });
    }
    ~DiskFault() { DiskWrites::SetProbe({}); }
    Q_DISABLE_COPY_MOVE(DiskFault)

    bool Fired() const { return *m_fired; }

private:
    static void Break(DiskWrites::Step step, int descriptor)
    {
        const QByteArray stand = step == DiskWrites::Step::Sync ? QByteArray("/dev/full")
                                                                : "/proc/self/fd/" + QByteArray::number(descriptor);
        const int readOnly = ::open(stand.constData(), O_RDONLY | O_CLOEXEC);
        ::dup3(readOnly, descriptor, O_CLOEXEC);
        ::close(readOnly);
    }

    std::shared_ptr<std::atomic<bool>> m_fired = std::make_shared<std::atomic<bool>>(false);
};
