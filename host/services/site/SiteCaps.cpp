/*
 * Defines the caps with the words for their messages, and adds up what a site file asks for until
 * a request would go past one.
 */
#include "SiteCaps.h"

#include <QLocale>

namespace StandIn {

const SiteCap SiteCap::Controllers{"controllers", 1000};
const SiteCap SiteCap::Channels{"doors and alarm inputs", 10000};
const SiteCap SiteCap::NameBytes{"bytes in the names of its controllers, their doors and its persons", 4000000};
const SiteCap SiteCap::Departments{"departments", 10000};
const SiteCap SiteCap::Persons{"persons", 100000};
// Each person keeps the doors of its own rights, so they count once for each copy.
const SiteCap SiteCap::Rights{"doors in the rights of its persons, counting each copy", 1000000};
const SiteCap SiteCap::Holidays{"holidays", 1000};
const SiteCap SiteCap::UserGroups{"user groups", 1000};
const SiteCap SiteCap::WaitingRecords{"records waiting on its controllers", 1000000};
const SiteCap SiteCap::Events{"events", 2000000};

void SiteTally::Take(const SiteCap& cap, int64_t amount, const JsonNode& place)
{
    // The key is the cap's address, so callers must pass the shared constants: a copy would start
    // its own count from zero.
    int64_t& taken = m_taken[&cap];
    // The total never passes the cap, so this difference is not negative, and unlike a sum it
    // cannot overflow. With 900 of 1000 taken, 100 more fit and 101 fail.
    if (amount > cap.most - taken)
        place.Fail(QString("a site has at most %1 %2")
                       .arg(QLocale(QLocale::English).toString(static_cast<qlonglong>(cap.most)), cap.what));
    taken += amount;
}

} // namespace StandIn
