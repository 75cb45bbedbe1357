/*
 * Checks how templates take and give back their places on a controller through a
 * TemplatePlaceChange, which undoes its steps when it goes out of scope without a Commit. The
 * tests read the outcome from the host's data, not from the change itself.
 */
#include "changes/TemplatePlaces.h"

#include "support/HostFixture.h"

using namespace TestSite;
using Places = QMap<uint32_t, int>;

namespace {

// Maps template ids to places at MainGate. A template with place 0 is left out, as it holds none.
Places HeldPlaces(HostFixture& host)
{
    std::list<VornLogic::AcsDeviceTemplate_t> templates;
    host->Data().GetDeviceTimeTemplates(templates, MainGate);
    Places places;
    for (const auto& held : templates) {
        if (held.place != 0)
            places.insert(held.id, held.place);
    }
    return places;
}

} // namespace

class TemplatePlacesTest : public QObject
{
    Q_OBJECT

private slots:
    void theDeviceIndexFollowsTheTimeZoneMode()
    {
        const HostFixture host;
        // Place 3 has index 4 in mode one and 2 otherwise; a controller nobody knows counts as
        // mode one.
        QCOMPARE(DeviceIndexOfPlace(3, IsTimeZoneModeOne(MainGate)), 4);
        QCOMPARE(DeviceIndexOfPlace(3, IsTimeZoneModeOne(Warehouse)), 2);
        QVERIFY(IsTimeZoneModeOne(999));
    }

    void anUncommittedChangePutsEachTemplateBackInItsOwnPlace()
    {
        HostFixture host;
        QCOMPARE(host->Data().AddTemplateToDevice(WorkDayTemplate, MainGate, 7), 0);
        const Places before = HeldPlaces(host);

        // The first round ends without a commit, and the comparison at the start of the second
        // shows that everything was put back.
        for (const bool commit : {false, true}) {
            QCOMPARE(HeldPlaces(host), before);
            TemplatePlaceChange change;
            QVERIFY(change.GiveBack(WorkDayTemplate, MainGate));
            QVERIFY(change.GiveBack(NoValidTemplate, MainGate));
            // Takes the place that WorkDayTemplate has just given up, so an undo has to clear 7
            // again before its old holder is back alone.
            QVERIFY(change.Take(WeekendTemplate, MainGate, 7));
            if (commit)
                change.Commit();
        }
        QCOMPARE(HeldPlaces(host), Places({{WeekendTemplate, 7}}));
    }

    void aRefusedStepIsNotUndone()
    {
        HostFixture host;
        QCOMPARE(host->Data().AddTemplateToDevice(WorkDayTemplate, MainGate, 7), 0);
        {
            TemplatePlaceChange change;
            // Refused while the template already holds place 7: undoing this step as if it had
            // worked would take that place away.
            host->RefuseStoreWrite(1);
            QVERIFY(!change.Take(WorkDayTemplate, MainGate));
            host->RefuseStoreWrite(1);
            QVERIFY(!change.GiveBack(WorkDayTemplate, MainGate));
        }
        QCOMPARE(HeldPlaces(host), Places({{WorkDayTemplate, 7}}));
        QCOMPARE(host->Data().RemoveTemplateFromDevice(WorkDayTemplate, MainGate), 0);
        // The map holds each id once and would hide a second record, so this also checks that one
        // removal leaves none.
        QCOMPARE(HeldPlaces(host), Places());
    }
};

QTEST_MAIN(TemplatePlacesTest)
#include "TemplatePlacesTest.moc"
