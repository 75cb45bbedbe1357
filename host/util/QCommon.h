#pragma once

#include <QString>

#include <cstdint>

namespace QCommon {

/// The longest beginning of the text that fits the budget in UTF-8. It never ends inside a character.
QString GetValidByteLenStringEx(const QString& text, int maxBytes);

/// The folder and the name, joined by one slash. The name is not checked: it may lead out of the folder.
QString PatchPath(const QString& folder, const QString& name);

/// What to add to the times that a device reports, in seconds; 0 for an unknown device.
int GetDeviceUTCTime(int64_t deviceId);

} // namespace QCommon
