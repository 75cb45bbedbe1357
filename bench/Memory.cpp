/*
 * Opens and closes the editors and dialogs of the demo site's pages 200 times each and reports how
 * far the heap grows after the first 20 rounds. Repeat does the counting for all of them; each
 * RepeatX function shows one page, brings it into the state its rounds need and passes a round
 * that leaves the page ready for the next. The animation driver lives through all of it, so
 * sliding panels take no real time.
 */
#include "ACSConfig/DoorPageDriver.h"
#include "AdvanceFunction/AntiPassBack/AntiPassBackListWidget.h"
#include "AdvanceFunction/FirstCard/FirstEnterListWidget.h"
#include "AdvanceFunction/InterDoorLock/InterDoorLockListWidget.h"
#include "AdvanceFunction/MultiCard/MultiCardUnlockListWidget.h"
#include "AdvanceFunction/RulePageDriver.h"
#include "Areas.h"
#include "EventCenter/EventPageDriver.h"
#include "Measure.h"
#include "Session.h"
#include "TimeTemplate/TemplatePageFixture.h"

#include <QAbstractAnimation>
#include <QTimer>

namespace {

constexpr int Rounds = 200;
/// These fill the caches of fonts, images and style rules.
constexpr int FirstRounds = 20;
/// Under 3 KB a round. It cannot be nothing: Qt's style sheets keep a small entry for each inner part of a combo box or
/// a spin box that there has been, until another takes its address.
constexpr Target Flat{Target::AboveFloor, 0.5};

/// Ends every animation at its next step while it lives: waiting for a panel to slide would take minutes.
class HastyAnimations : public QAnimationDriver
{
public:
    HastyAnimations()
    {
        // The timer has no interval, so while an animation runs, each turn of the event loop makes
        // one step.
        connect(this, &QAnimationDriver::started, &m_steps, qOverload<>(&QTimer::start));
        connect(this, &QAnimationDriver::stopped, &m_steps, &QTimer::stop);
        connect(&m_steps, &QTimer::timeout, this, [this] {
            // Time must move before advance, which reads elapsed to place the animations. One step
            // is a whole second, however little time has really passed.
            m_elapsed += StepMs;
            advance();
        });
        install();
    }

    qint64 elapsed() const override { return m_elapsed; }

private:
    static constexpr int StepMs = 1000;

    QTimer m_steps;
    qint64 m_elapsed = 0;
};

void Repeat(Session& session, const QString& name, const std::function<void()>& round)
{
    const auto heapAfter = [&](int rounds) {
        for (int n = 0; n < rounds && !QTest::currentTestFailed(); ++n) {
            round();
            // Closed dialogs may be waiting for their deferred deletion, which would look like a
            // leak in HeapInUse.
            FinishEvents();
        }
        return HeapInUse();
    };
    // Taken in a statement of its own, since it must come before the other 180 rounds. Both
    // readings are of the same heap, so their difference is the growth over those rounds.
    const double settled = heapAfter(FirstRounds);
    session.Add({"heap, 200 rounds (floor: 20): " + name, "MB", {heapAfter(Rounds - FirstRounds), settled}, Flat});
}

void Look(QDialog* dialog)
{
    // Paints at once, without waiting for the event loop, so that each round includes what
    // painting allocates.
    dialog->repaint();
}

void OpenAndClose(const std::function<void()>& open)
{
    WithDialog<QDialog>(open, Look);
}

void RepeatTemplateEditors(Session& session)
{
    const ShownPage page;
    page.Find("Office Hours");
    Repeat(session, "template editor", [&] {
        page.StartEditing("Office Hours");
        FinishEvents();
        page.Cancel();
    });

    // Opened once and left open: the periods button is on the editor, and the rounds should count
    // the dialog alone.
    page.StartEditing("Office Hours");
    Repeat(session, "template periods", [&] { OpenAndClose([&] { Click(page.get(), "m_pBtnSet2"); }); });

    page.ShowTab(TemplatePageDriver::HolidayTab);
    Repeat(session, "holiday editor", [&] {
        page.WithNewHoliday([](QDialog* panel) {
            Look(panel);
            Click(panel, "m_pBtnCancel");
        });
    });
}

void RepeatDoorEditors(Session& session)
{
    ACSConfigWidget page;
    Show(&page);
    const DoorPageDriver driver(&page);
    int count = 0;
    // The count starts at 1, so the rounds go Front Door, Side Door, Front Door and so on.
    // Alternating makes each round load another door than the one on show.
    Repeat(session, "door form", [&] { driver.Open(++count % 2 ? "Front Door" : "Side Door"); });

    // Chosen once for all rounds, before the button for the periods is clicked.
    driver.Choose("m_cmdOpenMode", "By period");
    Repeat(session, "door periods", [&] {
        driver.Click("btnOpenModeCheck");
        Look(driver.PeriodDialog());
        Click(driver.PeriodDialog()->GetButton(KvGUI::KvCustomDialog::Cancel));
    });
}

template<class Page>
void RepeatRulePage(Session& session, const QString& kind)
{
    Page page;
    Show(&page);
    const RulePageDriver driver(&page);
    // Edits the first rule, so the demo site needs at least one rule of each kind.
    Repeat(session, kind + " editor", [&] { OpenAndClose([&] { driver.ClickEdit(0); }); });
    Repeat(session, kind + " views", [&] {
        driver.ShowCards();
        // Lets the cards be laid out and painted before the table takes their place. Repeat does
        // the same for the table after the round.
        FinishEvents();
        driver.ShowTable();
    });
}

void RepeatUserGroups(Session& session)
{
    MultiCardUnlockListWidget page;
    Show(&page);
    Repeat(session, "user groups", [&] {
        WithDialog<QDialog>([&] { Click(&page, "btnUserGroup"); },
                            [](QDialog* manager) {
                                Click(manager, "m_btnAdd");
                                Look(manager);
                            });
    });
}

void RepeatEventDialogs(Session& session)
{
    EventCenterWidget page;
    Show(&page);
    const EventPageDriver driver(&page);
    // The details below are those of the first row, so a search has to fill the table first.
    driver.Search();
    Repeat(session, "event details", [&] { driver.WithDetails(0, Look); });
    Repeat(session, "extraction dialog", [&] { OpenAndClose([&] { Click(&page, "btnDraw"); }); });
}

} // namespace

void MeasureMemory(Session& session)
{
    session.Site("demo").AcceptAllPrompts();
    const HastyAnimations hasty;
    RepeatTemplateEditors(session);
    RepeatDoorEditors(session);
    RepeatRulePage<FirstEnterListWidget>(session, "first card");
    RepeatRulePage<MultiCardUnlockListWidget>(session, "multi-card");
    RepeatUserGroups(session);
    RepeatRulePage<AntiPassBackListWidget>(session, "anti-passback");
    RepeatRulePage<InterDoorLockListWidget>(session, "door lock");
    RepeatEventDialogs(session);
}
