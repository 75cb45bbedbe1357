/*
 * Works the person chooser, which lists a department's persons page by page on one side and the
 * chosen ones on the other. Tests check, uncheck, search, scroll and change departments, then
 * compare four views of one choice: the boxes in the list, the chosen table, the counter and the
 * IDs handed to the owner. The recurring point is that the choice may reach beyond the rows loaded
 * so far, so the boxes alone do not tell it. Some views follow a little later, and those are
 * checked with QTRY_COMPARE.
 */
#include "PersonsDriver.h"
#include "persons/CPersonChooseUI.h"
#include "persons/CPersonManagerModel.h"
#include "support/HostFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

using namespace PersonsDriver;
using OstrelUI::CPersonChooseUI;
using OstrelUI::CPersonManagerModel;
using TestSite::PersonCount;
using TestSite::PersonId;

namespace {

QStringList Ids(int first, int last)
{
    QStringList ids;
    for (int n = first; n <= last; ++n)
        ids << PersonId(n);
    return ids;
}

QStringList Without(QStringList ids, int n)
{
    // The list is taken by value, so the caller's own stays whole.
    ids.removeOne(PersonId(n));
    return ids;
}

struct Chooser
{
    HostFixture host;
    CPersonChooseUI widget;

    Chooser()
    {
        widget.Init(&host->Users(), true, false);
        Show(&widget, {700, 420});
    }

    void Preselect(const QStringList& ids)
    {
        QVector<std::string> utf8;
        for (const QString& id : ids)
            utf8 << id.toStdString();
        widget.SetSelectedPersons(utf8);
    }

    QStringList Answer() const
    {
        // Must start empty, because the widget appends to the vector it is given.
        QVector<std::string> utf8;
        widget.GetSelectedPersonIDs(utf8);
        QStringList ids;
        for (const std::string& id : qAsConst(utf8))
            ids << QString::fromStdString(id);
        return ids;
    }

    QStringList CheckedIds() const
    {
        const QAbstractItemModel* model = Listed(&widget)->model();
        QStringList ids;
        // Sees only the pages loaded so far. Tests scroll to the end first when they need the
        // boxes of later rows.
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(Qt::CheckStateRole) == Qt::Checked)
                ids << model->index(row, 1).data().toString();
        }
        return ids;
    }

    int HeaderState() const
    {
        return Listed(&widget)->model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt();
    }

    QStringList ListedIds() const { return ColumnTexts(Listed(&widget), 1); }
    QStringList ChosenIds() const { return ColumnTexts(Chosen(&widget), 0); }
    QString Counter() const { return Child<QLabel>(&widget, "m_pLabSelect")->text(); }
    QString Department() const { return Child<QComboBox>(&widget)->currentText(); }
};

} // namespace

class PersonChooserTest : public QObject
{
    Q_OBJECT

private slots:
    void loadsAPageAtEachScrollToTheEnd()
    {
        Chooser c;
        QCOMPARE(c.Department(), "Company");
        QCOMPARE(c.Counter(), "Selected(0)");
        QCOMPARE(c.ListedIds(), Ids(1, 100));

        // Later pages come from the result in memory, and the table stays where the operator left it.
        QVERIFY(c.host->DeletePerson(PersonId(150)));
        // Pages hold 100 rows, so the list grows to 200 and then to all persons, and a further
        // scroll adds nothing. Person 150 still appears although deleted above.
        for (const int last : {200, PersonCount, PersonCount}) {
            ScrollToEnd(&c.widget);
            QCOMPARE(c.ListedIds(), Ids(1, last));
            QVERIFY(Listed(&c.widget)->verticalScrollBar()->value() > 0);
        }

        // Matches every person, so a return to the first page and to the top can only come from
        // the new search itself.
        Search(&c.widget, "Person", "m_pSearchEdit");
        c.host.Settle();
        QCOMPARE(c.ListedIds(), Ids(1, 100));
        QCOMPARE(Listed(&c.widget)->verticalScrollBar()->value(), 0);
    }

