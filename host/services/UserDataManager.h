#pragma once

#include "records/UserDataManager.h"
#include "store/Store.h"
#include "util/DepartmentEditing.h"

#include <atomic>

namespace StandIn {

/// Persons and departments, and beside them the department edits of the client's department tree model.
class UserDataManager final : public VornModel::ACSUserDataManager, public VornModel::IDepartmentEditing
{
public:
    using Person = VornModel::_PERSON;

    explicit UserDataManager(Store& store)
        : m_store(store)
    {
    }

    int QueryPersonInfoFromDB(const QString& personId, const QString& name, const QString& cardNumber,
                              const QString& departmentPath, int64_t deviceId, int doorNumber, ulong reserved,
                              int filterMode, std::vector<Person>& persons) const override;
    void GetPersonByID(const QString& personId, Person& person) const override;
    void GetPersonByID(uint32_t personNumber, Person& person) const override;
    void GetPersonByID(const QString& cardNumber, uint32_t& personNumber, QString& personId) const override;
    uint32_t GetPersonCode(const QString& personId) const override;
    bool DeletePerson(const QString& personId);

    int GetCardShowType() const override { return m_cardShowType; }
    void SetCardShowType(int cardShowType) { m_cardShowType = cardShowType; }
    QString GetShowCardNumber(const QString& storedNumber) const override;
    QString GetActualCardNumber(const QString& shownNumber) const override;

    std::map<ulong, Department> GetMapDepartmentInfo() const override;
    bool GetDepartmentByDepID(ulong departmentId, Department& department) const override;
    QString ChangeDepStuToString(const Department& department) const override;
    void GetChildDepIDByDepID(ulong departmentId, std::vector<ulong>& departmentIds) const override;
    ulong GetPersonDepSzie(ulong departmentId) const override;
    bool CheckPersonIsExist(ulong departmentId) const override;

    bool GetDoorReaderByDoorID(int64_t doorId, VornModel::_AcsReaderInfo& readers) const override;
    int RemoveDoorReader(uint32_t doorId) override;
    int RemoveNoUseDoorReader(const std::set<int64_t>& existingDoorIds) override;
    int64_t GetDoorBindIPCID(int64_t doorId) const override;
    int AddDoorBindIPC(uint32_t doorId, const VornModel::_BingIPCInfo& binding) override;

    ulong AddDepartment(ulong parentId, const QString& name) override;
    int RenameDepartment(ulong departmentId, const QString& name) override;
    int RemoveDepartment(ulong departmentId) override;

private:
    std::set<ulong> DepartmentsAt(const QString& path) const;
    bool Matches(const Person& person, const QString& personId, const QString& name, const QString& cardNumber) const;

    Store& m_store;
    std::atomic<int> m_cardShowType{VornModel::CardShowType::AsStored};
};

} // namespace StandIn
