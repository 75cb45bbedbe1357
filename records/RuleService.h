#pragma once

#include "Doors.h"
#include "Rules.h"

#include <QObject>

#include <map>

class QWidget;

namespace Tolvane {

enum RightManagerTableName_e {
    FirstEnterTable = 4,
    MultiCardTable = 5,
    AntiPassBackTable = 6,
    MultiDoorLockTable = 7,
    MultiCardUserGroupTable = 9,
};

enum AcsRightDownType_e { FirstEnterDown = 8, MultiCardDown = 10, MultiDoorLockDown = 11 };

enum RightManagerAnalyseResult_e : int { ResultOk = 0, ResultFailed = -1, ResultInUse = -2 };

/// A rule in the form that RightDataDownData() takes.
template<class Rule>
int64_t AddressOf(const Rule& rule)
{
    return reinterpret_cast<intptr_t>(&rule);
}

/// The client's rule service: it stores the four kinds of rules and the user groups, and downloads rules to their
/// controllers. Safe from any thread. Pages count from 1, and every list that is handed in has its content replaced.
/// Storing and downloading are separate: neither does the other.
class RightManagerAnalyse : public QObject
{
    Q_OBJECT

public:
    using Result = RightManagerAnalyseResult_e;
    using Table = RightManagerTableName_e;
    using UserGroup = AcsMultiCardOpenDoorUserGroup_t;
    static constexpr int AllPersons = -1;

    static RightManagerAnalyse* GetInstance();
    /// The client installs its service before it loads a plugin, and null when the service goes.
    static void Install(RightManagerAnalyse* service);

    // Downloads wait for the controller, for a few seconds at most, and answer non-zero or true when it took the
    // change. None may start while a group rights download runs.

    virtual bool IsRuningGroupRightDown() const = 0;
    virtual int RightDataDownData(QWidget* parent, int64_t ruleAddress, AcsRightDownType_e type, int person) = 0;
    /// Stops at the first rule that is refused.
    virtual int RightDataDownData(QWidget* parent, const std::vector<int64_t>& ruleAddresses, AcsRightDownType_e type,
                                  int person) = 0;
    /// Sends the rule with its stored persons and its template, and emits SignalDownloadProgress meanwhile.
    virtual bool RightDataDownFirstEnterCard(QWidget* parent, const AcsFirstEnterCard_t& rule) = 0;
    /// Sends the template to the place that it has on the controller.
    virtual int RightDataDownDeviceAntiPass(int64_t deviceId, uint32_t templateId) = 0;
    /// Sends the templates that a door uses; the text holds "<template id>,<place>;" for each.
    virtual int RightDataDownDeviceDoorSet(uint32_t deviceId, int doorNumber, const QString& templatePlaces) = 0;
    /// Sends the template to every controller that has a place for it; non-zero when all of them took it.
    virtual int RightDataDownDeviceUpdateTimeTemp(const VornLogic::AcsPlanTempletInfo_t& timeTemplate) = 0;

    /// The key for a new object. Asking stores nothing.
    virtual uint32_t GetTableKeyValue(Table table) = 0;
    /// For each stored rule the device (anti-passback, inter-door lock) or the door (the others) that it occupies.
    virtual void GetUniqueIDs(Table table, QList<int64_t>& ids) const = 0;
    /// True when an object other than the one with this key has the name.
    virtual bool IsExistRightObjectName(Table table, const QString& name, const QString& key) const = 0;
    /// The prefix with the first number that makes a name which no object other than the one with this key has.
    virtual QString GetRightObjectNewName(Table table, const QString& prefix, const QString& key) const = 0;

    // These replace the stored names of the default templates by their display names.

    virtual void GetDefaultTimeTemplateName(VornLogic::AcsPlanTempletInfo_t& timeTemplate) const = 0;
    virtual void GetDefaultTimeTemplateName(std::list<VornLogic::AcsPlanTempletInfo_t>& templates) const = 0;
    virtual void GetDefaultTimeTemplateName(std::list<VornLogic::AcsDeviceTemplate_t>& templates) const = 0;