    void keepsTheChoiceAcrossDepartmentsAndSearches()
    {
        Chooser c;
        TogglePerson(&c.widget, PersonId(7));
        // Checked after person 7 but answered before it: the answer is in order of ID and not of
        // clicks.
        TogglePerson(&c.widget, PersonId(3));
        QCOMPARE(c.Answer(), QStringList({PersonId(3), PersonId(7)}));
        QTRY_COMPARE(c.ChosenIds(), c.Answer());
        QCOMPARE(ColumnTexts(Chosen(&c.widget), 1), QStringList({"Person 3", "Person 7"}));

        PickDepartment(&c.widget, "Sales");
        QCOMPARE(c.ListedIds(), Ids(201, 250));
        // Searches within Sales only, so person 21 of another department is not found. The ten
        // matches and the two earlier choices make the 12 below.
        Search(&c.widget, "Person 21", "m_pSearchEdit");
        QCOMPARE(c.ListedIds(), Ids(210, 219));
        ToggleAll(&c.widget);
        QCOMPARE(c.Counter(), "Selected(12)");

        Search(&c.widget, "", "m_pSearchEdit");
        QCOMPARE(c.CheckedIds(), Ids(210, 219));
        // With 10 of the 50 checked, the first click checks all of Sales and the second unchecks
        // it. Persons 3 and 7, outside this result, must survive both.
        ToggleAll(&c.widget);
        ToggleAll(&c.widget);
        PickDepartment(&c.widget, "Engineering");
        QCOMPARE(c.CheckedIds(), QStringList({PersonId(3), PersonId(7)}));
        QCOMPARE(c.ChosenIds(), c.CheckedIds());
    }

    void headerBoxTakesTheWholeResult()
    {
        Chooser c;
        // Only 100 rows are loaded at this point, yet the whole result is chosen, and later pages
        // must arrive checked.
        ToggleAll(&c.widget);
        QCOMPARE(c.Answer(), Ids(1, PersonCount));
        QCOMPARE(c.ChosenIds(), Ids(1, PersonCount));
        ScrollToEnd(&c.widget);
        QCOMPARE(c.CheckedIds(), Ids(1, 200));

        // Person 240 is removed while the list has only 200 rows, so the removal has to be
        // remembered until the last page is loaded.
        RemovePerson(&c.widget, PersonId(240));
        ScrollToEnd(&c.widget);
        QCOMPARE(c.CheckedIds(), Without(Ids(1, PersonCount), 240));
        QCOMPARE(c.Answer(), c.CheckedIds());
        QTRY_COMPARE(c.HeaderState(), Qt::PartiallyChecked);

        // Loads the first page again. All its 100 rows are checked, so the header box is too, and
        // the next click clears the whole result and not just that page.
        Search(&c.widget, "", "m_pSearchEdit");
        ToggleAll(&c.widget);
        QCOMPARE(c.Answer(), QStringList());
        QCOMPARE(c.Counter(), "Selected(0)");
    }

    void onePersonNeverStandsForTheWholeResult()
    {
        Chooser c;
        // Person 230 is beyond the first page. It stays chosen while the header box, which goes by
        // the loaded rows, ends up unchecked.
        c.Preselect({PersonId(1), PersonId(2), PersonId(230)});
        RemovePerson(&c.widget, PersonId(1));
        QCOMPARE(c.CheckedIds(), QStringList{PersonId(2)});
        TogglePerson(&c.widget, PersonId(2));
        QTRY_COMPARE(c.Counter(), "Selected(1)");
        QCOMPARE(c.HeaderState(), Qt::Unchecked);
        QCOMPARE(c.Answer(), QStringList{PersonId(230)});

        // Replaces the earlier choice: person 230 is gone, so adding person 1 gives exactly 100.
        c.Preselect(Ids(2, 100));
        TogglePerson(&c.widget, PersonId(1));
        QTRY_COMPARE(c.Counter(), "Selected(100)");
        QCOMPARE(c.HeaderState(), Qt::Checked);
        // The header box is checked because each loaded row is, not because it was clicked. The
        // next page must therefore arrive unchecked and leave the answer alone.
        ScrollToEnd(&c.widget);
        QCOMPARE(c.Answer(), Ids(1, 100));
        QCOMPARE(c.CheckedIds(), Ids(1, 100));
    }

    void headerBoxOverNoDepartmentChoosesNobody()
    {
        Chooser c;
        // No department gives an empty list. The header box must not take that for a query without
        // limits and choose everybody.
        Child<DeptComboBox>(&c.widget)->SetDepartmentID(0, true);
        QCOMPARE(c.ListedIds(), QStringList());
        ToggleAll(&c.widget);
        QCOMPARE(c.Answer(), QStringList());
    }

