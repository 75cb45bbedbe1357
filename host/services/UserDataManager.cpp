#include "UserDataManager.h"

#include "Observers.h"
#include "store/Texts.h"

using namespace VornModel;

namespace StandIn {

int UserDataManager::QueryPersonInfoFromDB(const QString& personId, const QString& name, const QString& cardNumber,
                                           const QString& departmentPath, int64_t deviceId, int doorNumber,
                                           ulong /*reserved*/, int filterMode, std::vector<Person>& persons) const
{
    const auto devices = m_store.devices.List();
    const ChannelInfo* door = devices->Door(deviceId, doorNumber);
    const auto passesFilter = [&](const PersonRecord& record) {
        if (filterMode == PersonFilter::DoorRights)
            return !door || record.HasRightOn(door->id);
        return filterMode != PersonFilter::MultiCardGroups || record.person.userType != Person::Blacklist;
    };

    const std::set<ulong> departments = DepartmentsAt(departmentPath);
    const auto list = m_store.persons.Persons();
    persons.clear();
    for (const auto& [number, record] : list->persons) {
        if (departments.count(record.person.departmentId) != 0 && passesFilter(record)
            && Matches(record.person, personId, name, cardNumber)) {
            persons.push_back(record.person);
        }
    }
    return 0;
}

std::set<ulong> UserDataManager::DepartmentsAt(const QString& path) const
{
    const auto list = m_store.persons.Departments();
    std::set<ulong> ids;
    for (const auto& [id, department] : list->departments) {
        if (path.isEmpty())
            ids.insert(id);
        else if (PathOf(department) == path)
            ids.merge(list->Branch(id));
    }
    return ids;
}

bool UserDataManager::Matches(const Person& person, const QString& personId, const QString& name,
                              const QString& cardNumber) const
{
    if (personId.isEmpty() && name.isEmpty() && cardNumber.isEmpty())
        return true;

    const auto has = [](const QString& text, const QString& keyword) {
        return !keyword.isEmpty() && ContainsKeyword(text, keyword);
    };
    return has(person.id, personId) || has(person.name, name) || has(GetShowCardNumber(person.cardNumber), cardNumber);
}

void UserDataManager::GetPersonByID(const QString& personId, Person& person) const
{
    GetPersonByID(GetPersonCode(personId), person);
}

void UserDataManager::GetPersonByID(uint32_t personNumber, Person& person) const
{
    const auto list = m_store.persons.Persons();
    if (const PersonRecord* record = list->Find(personNumber))
        person = record->person;
}

void UserDataManager::GetPersonByID(const QString& cardNumber, uint32_t& personNumber, QString& personId) const
{
    const auto list = m_store.persons.Persons();
    personNumber = list->numberOfCard.value(cardNumber.toUpper());
    if (const PersonRecord* record = list->Find(personNumber))
        personId = record->person.id;
}

uint32_t UserDataManager::GetPersonCode(const QString& personId) const
{
    return m_store.persons.Persons()->numberOfId.value(personId);
}

bool UserDataManager::DeletePerson(const QString& personId)
{
    Person person;
    GetPersonByID(personId, person);
    if (!m_store.persons.RemovePerson(person.number))
        return false;
    emit SignalDeletePersonInfoInDB({person.number});
    emit SignalDepPersonChange(person.departmentId);
    return true;
}

QString UserDataManager::GetShowCardNumber(const QString& storedNumber) const
{
    if (m_cardShowType != CardShowType::Decimal)
        return storedNumber;
    return QString::fromStdString(DecimalCardNumber(storedNumber.toStdString()));
}

QString UserDataManager::GetActualCardNumber(const QString& shownNumber) const
{
    return m_cardShowType == CardShowType::Decimal ? StoredCardNumber(shownNumber) : shownNumber;
}

std::map<ulong, Department> UserDataManager::GetMapDepartmentInfo() const
{
    return m_store.persons.Departments()->departments;
}

bool UserDataManager::GetDepartmentByDepID(ulong departmentId, Department& department) const
{
    const auto list = m_store.persons.Departments();
    const Department* stored = list->Find(departmentId);
    if (stored)
        department = *stored;
    return stored;
}

QString UserDataManager::ChangeDepStuToString(const Department& department) const
{
    return PathOf(department);
}

void UserDataManager::GetChildDepIDByDepID(ulong departmentId, std::vector<ulong>& departmentIds) const
{
    std::set<ulong> branch = m_store.persons.Departments()->Branch(departmentId);
    branch.erase(departmentId);
    departmentIds.assign(branch.begin(), branch.end());
}

ulong UserDataManager::GetPersonDepSzie(ulong departmentId) const
{
    return m_store.persons.CountPersons(departmentId);
}

bool UserDataManager::CheckPersonIsExist(ulong departmentId) const
{
    return GetPersonDepSzie(departmentId) > 0;
}

ulong UserDataManager::AddDepartment(ulong parentId, const QString& name)
{
    Department parent;
    GetDepartmentByDepID(parentId, parent);
    const ulong departmentId = parent.level < Department::MaxLevel ? m_store.persons.AddDepartment(parentId, name) : 0;
    if (departmentId != 0)
        emit SignalInsertDep(departmentId);
    return departmentId;
}

int UserDataManager::RenameDepartment(ulong departmentId, const QString& name)
{
    const bool renamed = m_store.persons.RenameDepartment(departmentId, name);
    if (renamed)
        emit SignalModifyDep(departmentId);
    return ResultOf(renamed);
}

int UserDataManager::RemoveDepartment(ulong departmentId)
{
    const bool removed = departmentId != Department::TopId && m_store.persons.RemoveDepartment(departmentId);
    if (removed)
        emit SignalRemoveDep(departmentId);
    return ResultOf(removed);
}

bool UserDataManager::GetDoorReaderByDoorID(int64_t doorId, _AcsReaderInfo& readers) const
{
    return m_store.doors.GetReaders(doorId, readers);
}

int UserDataManager::RemoveDoorReader(uint32_t doorId)
{
    return ResultOf(m_store.doors.RemoveReaders(doorId));
}

int UserDataManager::RemoveNoUseDoorReader(const std::set<int64_t>& existingDoorIds)
{
    return ResultOf(m_store.doors.KeepOnlyReaders(existingDoorIds));
}

int64_t UserDataManager::GetDoorBindIPCID(int64_t doorId) const
{
    return m_store.doors.Camera(doorId);
}

int UserDataManager::AddDoorBindIPC(uint32_t doorId, const _BingIPCInfo& binding)
{
    return ResultOf(m_store.doors.SetCamera(doorId, binding));
}

} // namespace StandIn
