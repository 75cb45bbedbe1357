#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace kvl {
using DTime = QDateTime;
}

/// The super password of some doors of one controller.
struct AcsDoorPassword_t
{
    int key = 0;
    int recordNumber = -1;
    int64_t deviceId = 0;
    std::vector<int> doorNumbers;
    bool enabled = false;
    std::string password;
    std::string personId;
    kvl::DTime created;
    kvl::DTime validFrom;
    kvl::DTime validUntil;
};

namespace VornModel {

struct _AcsReaderInfo
{
    bool firstReaderIsIn = true;
    bool shown = true; ///< False hides the door from the rule editors' pickers.
    std::string firstName;
    std::string secondName;
    uint8_t valid = 1;
};

/// The camera bound to a door. Both keys read "<device id>$1$0$<channel>"; the camera's is empty for none.
struct _BingIPCInfo
{
    static constexpr int64_t NoCamera = -1;

    QString doorKey;
    QString cameraKey;
};

} // namespace VornModel
