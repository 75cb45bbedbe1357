/*
 * Types periods into the period dialog and checks what its OK button accepts, how its rows are
 * added and removed, and which days it ticks. GetTimeScheme is the way the results come back, with
 * the scheme and the days filled in by one call. The dialog is shown before the tests work it,
 * since clicks, focus and row visibility depend on that.
 */
#include "TemplatePageDriver.h"
#include "support/HostFixture.h"

#include <QCheckBox>

using Dialog = CTimeTemplateConfigDlg;

class PeriodDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void okChecksAndMerges_data()
    {
        const QString repeated = "At 2 row, the time section is repeated.";
        QTest::addColumn<TimeScheme>("typed");
        QTest::addColumn<TimeScheme>("merged");
        QTest::addColumn<QString>("refusal");
        // The parameter types let the rows below use braced lists, which the stream operator
        // cannot take directly.
        const auto row = [](const char* name, const TimeScheme& typed, const TimeScheme& merged, const QString& why) {
            QTest::newRow(name) << typed << merged << why;
        };
        // A row from 0 to 0 counts as empty and is left out instead of being refused.
        row("nothing", {{0, 0}}, {}, {});
        row("whole day", {Hours(0, 24)}, {Hours(0, 24)}, {});
        // Partial overlaps and touching ends are merged, but a period that lies wholly within
        // another is refused as repeated, whichever of the two comes first.
        row("overlapping and touching", {Hours(8, 12), Hours(10, 14), Hours(14, 15)}, {Hours(8, 15)}, {});
        row("unsorted, one empty", {Hours(14, 16), {0, 0}, {61, 62}}, {{61, 62}, Hours(14, 16)}, {});
        row("backwards", {Hours(1, 2), Hours(10, 9)}, {}, "At 2 row, the end time is earlier than the start time.");
        row("within", {Hours(8, 18), Hours(9, 10)}, {}, repeated);
        row("around", {Hours(9, 10), Hours(8, 18)}, {}, repeated);
        // Start and end are both 43200, the very end of the first period, so this still counts as
        // lying within it.
        row("a second at the edge", {Hours(8, 12), Hours(12, 12)}, {}, repeated);
    }

    void okChecksAndMerges()
    {
        QFETCH(TimeScheme, typed);
        QFETCH(QString, refusal);
        HostFixture host;
        Dialog dialog(Dialog::NoDay, nullptr, Dialog::SingleDay);
        Show(&dialog, dialog.size());
        TypePeriods(&dialog, typed);
        Click(dialog.GetButton(Dialog::Ok));

        QCOMPARE(host.TakeToasts().join('\n'), refusal);
        QCOMPARE(dialog.result() == QDialog::Accepted, refusal.isEmpty());
        QVERIFY(refusal.isEmpty() || dialog.focusWidget() == Child(&dialog, "timeStart2"));
        TimeScheme merged;
        // No weekday has the number 9. It shows that a dialog for a single day leaves the caller's
        // days untouched.
        QVector<int> days{9};
        dialog.GetTimeScheme(merged, days);
        QTEST(merged, "merged");
        QCOMPARE(days, QVector{9});
    }

    void rowsCloseUpAndStayBetweenOneAndFour()
    {
        HostFixture host;
        Dialog dialog(Qt::Monday, nullptr, Dialog::Weekday);
        dialog.SetTimeScheme({Hours(1, 2), Hours(3, 4), Hours(5, 6), Hours(7, 8)});
        Show(&dialog, dialog.size());
        const auto startHours = [&] {
            QVector<int> hours;
            for (int row = 1; row <= 6; ++row) {
                // Hidden rows exist as widgets too, so visibility decides which ones count.
                if (const auto* start = Child<QTimeEdit>(&dialog, QString("timeStart%1").arg(row)); start->isVisible())
                    hours << start->time().hour();
            }
            return hours;
        };

        Click(&dialog, "m_pBtnAdd2");
        QCOMPARE(host.TakeToasts(), QStringList{"Time section greater than 4."});
        Click(&dialog, "m_pBtnDel2");
        QCOMPARE(startHours(), (QVector{1, 5, 7}));
        auto* halfTyped = Child<QTimeEdit>(&dialog, "timeStart2");
        halfTyped->setSelectedSection(QDateTimeEdit::HourSection);
        QTest::keyClicks(halfTyped, "2");
        Click(&dialog, "m_pBtnAdd1");
        // The hour still being typed is kept, and the new row goes to the end although the button
        // belongs to row 1.
        QCOMPARE(startHours(), (QVector{1, 2, 7, 0}));
        // Three clicks leave the row that starts at 0, and the other two must not remove this last
        // one.
        for (int click = 0; click < 5; ++click)
            Click(&dialog, "m_pBtnDel1");
        QCOMPARE(startHours(), QVector{0});
    }

    void allTicksAndClearsTheOtherDays_data()
    {
        const QVector<int> week{1, 2, 3, 4, 5, 6, 7};
        QTest::addColumn<int>("day");
        QTest::addColumn<QVector<int>>("atFirst");
        QTest::addColumn<QVector<int>>("afterClick");
        QTest::newRow("Wednesday") << 3 << QVector{3} << week;
        QTest::newRow("no day") << Dialog::NoDay << week << QVector<int>();
    }

    void allTicksAndClearsTheOtherDays()
    {
        QFETCH(int, day);
        HostFixture host;
        Dialog dialog(day, nullptr, Dialog::Weekday);
        Show(&dialog, dialog.size());

        for (const char* expected : {"atFirst", "afterClick", "atFirst", "afterClick"}) {
            TimeScheme scheme;
            QVector<int> days;
            dialog.GetTimeScheme(scheme, days);
            QTEST(days, expected);
            // The box is partly checked when the dialog's own day alone is ticked. Clearing keeps
            // that day, so Wednesday goes from one day to seven and back, while a dialog without a
            // day goes from seven to none.
            QCOMPARE(Child<QCheckBox>(&dialog, "cbAll")->checkState() == Qt::PartiallyChecked, days.size() == 1);
            Click(&dialog, "cbAll");
        }
    }
};

QTEST_MAIN(PeriodDialogTest)
#include "PeriodDialogTest.moc"
