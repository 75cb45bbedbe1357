#pragma once

#include <QString>

#include <string>

// Drawn figures that stand in for photographs. There are a few, and a person always gets the same one.

namespace StandIn {

std::string PortraitName(uint32_t personNumber);
std::string CaptureName(uint32_t personNumber);

/// Into the picture folders of this data folder. False when one could not be written.
bool WritePictures(const QString& dataDir);

} // namespace StandIn
