#pragma once

#include <QCryptographicHash>
#include <QFile>

/// Writes a controller's file with a sound header and checksum, whose body claims more entries than the file holds.
inline bool WriteOverclaimingControllerFile(const QString& path)
{
    const QByteArray body("\xff\xff\xff\xff", 4);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write("Ostrel controller 1\n" + QCryptographicHash::hash(body, QCryptographicHash::Md5) + body) > 0;
}

/// Changes the body of a controller's file, and gives it the checksum of its new body: a controller that sends what no
/// controller should, rather than a file that the disk damaged.
template<class Change>
bool RewriteControllerFile(const QString& path, Change change)
{
    const QByteArray header("Ostrel controller 1\n");
    const int headerSize = header.size() + QCryptographicHash::hashLength(QCryptographicHash::Md5);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray body = file.readAll().mid(headerSize);
    if (!change(body))
        return false;
    return file.resize(0) && file.seek(0)
           && file.write(header + QCryptographicHash::hash(body, QCryptographicHash::Md5) + body) > 0;
}
