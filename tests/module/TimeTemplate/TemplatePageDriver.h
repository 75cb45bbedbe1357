#pragma once

#include "TimeTemplate/CDayEdit.h"
#include "TimeTemplate/CTimeTemplateConfigDlg.h"
#include "TimeTemplate/PlanTempletListWidget.h"
#include "common/ACSTableOperateItemWidget.h"
#include "kit/CFloatDialog.h"
#include "support/Gestures.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>

/// From hour to hour; 24 stands for the day's last second.
inline TimeSection Hours(double begin, double end)
{
    return {int(begin * 3600), std::min(int(end * 3600), TimeSections::LastSecond)};
}

inline TimeScheme SchemeOf(const CDayEdit* bar)
{
    TimeScheme scheme;
    bar->GetTimeScheme(scheme);
    return scheme;
}

/// The bar of a weekday, 1 for Monday, in the week editor below the parent.
inline CDayEdit* WeekdayBar(const QObject* parent, int weekday)
{
    return Child<CDayEdit>(parent, QString("editor%1").arg(weekday));
}

/// The point on a bar, in global coordinates, that stands for this hour of the day.
inline QPoint At(const CDayEdit* bar, double hour)
{
    const QWidget* display = bar->GetDisplay();
    return display->mapToGlobal({qRound(hour * display->width() / TimeSections::HoursPerDay), display->height() / 2});
}

/// Presses on the bar at the first point, moves through the others and lets go at the last.
inline void Drag(const CDayEdit* bar, const QVector<QPoint>& path)
{
    const auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, bar->GetDisplay()->mapFromGlobal(global), global, button, held, {});
        QApplication::sendEvent(bar->GetDisplay(), &event);
    };
    send(QEvent::MouseMove, path.first(), Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, path.first(), Qt::LeftButton, Qt::LeftButton);
    for (const QPoint point : path.mid(1))
        send(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, path.last(), Qt::LeftButton, Qt::NoButton);
}

/// Draws or erases from one half hour to another, staying a little inside both.
inline void DragHours(const CDayEdit* bar, double begin, double end)
{
    Drag(bar, {At(bar, begin + 0.2), At(bar, end - 0.2)});
}

/// Types the digits of a time or a date into the field's sections.
inline void TypeDigits(QDateTimeEdit* field, const QString& digits)
{
    field->setSelectedSection(field->sectionAt(0));
    QTest::keyClicks(field, digits);
}

/// Types the periods into the rows of the period dialog, which shows one row at first.
inline void TypePeriods(QDialog* dialog, const TimeScheme& periods)
{
    for (int row = 1; row <= periods.size(); ++row) {
        if (row > 1)
            Click(dialog, "m_pBtnAdd1");
        const auto type = [&](const QString& field, int seconds) {
            TypeDigits(Child<QDateTimeEdit>(dialog, field.arg(row)), TimeSections::ToTime(seconds).toString("hhmmss"));
        };
        type("timeStart%1", periods[row - 1].first);
        type("timeEnd%1", periods[row - 1].second);
    }
}

/// Works the "Time Template" page as an operator would. Prompts are the caller's to answer.
class TemplatePageDriver
{
public:
    using Cell = ACSTableOperateItemWidget;
    using Panel = Plumwick::CFloatDialog;
    enum Tab { WeekTab, HolidayTab };

    explicit TemplatePageDriver(PlanTempletListWidget* page)
        : m_page(page)
    {
    }

    QTreeView* List() const { return Child<QTreeView>(m_page, "m_listTimeZone"); }
    QStringList Names() const { return ColumnTexts(List(), 1); }
    QLineEdit* NameField() const { return Child<QLineEdit>(m_page, "lineTempletName"); }
    CDayEdit* Bar(int weekday) const { return WeekdayBar(m_page, weekday); }
    bool IsEditing() const { return Child(m_page, "m_btnSave")->isVisible(); }

