/*
 * Declares the rule service, which puts two interfaces over one store and one downloads object.
 * Downloads go through the latter; keys, names and doors are read from the store; persons are
 * filled in through a helper that shares the same store. The service holds the two by reference
 * and keeps no copy of the rules in its own fields, so answers follow what the store holds at the
 * time of the call.
 */
#pragma once

#include "Downloads.h"
#include "records/RuleService.h"

namespace StandIn {

class RuleService final : public Tolvane::RightManagerAnalyse, public Tolvane::IRuleSaveOrder
{
public:
    // Only references are kept, so the store and the downloads object must both outlive the
    // service.
    RuleService(Store& store, Downloads& downloads)
        : m_store(store)
        , m_downloads(downloads)
    {
    }

    bool IsRuningGroupRightDown() const override;
    // The rule travels as an integer holding its address, and the type must name the kind of rule
    // that is really there. The parent and person arguments have no effect.
    int RightDataDownData(QWidget* parent, int64_t ruleAddress, Tolvane::AcsRightDownType_e type, int person) override;
    // The result is a yes or no as 1 or 0, not a count of the rules sent.
    int RightDataDownData(QWidget* parent, const std::vector<int64_t>& ruleAddresses, Tolvane::AcsRightDownType_e type,
                          int person) override;
    // Takes the rule itself instead of an address, and is the download here that reports its
    // progress, through SignalDownloadProgress.
    bool RightDataDownFirstEnterCard(QWidget* parent, const AcsFirstEnterCard_t& rule) override;
    int RightDataDownDeviceAntiPass(int64_t deviceId, uint32_t templateId) override;
    // The door number is ignored; the places named in the text decide where each template goes.
    int RightDataDownDeviceDoorSet(uint32_t deviceId, int doorNumber, const QString& templatePlaces) override;
    int RightDataDownDeviceUpdateTimeTemp(const VornLogic::AcsPlanTempletInfo_t& timeTemplate) override;

    // The key is computed, not reserved: two calls with nothing stored in between return the same
    // number. An empty table starts at 1.
    uint32_t GetTableKeyValue(Table table) override;
    // Replaces the contents of the list. The IDs are those of doors for first-card and multi-card
    // rules, and of devices for anti-passback rules and interlocks.
    void GetUniqueIDs(Table table, QList<int64_t>& ids) const override;
    // Names are compared exactly, so names that differ only in case do not clash.
    bool IsExistRightObjectName(Table table, const QString& name, const QString& key) const override;
    // Nothing is stored, so the name stays free for others until a record with it is saved.
    QString GetRightObjectNewName(Table table, const QString& prefix, const QString& key) const override;

    // These three overwrite the name in place, working it out from the ID and the present name;
    // the ID itself stays as it is.
    void GetDefaultTimeTemplateName(VornLogic::AcsPlanTempletInfo_t& timeTemplate) const override;
    void GetDefaultTimeTemplateName(std::list<VornLogic::AcsPlanTempletInfo_t>& templates) const override;
    void GetDefaultTimeTemplateName(std::list<VornLogic::AcsDeviceTemplate_t>& templates) const override;

    // The door ID is written in either case. For an unknown door it becomes 0 and the returned
    // name is empty, so the ID is what tells a missing door from one without a name.
    QString GetDoorName(int64_t deviceId, int doorIndex, int64_t& doorId) const override;
    // The same lookup without the name; 0 means that the device has no such door.
    int64_t GetDoorUnionID(int64_t deviceId, int doorIndex) const override;
    // The way back from GetDoorUnionID(): from a door's ID to its device and its number there.
    bool GetDeviceUnionIDAndDoorID(int64_t doorId, int64_t& deviceId, int& doorIndex) const override;
    bool GetDoorReaderByDoorID(int64_t doorId, VornModel::_AcsReaderInfo& readers) const override;
    Result AddDoorReader(uint32_t doorId, const VornModel::_AcsReaderInfo& readers) override;

    void QueryAntiPassBackInfo(int rows, int page, const QString& keyword,
                               std::vector<AcsAntiPassBack_t>& rules) const override;
    int GetAntiPassBackCount() const override;
    bool GetAntiPassBackByID(AcsAntiPassBack_t& rule, uint32_t ruleId) const override;
    bool GetAntiPassBackNameExist(const QString& name) const override;
    int GetNewCentalAntiPassBackIdx(int64_t deviceId) const override;
    Result AddAntiPassBack(const AcsAntiPassBack_t& rule) override;
    Result EditAntiPassBack(const AcsAntiPassBack_t& rule) override;
    Result RemoveAntiPassBack(uint32_t ruleId) override;
    std::map<int64_t, uint32_t> DoorByDoorAntiPassBacksSavedLast() const override;

