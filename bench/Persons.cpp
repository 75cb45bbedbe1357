/*
 * Times the choosing of all 10,000 persons of the large site against appending as many rows to a
 * plain Qt table. Each sample builds its own window, and only the change and its painting are
 * timed. The skin is back before the next chooser is built, because the bare table is gone by
 * then.
 */
#include "Areas.h"
#include "BareQt.h"
#include "Measure.h"
#include "Session.h"
#include "persons/CPersonChooseUI.h"
#include "persons/PersonsDriver.h"

namespace {

constexpr int Rounds = 21;
constexpr int PersonCount = 10'000;
constexpr QSize ChooserSize(700, 420);
constexpr QSize TableSize(300, 380);

/// This can beat its floor, since the chooser's model makes no item per cell.
double ChooseAll(HostFixture& host)
{
    OstrelUI::CPersonChooseUI chooser;
    chooser.Init(&host->Users(), true, false);
    Show(&chooser, ChooserSize);

    QTreeView* chosen = PersonsDriver::Chosen(&chooser);
    // Building and filling the chooser stays outside the clock. It has to be new each round, since
    // toggling a second time would undo the choice.
    const double time = MillisecondsUntilPainted(chosen, [&] { PersonsDriver::ToggleAll(&chooser); });
    if (chosen->model()->rowCount() != PersonCount)
        Fail("Not all persons are chosen");
    return time;
}

double AppendToBareTable()
{
    BareTable table(3, TableSize);
    const QString name = "Name";
    return MillisecondsUntilPainted(table.View(), [&] {
        for (int row = 0; row < PersonCount; ++row)
            table.Append({new QStandardItem(QString::number(row)), new QStandardItem(name), new QStandardItem});
    });
}

} // namespace

void MeasureChoosingPersons(Session& session)
{
    HostFixture& host = session.Site("large");
    const Reading time = Compare(
        Rounds, [&] { return ChooseAll(host); }, AppendToBareTable);
    session.Add({"choosing all 10,000 persons", "ms", time, {Target::TimesFloor, 3}});
}
