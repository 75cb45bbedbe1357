/*
 * Plays mouse gestures on the week editor's bars and compares the sections they report with values
 * worked out by hand or by a small model. At turns an hour into a global point, Drag sends the
 * events to the pressed bar, and SchemeOf reads the result back. Each test declares the host
 * fixture before the week, so the fixture outlives the editor.
 */
#include "TemplatePageDriver.h"
#include "TimeTemplate/CDayItem.h"
#include "TimeTemplate/CTimeEdit.h"
#include "support/HostFixture.h"

#include <bitset>
#include <random>

namespace {

const QStringList TooManySections{"Time section greater than 4."};

using HalfHours = std::bitset<48>;

// Each run of set slots becomes one section: slots 16 to 23 leave end at 24 and give Hours(8, 12).
// A clear slot leaves end at begin and adds nothing.
TimeScheme ToScheme(const HalfHours& day)
{
    TimeScheme scheme;
    for (size_t begin = 0, end = 0; begin < day.size(); begin = end + 1) {
        for (end = begin; end < day.size() && day[end];)
            ++end;
        if (end > begin)
            scheme << Hours(begin / 2.0, end / 2.0);
    }
    return scheme;
}

/// An editable week without sections, on show.
struct Week : CTimeEdit
{
    Week()
        : CTimeEdit(nullptr, true)
    {
        SetEditEnable(true);
        Show(this, {800, 360});
    }

    CDayEdit* operator[](int weekday) const { return WeekdayBar(this, weekday); }

    QVector<int> DaysWith(const TimeScheme& scheme) const
    {
        QVector<int> days;
        for (int weekday = Qt::Monday; weekday <= Qt::Sunday; ++weekday) {
            if (SchemeOf((*this)[weekday]) == scheme)
                days << weekday;
        }
        return days;
    }
};

} // namespace

class DayEditorsTest : public QObject
{
    Q_OBJECT

private slots:
    void randomDragsAgreeWithHalfHourModel()
    {
        HostFixture host;
        Week week;
        std::mt19937 random(4);
        HalfHours model;
        int refusals = 0;

        for (int round = 0; round < 2000; ++round) {
            const int pressed = random() % 48;
            int first = pressed;
            int last = pressed;
            QVector<QPoint> path{At(week[1], pressed / 2.0 + 0.25)};
            for (int moves = random() % 4; moves > 0; --moves) {
                // Points may lie beyond the bar's ends. The clamps below stop at slots 0 and 47
                // and let the range only grow: pressed at 2 and moved to -3, it covers 0 to 2.
                const int slot = pressed + int(random() % 13) - 6;
                path << At(week[1], slot / 2.0 + 0.25);
                first = std::clamp(slot, 0, first);
                last = std::clamp(slot, last, 47);
            }
            Drag(week[1], path);

            HalfHours wanted = model;
            // The pressed slot decides for the whole range: clear means draw, set means erase. It
            // is read from the model because this loop overwrites it in wanted.
            for (int slot = first; slot <= last; ++slot)
                wanted[slot] = !model[pressed];
            const bool fits = ToScheme(wanted).size() <= 4;
            model = fits ? wanted : model;
            refusals += !fits;

            QCOMPARE(SchemeOf(week[1]), ToScheme(model));
            QCOMPARE(host.TakeToasts(), fits ? QStringList() : TooManySections);
        }
        // Without a refusal, the rounds would not have tried the limit.
        QVERIFY(refusals > 0);
    }

    void typedSectionsKeepTheirSeconds()
    {
        HostFixture host;
        Week week;
        const TimeScheme typed{Hours(12, 18), {28817, 43200}};
        week[1]->SetTimeScheme(typed);

        Drag(week[1], {At(week[1], 0)});
        QCOMPARE(SchemeOf(week[1]), typed);
        DragHours(week[1], 20, 21);
        // Drawing elsewhere joins the two sections that touch at 43200, yet the start keeps its 17
        // seconds past eight.
        QCOMPARE(SchemeOf(week[1]), (TimeScheme{{28817, 64800}, Hours(20, 21)}));
        DragHours(week[1], 9, 10);
        QCOMPARE(SchemeOf(week[1]), (TimeScheme{{28817, 32400}, Hours(10, 18), Hours(20, 21)}));
    }

    void dragReachesLinkedAndSweptDays_data()
    {
        using Days = QVector<int>;
        QTest::addColumn<Days>("linked");
        QTest::addColumn<Days>("rowsPassed");
        QTest::addColumn<Days>("drawn");
        QTest::newRow("linked") << Days{1, 5} << Days{1} << Days{1, 5};
        QTest::newRow("beside linked days") << Days{1, 5} << Days{2} << Days{2};
        // No event falls on day 2, but it lies between the rows passed and must be drawn too.
        QTest::newRow("down") << Days{} << Days{1, 3} << Days{1, 2, 3};
        QTest::newRow("up") << Days{} << Days{7, 5} << Days{5, 6, 7};
        QTest::newRow("there and back") << Days{} << Days{2, 4, 2} << Days{2, 3, 4};
        // Day 4 is swept on the way, and reaching day 5 brings in day 1, which is linked to it.
        QTest::newRow("into a linked day") << Days{1, 5} << Days{3, 5} << Days{1, 3, 4, 5};
    }