    void QueryMultiDoorLockInfo(int rows, int page, const QString& keyword,
                                std::vector<AcsMultiDoorLock_t>& rules) const override;
    int GetMultiDoorLockCount() const override;
    bool GetMultiDoorLockByID(AcsMultiDoorLock_t& rule, uint32_t ruleId) const override;
    bool GetMultiDoorLockByDeviceID(int64_t deviceId, int lockIndex, AcsMultiDoorLock_t& rule) const override;
    void GetMultiDoorLockByDeviceID(int64_t deviceId, std::vector<AcsMultiDoorLock_t>& rules) const override;
    bool GetMultiDoorLockNameExist(const QString& name) const override;
    Result AddMultiDoorLock(const AcsMultiDoorLock_t& rule) override;
    Result EditMultiDoorLock(const AcsMultiDoorLock_t& rule) override;
    Result RemoveMultiDoorLock(uint32_t ruleId) override;

    void QueryFirstEnterInfo(int rows, int page, const QString& keyword,
                             std::vector<AcsFirstEnterCard_t>& rules) const override;
    int GetFirstEnterCount() const override;
    bool GetFirstEnterByID(AcsFirstEnterCard_t& rule, uint32_t ruleId) const override;
    bool GetFirstEnterByDoorID(int64_t doorId) const override;
    void GetFirstEnterByDeviceID(int64_t deviceId, std::vector<uint32_t>& ruleIds) const override;
    Result AddFirstEnter(const AcsFirstEnterCard_t& rule) override;
    Result EditFirstEnter(const AcsFirstEnterCard_t& rule) override;
    Result RemoveFirstEnter(uint32_t ruleId) override;
    void QueryUsersFromFirstEnter(uint32_t ruleId, std::vector<Tolvane::AcsFirstEnterCardUser>& users) const override;
    Result AddOrDeleteFirstEnterUser(uint32_t ruleId, const std::vector<Tolvane::AcsFirstEnterCardUser>& wanted,
                                     const std::vector<Tolvane::AcsFirstEnterCardUser>& stored) override;
    Result DeleteUsersFromFirstEnter(uint32_t ruleId) override;
    Result UpdateFirstEnterCardPersonInfo() override;

    void QueryMultiCardInfo(int rows, int page, const QString& keyword,
                            std::vector<AcsMultiCard_t>& rules) const override;
    int GetMultiCardCount() const override;
    // Multi-card rules are addressed by a text key, where the other three kinds take a number. The
    // same goes for removing them.
    bool GetMultiCardByID(const QString& key, AcsMultiCard_t& rule) const override;
    bool GetMultiCardByDeviceDoorID(int64_t deviceId, int doorIndex, AcsMultiCard_t& rule) const override;
    void GetMultiCardByDeviceID(int64_t deviceId, std::vector<AcsMultiCard_t>& rules) const override;
    Result AddMultiCard(const AcsMultiCard_t& rule) override;
    Result EditMultiCard(const AcsMultiCard_t& rule) override;
    Result RemoveMultiCard(const QString& key) override;
    void QueryUsersFromMultiCard(AcsMultiCard_t& rule, bool withMembers) const override;

    void GetMultiCardUserGroup(std::vector<UserGroup>& groups) const override;
    void QueryMultiCardUserGroupInfo(int rows, int page, const QString& keyword,
                                     std::vector<UserGroup>& groups) const override;
    void QueryUsersFromMultiCardUserGroup(uint32_t groupId,
                                          std::vector<Tolvane::AcsMultiCardOpenDoorUser>& members) const override;
    bool IsMultiCardUserGroupUse(uint32_t groupId) const override;
    bool IsMultiCardUserGroupUseOutlimit(uint32_t groupId, uint32_t memberCount) const override;
    bool QueryNoRightUsers(uint32_t groupId, uint32_t doorId, QString& names) const override;
    Result AddMultiCardUserGroup(const UserGroup& group) override;
    Result EditMultiCardUserGroup(const UserGroup& group, QWidget* parent) override;
    Result RemoveMultiCardUserGroup(uint32_t groupId) override;
    Result DeleteMultiCardUserGroupToUser(const std::vector<ulong>& personNumbers, QWidget* parent) override;

private:
    /// What the four kinds of rules and the user groups have in common.
    struct Entry
    {
        // The number that keys and name checks work with; 0 for multi-card rules, which are not
        // told apart by it.
        uint32_t id;
        QString name;
        // The door or device that the rule takes up, or 0 when there is none or the door is
        // unknown.
        int64_t occupiedId;
    };

    // Keeps the store's order, which GetTableKeyValue() depends on. Each call reads the whole
    // table anew, so a caller that needs the entries twice should keep the result.
    std::vector<Entry> EntriesOf(Table table) const;

    Store& m_store;
    Downloads& m_downloads;
    // Initialized from m_store, so it must stay declared after it: members are set up in the order
    // of declaration.
    RulePersons m_persons{m_store};
};

} // namespace StandIn