    void Find(const QString& keyword) const { Search(Pane(), keyword); }
    void View(const QString& name) const { Click(List(), IndexOf(List(), name, 1)); }
    void Check(const QString& name) const { ClickCheckBox(List(), IndexOf(List(), name, 1).siblingAtColumn(0)); }
    void StartAdding() const { Click(Pane(), "m_btnAdd"); }
    void StartEditing(const QString& name) const { ClickControl(List(), name, Cell::Edit); }
    void Save() const { Click(m_page, "m_btnSave"); }
    void Cancel() const { Click(m_page, "m_btnCancel"); }
    void Delete(const QString& name) const { ClickControl(List(), name, Cell::Delete); }
    void DeleteChecked() const { Click(m_page, "m_btnDel"); }

    void Add(const QString& name) const
    {
        StartAdding();
        Type(NameField(), name);
        Save();
    }

    void ShowTab(Tab tab) const
    {
        QTabBar* bar = Child<QTabWidget>(m_page, "tabPlan")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }

    /// Replaces the periods of a day that has one at most, and copies them to the other weekdays.
    void SetPeriods(const QString& settingButton, const TimeScheme& periods, const QVector<int>& otherDays = {}) const
    {
        using Dialog = CTimeTemplateConfigDlg;
        WithDialog<Dialog>([&] { Click(m_page, settingButton); },
                           [&](Dialog* dialog) {
                               TypePeriods(dialog, periods);
                               for (const int day : otherDays)
                                   Click(dialog, QString("cb%1").arg(day));
                               Click(dialog->GetButton(Dialog::Ok));
                           });
    }

    // The holiday tab, which must be on show.

    QWidget* HolidayPlan() const { return Child(m_page, "m_tabHolidayPlanWidget"); }
    QTreeView* HolidayList() const { return Child<QTreeView>(m_page, "m_listAllHolidayPlan"); }
    QStringList Holidays() const { return ColumnTexts(HolidayList(), 1); }
    QStringList ChosenHolidays() const { return ColumnTexts(Child<QTreeView>(m_page, "m_listSelectHolidayPlan"), 0); }
    void DeleteHoliday(const QString& name) const { ClickControl(HolidayList(), name, Cell::Delete); }

    void ToggleHoliday(const QString& name) const
    {
        ClickCheckBox(HolidayList(), IndexOf(HolidayList(), name, 1).siblingAtColumn(0));
    }

    /// `work` must end the panel's run.
    void WithNewHoliday(const std::function<void(Panel*)>& work) const
    {
        WithPanel([&] { Click(HolidayPlan(), "m_btnAdd"); }, work);
    }

    void WithHoliday(const QString& name, Cell::Type control, const std::function<void(Panel*)>& work) const
    {
        WithPanel([&] { ClickControl(HolidayList(), name, control); }, work);
    }

    static void ConfirmHoliday(Panel* panel, const QString& name, QDate start, const QString& days)
    {
        Type(Child<QLineEdit>(panel, "lineHolidayName"), name);
        Child<QDateTimeEdit>(panel, "m_pTimeCalendar")->setDate(start);
        Type(Child<QLineEdit>(panel, "lineEditDay"), days);
        Click(panel, "m_pBtnOK");
    }

    void AddHoliday(const QString& name, QDate start, const QString& days) const
    {
        WithNewHoliday([&](Panel* panel) { ConfirmHoliday(panel, name, start, days); });
    }

private:
    QWidget* Pane() const { return Child(m_page, "wgtTree"); }

    static void ClickControl(QTreeView* view, const QString& name, Cell::Type control)
    {
        ClickRowControl(view, IndexOf(view, name, 1).row(), control);
    }

    static void WithPanel(const std::function<void()>& open, const std::function<void(Panel*)>& work)
    {
        WithDialog<Panel>(open, [&](Panel* panel) {
            work(panel);
            if (!QTest::qWaitFor([&] { return panel->isHidden(); }, 30'000)) {
                Fail("The holiday panel stayed open");
                panel->done(QDialog::Rejected);
            }
        });
    }

    PlanTempletListWidget* m_page;
};
