#include "PersonTables.h"

#include "NumberLists.h"

namespace StandIn {

namespace {

DepartmentList LoadDepartments(Database& db)
{
    constexpr auto ParentsFirst = R"sql(
        WITH RECURSIVE tree AS (
            SELECT *, 1 AS level FROM department WHERE parent_id IS NULL
            UNION ALL SELECT child.*, level + 1 FROM department AS child JOIN tree ON child.parent_id = tree.id)
        SELECT id, parent_id, name, level FROM tree ORDER BY level)sql";

    DepartmentList list;
    db.ForEach(ParentsFirst, [&](Row row) {
        Department department;
        row.Read(department.id, department.parentId, department.name, department.level);
        if (const Department* parent = list.Find(department.parentId))
            department.parentPath = PathOf(*parent);
        list.departments[department.id] = department;
    });
    return list;
}

PersonList LoadPersons(Database& db)
{
    PersonList list;
    db.ForEach("SELECT * FROM person", [&](Row row) {
        const auto number = row.Next<uint32_t>();
        PersonRecord& record = list.persons[number];
        VornModel::_PERSON& person = record.person;
        person.number = number;
        row.Read(person.id, person.name, person.telephone, person.photos, person.departmentId, person.cardNumber,
                 person.userType, record.everyDoor);
        const Numbers doorIds = DecodeNumbers(row.Next<std::string>());
        record.doorIds.insert(doorIds.begin(), doorIds.end());

        list.numberOfId.insert(person.id, number);
        if (!person.cardNumber.isEmpty()) {
            person.cards.push_back({person.cardNumber});
            list.numberOfCard.insert(person.cardNumber, number);
        }
    });
    return list;
}

std::map<ulong, ulong> LoadHeadcounts(Database& db)
{
    std::map<ulong, ulong> headcounts;
    db.ForEach("SELECT department_id FROM person", [&](Row row) { ++headcounts[row.Next<ulong>()]; });
    return headcounts;
}

} // namespace

QString PathOf(const Department& department)
{
    return department.parentPath.isEmpty() ? department.name : department.parentPath + '/' + department.name;
}

std::set<ulong> DepartmentList::Branch(ulong departmentId) const
{
    std::set<ulong> branch;
    for (const auto& [id, department] : departments) {
        const Department* ancestor = &department;
        while (ancestor && ancestor->id != departmentId)
            ancestor = Find(ancestor->parentId);
        if (ancestor)
            branch.insert(id);
    }
    return branch;
}

PersonTables::PersonTables(Database& db)
    : m_db(db)
    , m_departments(db, LoadDepartments)
    , m_persons(db, LoadPersons)
    , m_headcounts(db, LoadHeadcounts)
{
}

ulong PersonTables::CountPersons(ulong departmentId)
{
    const std::set<ulong> branch = Departments()->Branch(departmentId);
    const auto headcounts = m_headcounts.Get();
    ulong count = 0;
    for (const auto& [id, headcount] : *headcounts)
        count += branch.count(id) != 0 ? headcount : 0;
    return count;
}

bool PersonTables::AddDepartments(const std::vector<Department>& departments)
{
    return m_departments.Write([&] {
        for (const Department& department : departments)
            InsertDepartment(department.id, department.parentId, department.name);
        return true;
    });
}

ulong PersonTables::AddDepartment(ulong parentId, const QString& name)
{
    ulong departmentId = 0;
    const bool added = m_departments.Write([&] {
        departmentId = m_db.Number("SELECT max(id) FROM department").value_or(0) + 1;
        InsertDepartment(departmentId, parentId, name);
        return true;
    });
    return added ? departmentId : 0;
}

void PersonTables::InsertDepartment(ulong departmentId, ulong parentId, const QString& name)
{
    m_db.Execute("INSERT INTO department VALUES (?, nullif(?, 0), ?)", departmentId, parentId, name);
}

bool PersonTables::RenameDepartment(ulong departmentId, const QString& name)
{
    return m_departments.Write(
        [&] { return m_db.Execute("UPDATE department SET name = ? WHERE id = ?", name, departmentId) > 0; });
}

bool PersonTables::RemoveDepartment(ulong departmentId)
{
    return m_departments.Write([&] { return m_db.Execute("DELETE FROM department WHERE id = ?", departmentId) > 0; });
}

bool PersonTables::AddPersons(const std::vector<PersonRecord>& persons)
{
    return WritePersons([&] {
        for (const auto& [person, everyDoor, doorIds] : persons) {
            m_db.Execute("INSERT INTO person VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", person.number, person.id,
                         person.name, person.telephone, person.photos, person.departmentId, person.cardNumber,
                         person.userType, everyDoor, EncodeNumbers(doorIds));
        }
        return true;
    });
}

bool PersonTables::RemovePerson(uint32_t number)
{
    return WritePersons([&] { return m_db.Execute("DELETE FROM person WHERE number = ?", number) > 0; });
}

bool PersonTables::WritePersons(const std::function<bool()>& change)
{
    const Database::Lock lock = m_db.Hold();
    m_headcounts.Drop();
    return m_persons.Write(change);
}

} // namespace StandIn