    void dragReachesLinkedAndSweptDays()
    {
        QFETCH(QVector<int>, linked);
        QFETCH(QVector<int>, rowsPassed);
        HostFixture host;
        Week week;
        for (const int day : linked)
            Click(&week, QString("btn%1").arg(day));

        CDayEdit* source = week[rowsPassed.first()];
        QVector<QPoint> path{At(source, 8.2)};
        for (const int day : rowsPassed)
            path << At(week[day], 11.8);
        Drag(source, path);

        QTEST(week.DaysWith({Hours(8, 12)}), "drawn");
        // Days not drawn must be empty, so a day with a half-finished section fails here.
        QCOMPARE(week.DaysWith({}).size() + week.DaysWith({Hours(8, 12)}).size(), 7);
    }

    void onlyDaysOverTheLimitFallBack()
    {
        HostFixture host;
        Week week;
        const TimeScheme full{Hours(1, 2), Hours(3, 4), Hours(5, 6), Hours(7, 8)};
        week[2]->SetTimeScheme(full);
        week[4]->SetTimeScheme(full);

        Click(&week, "btnAll");
        DragHours(week[1], 20, 24);
        // A fifth section is refused day by day: the full days keep their four, the others take
        // the new one, and one toast covers both refusals.
        QCOMPARE(week.DaysWith(full), (QVector{2, 4}));
        QCOMPARE(week.DaysWith({Hours(20, 24)}), (QVector{1, 3, 5, 6, 7}));
        QCOMPARE(host.TakeToasts(), TooManySections);
    }

    void linkAllFollowsTheDays()
    {
        HostFixture host;
        Week week;
        const auto* all = Child<QPushButton>(&week, "btnAll");
        Click(&week, "btnAll");
        Click(&week, "btn3");
        QVERIFY(!all->isChecked());
        Click(&week, "btn3");
        QVERIFY(all->isChecked());

        // Enabling editing again, though it is already on, drops the links.
        week.SetEditEnable(true);
        QVERIFY(!all->isChecked() && !Child<QPushButton>(&week, "btn3")->isChecked());
    }

    void oddWeekIsLoadedAndReadBackWhole()
    {
        HostFixture host;
        Week week;
        const auto day = [](uint32_t index, std::array<AcsTimeSection_t, 4> sections) {
            return AcsDayTimeSection_t{0, sections, index, 1};
        };
        const AcsTimeSection_t morning{8, 0, 1, 12, 30, 59};
        const AcsTimeSection_t backwards{9, 0, 0, 8, 0, 0};
        const AcsTimeSection_t untilTwentyFour{20, 0, 0, 24, 0, 0};
        VornLogic::AcsPlanTempletInfo_t record;
        // Index 0 is Sunday. The second entry for index 1 replaces the first, the backwards
        // section and the one ending at hour 24 are dropped, and the absent indexes 2 to 6 read
        // back as whole days.
        record.week = {day(1, {morning}), day(0, {backwards, untilTwentyFour, morning}), day(1, {})};

        week.SetWeekScheme(record, Tolvane::OperatorView);
        DragHours(week[1], 1, 2);
        QVERIFY(Child(&week, "btn1")->isHidden() && Child(&week, "m_pBtnSet1")->isHidden());
        QCOMPARE(SchemeOf(week[Qt::Sunday]), (TimeScheme{{28801, 45059}}));

        std::vector expected{day(0, {morning}), day(1, {})};
        for (uint32_t index = 2; index < 7; ++index)
            expected.push_back(AcsDayTimeSection_t::AllDay(index));
        week.GetWeekScheme(record);
        QCOMPARE(record.week, expected);
    }

    void rulerStaysAboveTheFirstBar()
    {
        HostFixture host;
        Week week;
        week[1]->setFixedWidth(400);
        const auto bar = [&] { return QRect(week[1]->mapTo(&week, QPoint()), week[1]->size()); };
        // The layout settles later, so both sides are evaluated again on each try. The ruler
        // reaches 12 pixels past the bar on either side: 400 + 24 = 424.
        QTRY_COMPARE(Child<CDayItem>(&week)->geometry(), QRect(bar().x() - 12, bar().y() - 24, 424, 23));
    }
};

QTEST_MAIN(DayEditorsTest)
#include "DayEditorsTest.moc"
