/*
 * Finds the picture file that belongs to an event or a person, and decodes a picture file into a
 * pixmap for display. The searches build candidate names from the event's fields and leave it to
 * FindFile() to pick the first that exists, so they answer a path or an empty text. LoadPicture()
 * takes such a path; an empty one, or a file that fails any step of ReadPicture(), ends in the
 * skin's default. The limits below are checked before any pixel is decoded.
 */
#include "EventPictures.h"

#include "EventLog.h"
#include "common/Styling.h"
#include "util/FileReads.h"
#include "util/QCommon.h"
#include "util/QSystem.h"

#include <QBuffer>
#include <QDate>
#include <QFileInfo>
#include <QImageReader>

namespace {

// Captures come from the controllers, and a few bytes of a picture can decode to gigabytes.
constexpr qint64 MaxPictureFileBytes = qint64{32} << 20;
constexpr int MaxPictureSide = 8192;
// At 4 bytes a pixel this is 16,777,216 pixels: 8192 x 2048 just fits, while 8192 x 8192 keeps to
// the side limit and would still need 256 MB.
constexpr qint64 MaxDecodedBytes = qint64{64} << 20;
constexpr qint64 DecodedBytesPerPixel = 4;
constexpr auto Function = "LoadPicture";

void LogUnshown(const QString& path, const QString& problem)
{
    LOG_EVENT_CENTER(Function, Notable, "The picture %s is not shown: %s", qUtf8Printable(path),
                     qUtf8Printable(problem));
}

bool IsWithinBound(const QSize& size)
{
    // The width is widened before the multiplication, so the product is not computed in int, where
    // it could overflow.
    return size.width() <= MaxPictureSide && size.height() <= MaxPictureSide
           && qint64{size.width()} * size.height() * DecodedBytesPerPixel <= MaxDecodedBytes;
}

/// Decoded at the size that it is shown at, or null.
QImage ReadPicture(const QString& path, const QSize& shown, Qt::AspectRatioMode fit)
{
    const FileReads::Content file = FileReads::ReadWhole(path, MaxPictureFileBytes);
    if (!file.IsRead()) {
        // A failed read that brings no problem text is logged as a missing file.
        LogUnshown(path, file.problem.isEmpty() ? QString("it is missing") : file.problem);
        return {};
    }
    QBuffer bytes;
    // QBuffer ignores setData() once it is open, so the bytes go in first.
    bytes.setData(file.bytes);
    bytes.open(QIODevice::ReadOnly);
    QImageReader reader(&bytes);
    // Asks for the size without decoding the pixels. A format that cannot tell its size this way
    // gives an invalid one and is refused too.
    const QSize size = reader.size();
    if (!size.isValid() || !IsWithinBound(size)) {
        LogUnshown(path, size.isValid() ? QString("it has %1 x %2 pixels, more than %3 a side or %4 MB decoded")
                                              .arg(size.width())
                                              .arg(size.height())
                                              .arg(MaxPictureSide)
                                              .arg(MaxDecodedBytes >> 20)
                                        : QString("its size cannot be read: %1").arg(reader.errorString()));
        return {};
    }
    // With Qt::KeepAspectRatio, 4000 x 3000 shown at 400 x 400 becomes 400 x 300. An empty `shown`
    // keeps the stored size.
    if (!shown.isEmpty())
        reader.setScaledSize(size.scaled(shown, fit));
    // The pixels can still prove broken after the size was read well; the null image then goes
    // back to the caller.
    QImage picture = reader.read();
    if (picture.isNull())
        LogUnshown(path, reader.errorString());
    return picture;
}

/// An event's time as the names of pictures and of their folders spell it. Both are empty for a text that is no time.
struct PictureTime
{
    QString day;
    QString stamp;
};

// By hand, because QDateTime takes longer to read a format than the table takes to fill a row.
PictureTime ReadTime(const std::string& eventTime)
{
    const QString text = QString::fromStdString(eventTime);
    const QString day = text.section(' ', 0, 0);
    const QString time = text.section(' ', 1);
    // The length of 19 is tested as well, because the ISO parser for times also takes forms such
    // as one with milliseconds, which would spoil the stamp.
    if (text.size() != int(qstrlen("yyyy-MM-dd HH:mm:ss")) || !QDate::fromString(day, Qt::ISODate).isValid()
        || !QTime::fromString(time, Qt::ISODate).isValid())
        return {};
    // The day keeps its dashes for the folder. The stamp is 14 digits, yyyyMMddHHmmss: a time of
    // 08:30:05 ends it with 083005.
    return {day, QString(day + time).remove('-').remove(':')};
}

bool StaysInFolder(QString name)
{
    // Windows ignores the blanks that end a name.
    const QStringList steps = name.replace('\\', '/').remove(' ').split('/');
    // Whole steps are compared, so "a..b.jpg" passes, while "x\.. \y.jpg" has the step ".." and is
    // refused.
    return !steps.contains(QLatin1String("..")) && !name.contains(QChar::Null);
}

// The order of the names is their priority. A directory of a matching name does not count.
QString FindFile(const QString& folder, const QStringList& names)
{
    for (const QString& name : names) {
        if (name.isEmpty() || !StaysInFolder(name))
            continue;
        if (const QString path = QCommon::PatchPath(folder, name); QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QString FolderOfDay(const PictureTime& time)
{
    // The day follows the prefix with no separator: "EventPicyyyy-MM-dd" below the base directory.
    return QSystem::GetInstance()->GetBaseDir() + QStringLiteral("/%1").arg(QLatin1String("EventPic")) + time.day;
}

QString FindPictureOfPerson(const EventLogInfo_t& event)
{
    if (event.strPersonID.empty())
        return {};

    // The names here are built from strTime, those in FindPictureByDay() from strTimeEx.
    const PictureTime time = ReadTime(event.strTime);
    const QString device = QString::number(event.nDeviceID);
    const QString person = QString::fromStdString(event.strPersonID);
    const QString card = QString::fromStdString(event.strCardNo);
    // The second name leaves the place of the card empty, for a picture stored without the card
    // number that the event has. One arg() call fills all places at once, so a "%1" within an ID
    // is not replaced in turn.
    return FindFile(FolderOfDay(time), {QStringLiteral("%1_%2_%3_%4.jpg").arg(device, person, card, time.stamp),
                                        QStringLiteral("%1_%2__%3.jpg").arg(device, person, time.stamp)});
}

QString FindPictureByDay(const EventLogInfo_t& event)
{
    const PictureTime time = ReadTime(event.strTimeEx);
    if (time.day.isEmpty())
        return {};
    if (const QString path = FindPictureOfPerson(event); !path.isEmpty())
        return path;

    const QString name = QString::fromStdString(event.strPicName);
    return FindFile(FolderOfDay(time),
                    {QStringLiteral("%1_%2_%3.jpg").arg(name, QString::number(event.nEventCode), time.stamp)});
}

} // namespace

QString FindEventPicture(const EventLogInfo_t& event)
{
    // Without a time nothing is searched, not even the folder below, whose names need none.
    if (event.strTime.empty())
        return {};
    if (const QString path = FindPictureByDay(event); !path.isEmpty())
        return path;
    return FindFile(QGetPictureDirPath() + "ACSEventPic/", {QString::fromStdString(event.strPicName)});
}

QString FindPersonPhoto(const QString& photos)
{
    // Of "a.jpg|b.jpg" only a.jpg is tried; if it does not exist, b.jpg is not looked for.
    return FindFile(QCommon::PatchPath(QGetPictureDirPath(), "PersonPic"), {photos.section('|', 0, 0)});
}

QPixmap LoadPicture(const QString& path, const QString& skinDefault, const QSize& shown, Qt::AspectRatioMode fit)
{
    const QImage picture = path.isEmpty() ? QImage() : ReadPicture(path, shown, fit);
    return picture.isNull() ? Plumwick::CommonFun::GetSkinPixmap(SkinFolder::EventCenter, skinDefault)
                            : QPixmap::fromImage(picture);
}
