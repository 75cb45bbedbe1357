/*
 * Times how long the page takes to list 256 templates again, against a bare table of the same size
 * and row count. The demo site is first filled up with stored templates, and both sides time one
 * rebuild until it is painted.
 */
#include "Areas.h"
#include "BareQt.h"
#include "Measure.h"
#include "Session.h"
#include "TimeTemplate/TemplatePageFixture.h"

namespace {

constexpr int Rounds = 21;
constexpr int TemplateCount = 256;

QString NameOf(int number)
{
    return QString("Shift %1").arg(number);
}

double RebuildList()
{
    const ShownPage page;
    const double time = MillisecondsUntilPainted(page.List(), [&] { page.Find({}); });
    if (page.Names().size() != TemplateCount)
        Fail("Not all templates are listed");
    return time;
}

double RebuildBareTable(QSize size)
{
    BareTable table(3, size);
    const auto rebuild = [&] {
        table.Clear();
        for (int row = 0; row < TemplateCount; ++row) {
            auto* box = new QStandardItem;
            box->setCheckable(true);
            table.Append({box, new QStandardItem(NameOf(row))});
        }
        table.AddCellWidgets(2);
    };
    // The first fill goes untimed, so that the timed one has a full table to clear.
    rebuild();
    return MillisecondsUntilPainted(table.View(), rebuild);
}

} // namespace

void MeasureTemplateList(Session& session)
{
    HostFixture& host = session.Site("demo");
    // Counts on from the templates that are there, so a second call adds none.
    for (int count = AllTemplates().size(); count < TemplateCount; ++count)
        StoreTemplate(host, NameOf(count));

    const QSize size = ShownPage().List()->size();
    const Reading time = Compare(Rounds, RebuildList, [&] { return RebuildBareTable(size); });
    session.Add({"list of 256 templates", "ms", time, {Target::TimesFloor, 2}});
}