    void preselectionSkipsUnknownPersonsAndClearDropsAll()
    {
        Chooser c;
        // The unknown ID is dropped, the repeated one counts once, and the rest is put in order of
        // ID. Person 120 is accepted though not yet loaded.
        c.Preselect({PersonId(120), "nobody", PersonId(5), PersonId(5)});
        QCOMPARE(c.ChosenIds(), QStringList({PersonId(5), PersonId(120)}));
        // Shows that the IDs are appended: what the vector already held stays in front.
        QVector<std::string> ids{"kept"};
        c.widget.GetSelectedPersonIDs(ids);
        QCOMPARE(ids, QVector<std::string>({"kept", "1005", "1120"}));

        c.widget.SetEditable(false);
        QVERIFY(Listed(&c.widget)->isColumnHidden(CPersonManagerModel::CheckColumn));
        QVERIFY(!Child(&c.widget, "m_pBtnClean")->isEnabled());

        c.widget.SetEditable(true);
        Click(&c.widget, "m_pBtnClean");
        QCOMPARE(c.Answer() + c.ChosenIds() + c.CheckedIds(), QStringList());
        QTRY_COMPARE(c.HeaderState(), Qt::Unchecked);
    }

    void resetStartsAfreshUnderTheStoredFilter()
    {
        Chooser c;
        PickDepartment(&c.widget, "Sales");
        Search(&c.widget, "Person 24", "m_pSearchEdit");
        TogglePerson(&c.widget, PersonId(TestSite::PersonWithoutRights));
        // Only stores the filter: the list stays as it is until Reset() runs the query again.
        c.widget.SetQueryFilter(TestSite::Door(TestSite::MainGate, 1), VornModel::PersonFilter::DoorRights);
        QCOMPARE(c.ListedIds(), Ids(240, 249));

        c.widget.Reset();
        QCOMPARE(c.Department(), "Company");
        QCOMPARE(Child<QLineEdit>(&c.widget, "m_pSearchEdit")->text(), "");
        QCOMPARE(c.ListedIds(), Ids(1, 100));
        QCOMPARE(c.Answer() + c.ChosenIds(), QStringList());

        // The first page looks the same with and without the filter, so the whole result is taken
        // to show that the filter is at work.
        ToggleAll(&c.widget);
        QVERIFY(c.Answer().contains(PersonId(248)));
        QVERIFY(!c.Answer().contains(PersonId(TestSite::PersonWithoutRights)));
    }

    void doesNothingWithoutAManager()
    {
        const HostFixture host;
        CPersonChooseUI widget;
        // Without a manager each of the following calls must pass without effect, and the answer
        // must stay empty.
        widget.Init(nullptr, true, false);
        Show(&widget);
        widget.Reset();
        widget.SetSelectedPersons({"1001"});
        Search(&widget, "Person", "m_pSearchEdit");
        Click(&widget, "m_pBtnClean");

        QVector<std::string> ids;
        widget.GetSelectedPersonIDs(ids);
        QVERIFY(ids.isEmpty());
    }

    void modelLoadsOnlyWithAManagerAndADepartment()
    {
        HostFixture host;
        CPersonManagerModel model;
        const QSignalSpy finished(&model, &CPersonManagerModel::SignalNotifyModelFinished);
        // Neither a department without a manager nor a manager without a department may start a
        // load; the signal count proves both.
        model.SetQuery(TestSite::Engineering, {}, 0, 0);
        model.SetUserManager(&host->Users());
        model.SetQuery(0, {}, 0, 0);
        QCOMPARE(finished.size(), 0);

        model.Query({100, 2, true}, true);
        model.SetQuery(TestSite::Engineering, {}, 0, 0);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(model.rowCount(), 100);
        QCOMPARE(model.item(99)->checkState(), Qt::Checked);
        // The query was for Engineering, so this row shows that persons of departments below it
        // are included, each under their own department.
        QVERIFY(model.index(99, CPersonManagerModel::DepartmentColumn).data().toString().endsWith("Firmware"));

        model.ClearUserManager();
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_MAIN(PersonChooserTest)
#include "PersonChooserTest.moc"
