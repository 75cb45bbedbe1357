/*
 * Helpers that cut a text to a byte budget, join a path and look up a device's clock offset.
 */
#include "QCommon.h"

#include "DeviceFacts.h"
#include "QSystem.h"
#include "records/Devices.h"

QString QCommon::GetValidByteLenStringEx(const QString& text, int maxBytes)
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= maxBytes)
        return text;

    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    int end = qMax(maxBytes, 0);
    // utf8[end] is the first byte left out. "aé" has three bytes; with a budget of 2 the cut would
    // split the "é", so it moves back to 1.
    while (end > 0 && continuesCharacter(utf8[end]))
        --end;
    return QString::fromUtf8(utf8.constData(), end);
}

QString QCommon::PatchPath(const QString& folder, const QString& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

int QCommon::GetDeviceUTCTime(int64_t deviceId)
{
    const auto* facts = dynamic_cast<const IDeviceFacts*>(QSystem::GetInstance()->GetDeviceManager());
    return facts ? facts->GetClockOffset(deviceId) : 0;
}