    /// Empty when there is no such door.
    virtual QString GetDoorName(int64_t deviceId, int doorIndex, int64_t& doorId) const = 0;
    /// 0 when there is no such door.
    virtual int64_t GetDoorUnionID(int64_t deviceId, int doorIndex) const = 0;
    virtual bool GetDeviceUnionIDAndDoorID(int64_t doorId, int64_t& deviceId, int& doorIndex) const = 0;
    /// Leaves the record alone when none is stored.
    virtual bool GetDoorReaderByDoorID(int64_t doorId, VornModel::_AcsReaderInfo& readers) const = 0;
    virtual Result AddDoorReader(uint32_t doorId, const VornModel::_AcsReaderInfo& readers) = 0;

    virtual void QueryAntiPassBackInfo(int rows, int page, const QString& keyword,
                                       std::vector<AcsAntiPassBack_t>& rules) const = 0;
    virtual int GetAntiPassBackCount() const = 0;
    virtual bool GetAntiPassBackByID(AcsAntiPassBack_t& rule, uint32_t ruleId) const = 0;
    virtual bool GetAntiPassBackNameExist(const QString& name) const = 0;
    /// -1 when the controller can take no further rule.
    virtual int GetNewCentalAntiPassBackIdx(int64_t deviceId) const = 0;
    virtual Result AddAntiPassBack(const AcsAntiPassBack_t& rule) = 0;
    /// Keeps the stored central index.
    virtual Result EditAntiPassBack(const AcsAntiPassBack_t& rule) = 0;
    virtual Result RemoveAntiPassBack(uint32_t ruleId) = 0;

    virtual void QueryMultiDoorLockInfo(int rows, int page, const QString& keyword,
                                        std::vector<AcsMultiDoorLock_t>& rules) const = 0;
    virtual int GetMultiDoorLockCount() const = 0;
    virtual bool GetMultiDoorLockByID(AcsMultiDoorLock_t& rule, uint32_t ruleId) const = 0;
    virtual bool GetMultiDoorLockByDeviceID(int64_t deviceId, int lockIndex, AcsMultiDoorLock_t& rule) const = 0;
    virtual void GetMultiDoorLockByDeviceID(int64_t deviceId, std::vector<AcsMultiDoorLock_t>& rules) const = 0;
    virtual bool GetMultiDoorLockNameExist(const QString& name) const = 0;
    virtual Result AddMultiDoorLock(const AcsMultiDoorLock_t& rule) = 0;
    virtual Result EditMultiDoorLock(const AcsMultiDoorLock_t& rule) = 0;
    virtual Result RemoveMultiDoorLock(uint32_t ruleId) = 0;

    virtual void QueryFirstEnterInfo(int rows, int page, const QString& keyword,
                                     std::vector<AcsFirstEnterCard_t>& rules) const = 0;
    virtual int GetFirstEnterCount() const = 0;
    virtual bool GetFirstEnterByID(AcsFirstEnterCard_t& rule, uint32_t ruleId) const = 0;
    virtual bool GetFirstEnterByDoorID(int64_t doorId) const = 0;
    virtual void GetFirstEnterByDeviceID(int64_t deviceId, std::vector<uint32_t>& ruleIds) const = 0;
    virtual Result AddFirstEnter(const AcsFirstEnterCard_t& rule) = 0;
    virtual Result EditFirstEnter(const AcsFirstEnterCard_t& rule) = 0;
    /// Takes the rule's persons along.
    virtual Result RemoveFirstEnter(uint32_t ruleId) = 0;
    virtual void QueryUsersFromFirstEnter(uint32_t ruleId, std::vector<AcsFirstEnterCardUser>& users) const = 0;
    /// Makes the rule's persons equal to `wanted`.
    virtual Result AddOrDeleteFirstEnterUser(uint32_t ruleId, const std::vector<AcsFirstEnterCardUser>& wanted,
                                             const std::vector<AcsFirstEnterCardUser>& stored) = 0;
    virtual Result DeleteUsersFromFirstEnter(uint32_t ruleId) = 0;
    /// Refreshes the names and departments of all rules' persons.
    virtual Result UpdateFirstEnterCardPersonInfo() = 0;

