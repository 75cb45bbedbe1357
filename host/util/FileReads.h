#pragma once

#include <QByteArray>
#include <QString>

/// Reading a file that anyone may have put in its place: a link to a device, a FIFO that nobody writes to, or far more
/// bytes than the reader could hold. Nothing here blocks on opening, and no more than the bound is ever read.
namespace FileReads {

enum class Outcome { Read, Missing, NotAFile, TooLarge, Failed };

struct Content
{
    Outcome outcome = Outcome::Failed;
    /// All of the file when it was read, else empty.
    QByteArray bytes;
    /// What kept it from being read, in words that follow the file's name; empty when it was read or is missing.
    QString problem;

    bool IsRead() const { return outcome == Outcome::Read; }
};

/// The regular file at the path, or the one that a link there leads to, with at most maxBytes bytes. A FIFO, a
/// device or a folder is refused before it is opened. A file is refused when its size passes the bound, and is read
/// until the bound and no further all the same, since a file that the system makes up as it is read has the size 0.
Content ReadWhole(const QString& path, qint64 maxBytes);

/// "it has more than 4,000,000 bytes, the most that it may have"
QString TooLargeProblem(qint64 maxBytes);

} // namespace FileReads
