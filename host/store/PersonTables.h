#pragma once

#include "Cached.h"
#include "records/Persons.h"

#include <QHash>

#include <set>

namespace StandIn {

using Department = VornModel::_DepartmentnodeInfo;

/// The department's display text.
QString PathOf(const Department& department);

struct DepartmentList
{
    const Department* Find(ulong departmentId) const { return Lookup(departments, departmentId); }
    /// The department and all that lie below it.
    std::set<ulong> Branch(ulong departmentId) const;

    std::map<ulong, Department> departments;
};

struct PersonRecord
{
    bool HasRightOn(int64_t doorId) const { return everyDoor || doorIds.count(doorId) != 0; }

    VornModel::_PERSON person;
    bool everyDoor = true;
    std::set<int64_t> doorIds;
};

struct PersonList
{
    const PersonRecord* Find(uint32_t number) const { return Lookup(persons, number); }

    std::map<uint32_t, PersonRecord> persons;
    QHash<QString, uint32_t> numberOfId;
    QHash<QString, uint32_t> numberOfCard;
};

/// Departments and persons.
class PersonTables
{
public:
    explicit PersonTables(Database& db);

    std::shared_ptr<const DepartmentList> Departments() { return m_departments.Get(); }
    std::shared_ptr<const PersonList> Persons() { return m_persons.Get(); }
    /// The persons of the department and of those below it.
    ulong CountPersons(ulong departmentId);

    /// Each must come after its parent.
    bool AddDepartments(const std::vector<Department>& departments);
    /// Answers the new id, or 0.
    ulong AddDepartment(ulong parentId, const QString& name);
    bool RenameDepartment(ulong departmentId, const QString& name);
    /// Takes those below it along. Refused while any of them has persons.
    bool RemoveDepartment(ulong departmentId);

    bool AddPersons(const std::vector<PersonRecord>& persons);
    bool RemovePerson(uint32_t number);

private:
    using Headcounts = std::map<ulong, ulong>;

    void InsertDepartment(ulong departmentId, ulong parentId, const QString& name);
    bool WritePersons(const std::function<bool()>& change);

    Database& m_db;
    Cached<DepartmentList> m_departments;
    Cached<PersonList> m_persons;
    Cached<Headcounts> m_headcounts; ///< Apart, so that a department tree does not load every person.
};

} // namespace StandIn
