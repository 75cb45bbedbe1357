/*
 * Reads a whole file into memory under a byte limit, and turns each way of failing into an
 * outcome, with a phrase for the user where one is needed. ReadWhole() examines the path, opens
 * it, examines what it has opened and passes the descriptor to ReadUpTo(), which counts the bytes
 * itself.
 */
#include "FileReads.h"

#include <QFile>
#include <QLocale>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace FileReads {

namespace {

constexpr qint64 ChunkSize = 16 * 1024;
constexpr auto NotAFileProblem = "it is not a regular file";

Content Refused(Outcome outcome, const QString& problem)
{
    return {outcome, {}, problem};
}

Content RefusedByErrno(int error)
{
    if (error == ENOENT)
        return Refused(Outcome::Missing, {});
    if (error == EACCES || error == EPERM)
        return Refused(Outcome::Failed, "its user may not read it");
    return Refused(Outcome::Failed, QString("it cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(error))));
}

class Descriptor
{
public:
    // Takes ownership of the descriptor. A negative one, from a failed open(), is held but not
    // closed.
    explicit Descriptor(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    // A copy would close the same descriptor a second time.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_descriptor; }

private:
    int m_descriptor;
};

Content ReadUpTo(int descriptor, qint64 sizeHint, qint64 maxBytes)
{
    QByteArray bytes;
    // The hint only sizes the first allocation. It is held between 0 and the limit, so a wrong
    // size cannot claim more memory than that.
    bytes.reserve(static_cast<int>(qBound<qint64>(0, sizeHint, maxBytes)));
    char chunk[ChunkSize];
    for (;;) {
        const ssize_t count = ::read(descriptor, chunk, sizeof chunk);
        // A signal came before any byte did, so the read is simply repeated.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return RefusedByErrno(errno);
        if (count == 0)
            return {Outcome::Read, bytes, {}};
        // Tested before appending: with a limit of 20,000, a first chunk of 16,384 is kept, but
        // 4,000 more would make 20,384, and the file is refused.
        if (bytes.size() + count > maxBytes)
            return Refused(Outcome::TooLarge, TooLargeProblem(maxBytes));
        bytes.append(chunk, static_cast<int>(count));
    }
}

} // namespace

Content ReadWhole(const QString& path, qint64 maxBytes)
{
    if (path.isEmpty())
        return Refused(Outcome::Missing, {});
    const QByteArray name = QFile::encodeName(path);

    // Opening a FIFO waits for a writer, and opening a device may do what the device does on opening.
    struct stat status = {};
    if (::stat(name.constData(), &status) != 0)
        return RefusedByErrno(errno);
    if (!S_ISREG(status.st_mode))
        return Refused(Outcome::NotAFile, NotAFileProblem);

    // Without blocking, and checked again, for what may have been put there since.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0)
        return RefusedByErrno(errno);
    // fstat() asks about the open file and not the path, so its answer holds even if the path now
    // leads elsewhere.
    if (::fstat(file.Get(), &status) != 0)
        return RefusedByErrno(errno);
    if (!S_ISREG(status.st_mode))
        return Refused(Outcome::NotAFile, NotAFileProblem);
    // A size may be too small, but never too large.
    if (status.st_size > maxBytes)
        return Refused(Outcome::TooLarge, TooLargeProblem(maxBytes));
    return ReadUpTo(file.Get(), status.st_size, maxBytes);
}

QString TooLargeProblem(qint64 maxBytes)
{
    return QString("it has more than %1 bytes, the most that it may have")
        .arg(QLocale(QLocale::English).toString(static_cast<qlonglong>(maxBytes)));
}

} // namespace FileReads