    virtual void QueryMultiCardInfo(int rows, int page, const QString& keyword,
                                    std::vector<AcsMultiCard_t>& rules) const = 0;
    virtual int GetMultiCardCount() const = 0;
    virtual bool GetMultiCardByID(const QString& key, AcsMultiCard_t& rule) const = 0;
    virtual bool GetMultiCardByDeviceDoorID(int64_t deviceId, int doorIndex, AcsMultiCard_t& rule) const = 0;
    virtual void GetMultiCardByDeviceID(int64_t deviceId, std::vector<AcsMultiCard_t>& rules) const = 0;
    virtual Result AddMultiCard(const AcsMultiCard_t& rule) = 0;
    virtual Result EditMultiCard(const AcsMultiCard_t& rule) = 0;
    virtual Result RemoveMultiCard(const QString& key) = 0;
    /// Fills the rule's groups from its own group slots.
    virtual void QueryUsersFromMultiCard(AcsMultiCard_t& rule, bool withMembers) const = 0;

    virtual void GetMultiCardUserGroup(std::vector<UserGroup>& groups) const = 0;
    /// One row on page 1 stands for every match.
    virtual void QueryMultiCardUserGroupInfo(int rows, int page, const QString& keyword,
                                             std::vector<UserGroup>& groups) const = 0;
    virtual void QueryUsersFromMultiCardUserGroup(uint32_t groupId,
                                                  std::vector<AcsMultiCardOpenDoorUser>& members) const = 0;
    virtual bool IsMultiCardUserGroupUse(uint32_t groupId) const = 0;
    /// True when a rule would pass AcsMultiCard::MaxMembers if the group had this many members.
    virtual bool IsMultiCardUserGroupUseOutlimit(uint32_t groupId, uint32_t memberCount) const = 0;
    /// True when members of the group have no right on the door; the text then names them.
    virtual bool QueryNoRightUsers(uint32_t groupId, uint32_t doorId, QString& names) const = 0;
    virtual Result AddMultiCardUserGroup(const UserGroup& group) = 0;
    virtual Result EditMultiCardUserGroup(const UserGroup& group, QWidget* parent) = 0;
    /// ResultInUse while a rule names the group.
    virtual Result RemoveMultiCardUserGroup(uint32_t groupId) = 0;
    /// Takes the persons out of every group.
    virtual Result DeleteMultiCardUserGroupToUser(const std::vector<ulong>& personNumbers, QWidget* parent) = 0;

    // The pages say when they come and go, for a service that keeps something on their behalf.

    virtual void InitAntiPassBack(const QString& /*keyword*/) {}
    virtual void UnInitAntiPassBack() {}
    virtual void UnInitMultiDoorLock() {}
    virtual void UnInitFirstEnter() {}
    virtual void UnInitMultiCard() {}
    virtual void NullDoorParameterSet() {}

signals:
    void SignalDeviceNameChange(int64_t iUniqueID, const QString& strName);
    void SignalTimeZoneChange(qlonglong lTimeZoneID, const QString& strName);
    void SignalDownloadProgress(const Tolvane::DownloadPersonProgress_t& stuProgress);
};

/// Offered by a rule service that keeps which rule it stored last for each controller; the client's does not, and the
/// module does without it.
class IRuleSaveOrder
{
public:
    /// By controller, the key of the door-by-door anti-passback rule saved last (an add, an edit or a switch), which
    /// is the one that the controller follows; 0 when one was removed after it. Controllers without a save are missing.
    virtual std::map<int64_t, uint32_t> DoorByDoorAntiPassBacksSavedLast() const = 0;

protected:
    ~IRuleSaveOrder() = default;
};

} // namespace Tolvane
