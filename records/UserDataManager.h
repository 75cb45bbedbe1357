#pragma once

#include "Doors.h"
#include "Persons.h"

#include <QObject>

#include <map>
#include <set>

namespace VornModel {

/// The filter modes of ACSUserDataManager::QueryPersonInfoFromDB().
namespace PersonFilter {
inline constexpr int None = 0;
inline constexpr int DoorRights = 2;      ///< Persons with a right on the door, if one is given.
inline constexpr int MultiCardGroups = 3; ///< Persons who may join a multi-card user group.
} // namespace PersonFilter

/// The card display kinds of ACSUserDataManager::GetCardShowType(). Cards are stored in hexadecimal.
namespace CardShowType {
inline constexpr int AsStored = 0;
inline constexpr int Decimal = 1;
} // namespace CardShowType

/// Persons, departments, and what the client keeps about each door. Safe from any thread. A look-up that finds
/// nothing leaves its record alone; an int result is 0 for success.
class ACSUserDataManager : public QObject
{
    Q_OBJECT

public:
    /// The persons of a department and of those below it who match any of the three texts, by ascending number.
    virtual int QueryPersonInfoFromDB(const QString& personId, const QString& name, const QString& cardNumber,
                                      const QString& departmentPath, int64_t deviceId, int doorNumber, ulong reserved,
                                      int filterMode, std::vector<_PERSON>& persons) const = 0;
    virtual void GetPersonByID(const QString& personId, _PERSON& person) const = 0;
    virtual void GetPersonByID(uint32_t personNumber, _PERSON& person) const = 0;
    /// The holder of a card; the number becomes 0 when there is none.
    virtual void GetPersonByID(const QString& cardNumber, uint32_t& personNumber, QString& personId) const = 0;
    /// The number of the person with this ID, or 0.
    virtual uint32_t GetPersonCode(const QString& personId) const = 0;

    virtual int GetCardShowType() const = 0;
    virtual QString GetShowCardNumber(const QString& storedNumber) const = 0;
    virtual QString GetActualCardNumber(const QString& shownNumber) const = 0;

    virtual std::map<ulong, _DepartmentnodeInfo> GetMapDepartmentInfo() const = 0;
    virtual bool GetDepartmentByDepID(ulong departmentId, _DepartmentnodeInfo& department) const = 0;
    /// The department's path from the top level down, which is its display text.
    virtual QString ChangeDepStuToString(const _DepartmentnodeInfo& department) const = 0;
    /// All descendants, not only the children.
    virtual void GetChildDepIDByDepID(ulong departmentId, std::vector<ulong>& departmentIds) const = 0;
    /// The number of persons in the department and in those below it.
    virtual ulong GetPersonDepSzie(ulong departmentId) const = 0;
    virtual bool CheckPersonIsExist(ulong departmentId) const = 0;

    virtual bool GetDoorReaderByDoorID(int64_t doorId, _AcsReaderInfo& readers) const = 0;
    virtual int RemoveDoorReader(uint32_t doorId) = 0;
    /// Drops the reader records of all doors but these.
    virtual int RemoveNoUseDoorReader(const std::set<int64_t>& existingDoorIds) = 0;
    /// The device id of the door's camera, or _BingIPCInfo::NoCamera.
    virtual int64_t GetDoorBindIPCID(int64_t doorId) const = 0;
    virtual int AddDoorBindIPC(uint32_t doorId, const _BingIPCInfo& binding) = 0;

signals:
    void SignalInsertDep(ulong uDepID);
    void SignalModifyDep(ulong uDepID);
    void SignalRemoveDep(ulong uDepID);
    void SignalDepPersonChange(ulong uDepID);
    /// Carries person numbers.
    void SignalDeletePersonInfoInDB(const std::vector<ulong>& vecPersonID);
    /// Emitted by the plugin that has asked a QRV controller to clear its pass counter.
    void SignalClearQRVPassNum(int64_t iDeviceId);
};

} // namespace VornModel
