/*
 * Reads the departments and persons of a site file. Departments form a tree in which a parent
 * stands before its children, and persons point into it, so ReadDepartments must run first; rights
 * also need the controllers. ReadPersons reads each entry once into a pattern and copies it for
 * every person, then fills in what differs: number, id, name, card, telephone and photo. Invented
 * names come from Dice with the site's seed.
 */
#include "Dice.h"
#include "Pictures.h"
#include "SiteSections.h"

namespace StandIn {

namespace {

constexpr int MaxDepartmentId = 1000000;
constexpr int MaxPersonsPerEntry = 100000;
constexpr uint32_t PersonIdBase = 1000;
// Added to a person's number and written in base 16, this gives eight digits: person 1 gets the
// card A0000001, the id 1001 and the telephone 555-1001.
constexpr uint32_t CardBase = 0xA0000000;

// 40 given and 40 family names make 1600 pairs, so a larger site has persons with equal names.
// Changing either list can change the names that a seed leads to.
constexpr std::array GivenNames{"Aisha",  "Alan",   "Amara",  "Anders", "Beatriz", "Ben",    "Carla", "Chloe",
                                "Daniel", "Dario",  "Elena",  "Emeka",  "Emma",    "Farid",  "Felix", "Grace",
                                "Hana",   "Henry",  "Ines",   "Ivan",   "Jonas",   "Julia",  "Kenji", "Lara",
                                "Leo",    "Marcus", "Maya",   "Nadia",  "Noah",    "Olivia", "Omar",  "Priya",
                                "Rafael", "Rosa",   "Samuel", "Sofia",  "Tomas",   "Vera",   "Yusuf", "Zoë"};
constexpr std::array FamilyNames{"Abbott", "Almeida", "Becker",  "Bianchi",  "Brooks", "Carter", "Chen",   "Costa",
                                 "Dubois", "Eriksen", "Fischer", "García",   "Haddad", "Hughes", "Ito",    "Jansen",
                                 "Kaur",   "Keller",  "Kim",     "Kowalski", "Larsen", "Lopez",  "Mensah", "Moreau",
                                 "Müller", "Nguyen",  "Novak",   "O'Brien",  "Okafor", "Patel",  "Petrov", "Quinn",
                                 "Rossi",  "Santos",  "Schmidt", "Tanaka",   "Turner", "Walsh",  "Weber",  "Yilmaz"};

// The pointer goes straight into site.departments and is no longer valid once another department
// is added.
const Department* FindDepartment(const Site& site, uint32_t departmentId)
{
    for (const Department& department : site.departments) {
        if (department.id == departmentId)
            return &department;
    }
    return nullptr;
}

const Department& NamedDepartment(const JsonNode& id, const Site& site)
{
    // Without an id this means the top department. Only departments already read are found, so a
    // parent chain cannot form a circle.
    const Department* department = FindDepartment(site, id.Number(1, MaxDepartmentId, Department::TopId));
    if (!department)
        id.Fail("there is no such department before this place");
    return *department;
}

Department ReadDepartment(const JsonNode& node, const Site& site)
{
    node.AllowOnly({"id", "name", "parent"});
    Department department;
    department.id = node["id"].Number(1, MaxDepartmentId);
    department.name = node["name"].Text();
    department.level = 1;
    if (FindDepartment(site, department.id))
        node["id"].Fail("another department has this id");

    if (site.departments.empty() && department.id != Department::TopId)
        node["id"].Fail("the first department is the top, with the id 1");
    // The first department needs no parent. If it names one, the lookup in the still empty list
    // fails, which is how a parent of the top is refused.
    if (!site.departments.empty() || node["parent"].IsPresent()) {
        const Department& parent = NamedDepartment(node["parent"], site);
        department.parentId = parent.id;
        department.level = parent.level + 1;
    }
    if (department.level > Department::MaxLevel)
        node["parent"].Fail(QString("departments go %1 levels deep at most").arg(Department::MaxLevel));
    return department;
}

/// What the persons of one entry have in common.
PersonRecord ReadPattern(const JsonNode& node, const Site& site)
{
    PersonRecord record;
    record.person.departmentId = NamedDepartment(node["department"], site).id;
    record.person.userType = node["type"].Choice({"normal", "vip", "visitor", "patrol", "blacklist", "intimidate"});
    // Leaving out the rights opens every door, while an empty list opens none.
    record.everyDoor = !node["rights"].IsPresent();
    for (const JsonNode& deviceId : node["rights"].Elements()) {
        for (const ChannelInfo& channel : NamedDevice(deviceId, site).channels) {
            // Alarm inputs are channels of the same device and must not end up among the doors.
            if (channel.type == ChannelType::Door)
                record.doorIds.insert(channel.id);
        }
    }
    return record;
}

QString InventName(Dice& dice)
{
    // Drawn in a statement of its own, because the order in which the operands of + are evaluated
    // is not fixed, and the same seed could then give other names.
    const QString givenName = dice.Pick(GivenNames);
    return givenName + ' ' + dice.Pick(FamilyNames);
}

} // namespace

void ReadDepartments(const JsonNode& list, Site& site, SiteTally& tally)
{
    for (const JsonNode& node : list.Elements()) {
        tally.Take(SiteCap::Departments, 1, node);
        site.departments.push_back(ReadDepartment(node, site));
    }
    // Persons without a department fall back to the top one, so it has to exist even when the file
    // lists none.
    if (site.departments.empty())
        site.departments.push_back({Department::TopId, 0, "Company", {}, 1});
}

void ReadPersons(const JsonNode& list, Site& site, SiteTally& tally)
{
    // One Dice serves all entries, so a further person with an invented name shifts the names
    // invented after it. Entries with a name of their own draw nothing.
    Dice dice(site.seed);
    for (const JsonNode& node : list.Elements()) {
        node.AllowOnly({"count", "name", "department", "type", "rights"});
        const PersonRecord pattern = ReadPattern(node, site);
        // Empty only if the member is absent, since an empty text in the file is refused. Below,
        // empty means that a name is invented.
        const QString name = node["name"].Text({});
        const int count = node["count"].Number(1, MaxPersonsPerEntry, 1);
        tally.Take(SiteCap::Persons, count, node["count"].IsPresent() ? node["count"] : node);
        // The product is made in 64 bits and charged before any copy exists: 100000 persons with
        // 20 doors each ask for 2000000 and are refused. Persons with every door hold no list and
        // cost nothing here.
        tally.Take(SiteCap::Rights, count * static_cast<int64_t>(pattern.doorIds.size()), node["rights"]);
        for (int left = count; left > 0; --left) {
            VornModel::_PERSON& person = site.persons.emplace_back(pattern).person;
            // Read after the new person is in the list, so the first gets 1 and index n holds
            // number n + 1, as Site requires.
            person.number = static_cast<uint32_t>(site.persons.size());
            person.id = QString::number(PersonIdBase + person.number);
            // The number runs through the whole site, not through the entry: "Guest %1" becomes
            // "Guest 12" for the twelfth person of the site.
            person.name =
                name.isEmpty() ? InventName(dice) : QString(name).replace("%1", QString::number(person.number));
            // Charged person by person, as the length is known only once the name is made.
            tally.Take(SiteCap::NameBytes, person.name.toUtf8().size(), name.isEmpty() ? node : node["name"]);
            person.cardNumber = QString::number(CardBase + person.number, 16).toUpper();
            person.telephone = "555-" + person.id;
            if (site.pictures)
                person.photos = QString::fromStdString(PortraitName(person.number));
        }
    }
}

} // namespace StandIn
