/*
 * Shows the event center on a test host and makes swipes whose fields follow from a number. A test
 * stores Swipes(count) in the host, works the page through Page(), and computes the rows it
 * expects with the same PersonOfSwipe and TimeOf.
 */
#pragma once

#include "EventPageDriver.h"
#include "support/HostFixture.h"

/// The event center, shown.
struct EventFixture
{
    enum Patience { Usual, Short };

    explicit EventFixture(Patience patience = Usual, const QString& siteFile = OSTREL_TEST_SITE)
        : host(siteFile)
    {
        // Shortened before the widget is built, so that the widget never sees the usual timeouts.
        if (patience == Short)
            host.ShortenTimeouts();
        widget = std::make_unique<EventCenterWidget>();
        widget->ResetDepartmentFilter();
        Show(widget.get());
    }

    EventPageDriver Page() const { return EventPageDriver(widget.get()); }

    // Declared before the widget, so the host is there first and outlives it.
    HostFixture host;
    std::unique_ptr<EventCenterWidget> widget;
};

/// Counts back from a moment that lies well inside every preset range.
inline QDateTime MomentOf(int secondsBefore)
{
    // Fixed at the first call: a run that passes midnight still gets one series of times, all
    // counted from 23:00 of the same day.
    static const QDateTime latest(QDate::currentDate().addDays(-1), QTime(23, 0));
    return latest.addSecs(-secondsBefore);
}

inline QString TimeOf(int secondsBefore)
{
    return MomentOf(secondsBefore).toString("yyyy-MM-dd hh:mm:ss");
}

/// A person of the test site enters through the front door with a card.
inline EventLogInfo_t Swipe(int secondsBefore, int person)
{
    EventLogInfo_t event;
    event.nDeviceID = TestSite::MainGate;
    event.strDeviceName = "Main Gate";
    event.strDoorName = "Front Door";
    event.strTime = TimeOf(secondsBefore).toStdString();
    event.strTimeEx = event.strTime;
    event.strPersonID = TestSite::PersonId(person).toStdString();
    event.strPersonName = "Person " + std::to_string(person);
    event.strCardNo = TestSite::CardOf(person).toStdString();
    event.nEventCode = 108;
    event.nVerifyStyle = 3;
    event.nInOut = 1;
    return event;
}

/// Newest first: the n-th, from 0, is that of person PersonOfSwipe(n).
inline int PersonOfSwipe(int n)
{
    // Persons repeat after PersonCount swipes: n = PersonCount is person 1 again.
    return 1 + n % TestSite::PersonCount;
}

inline std::vector<EventLogInfo_t> Swipes(int count)
{
    std::vector<EventLogInfo_t> events;
    events.reserve(count);
    for (int n = 0; n < count; ++n)
        events.push_back(Swipe(n, PersonOfSwipe(n)));
    return events;
}

inline void SavePicture(const QString& path, Qt::GlobalColor colour)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(colour);
    QFileInfo(path).dir().mkpath(".");
    // The data is PNG even where the path ends in .jpg.
    if (!picture.save(path, "PNG"))
        Fail("Cannot write " + path);
}
