#pragma once

#include "records/TreeModelExpand.h"
#include "store/DeviceTables.h"

namespace StandIn {

class TreeExpander final : public VornModel::ACSTreeModelExpand
{
public:
    explicit TreeExpander(DeviceTables& tables)
        : m_tables(tables)
    {
    }

    void GetAllInExpandListDevice(std::vector<int64_t>& deviceIds) const override;
    bool DeviceIsInExpandList(int64_t deviceId) const override;
    void GetSubControlInfo(int64_t deviceId, std::vector<tagACSSubControlInfo>& subControllers) const override;
    bool GetSubControlInfo(int64_t deviceId, int number, tagACSSubControlInfo& subController) const override;
    bool SubControlIsBidirection(int64_t deviceId, int doorIndex) const override;
    void GetReadersOfSubControl(int64_t deviceId, int doorIndex, std::vector<int>& readerNumbers) const override;

    bool IsBidirectionDevice(int64_t deviceId) const override;
    bool IsQrv(int64_t deviceId) const override;
    bool IsFirstChipWyv(int64_t deviceId) const override;

private:
    /// An unknown device answers as a plain one without doors.
    std::shared_ptr<const DeviceRecord> Device(int64_t deviceId) const;

    DeviceTables& m_tables;
};

} // namespace StandIn
