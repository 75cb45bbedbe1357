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
