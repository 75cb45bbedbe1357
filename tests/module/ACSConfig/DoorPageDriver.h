/*
 * Finds widgets under the page by object name and works them with simulated input, so that tests
 * deal in field names and visible text. Widgets are looked up anew on each call and none is kept.
 * Loads and saves end some time after the click that starts them; Open and Save therefore wait for
 * the overlay to go, while ClickNode and Click leave the waiting to the caller.
 */
#pragma once

#include "ACSConfig/ACSConfigWidget.h"
#include "ACSConfig/AcsDoorSectionMethodSet.h"
#include "kit/WaitingWidget.h"
#include "models/GroupTreeCtrl.h"
#include "support/Gestures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>

/// Works the "Access Config" page as an operator would. Fields go by their object names.
class DoorPageDriver
{
public:
    // The page may be null at first, as in DoorBench, which puts a working driver in place once it
    // has built the page.
    explicit DoorPageDriver(ACSConfigWidget* page)
        : m_page(page)
    {
    }

    QTreeView* Tree() const { return Child<VornComponent::GroupTreeCtrl>(m_page)->GetView(); }
    void ClickNode(const QString& name, Qt::MouseButton button = Qt::LeftButton) const
    {
        ::Click(Tree(), IndexOf(Tree(), name), button);
    }
    /// Returns once the controller has answered, or has been given up.
    void Open(const QString& door) const
    {
        ClickNode(door);
        Wait();
    }

    void Click(const QString& field) const { ::Click(m_page, field); }
    void Type(const QString& field, const QString& text) const { ::Type(Child<QLineEdit>(m_page, field), text); }
    void Choose(const QString& list, const QString& text) const { ::Choose(Child<QComboBox>(m_page, list), text); }
    void SetChecked(const QString& button, bool checked) const
    {
        // A click toggles, so it is sent only when the state differs; otherwise it would undo what
        // is wanted.
        if (IsChecked(button) != checked)
            Click(button);
    }
    /// Returns once the write, and the read that follows it, have ended one way or the other.
    void Save() const
    {
        Click("btnSave");
        Wait();
    }

    bool IsWaiting() const { return Child<WaitingWidget>(m_page)->isVisible(); }
    void Wait() const
    {
        // Events are handled while waiting, which lets the reply arrive. With no overlay up, this
        // returns at once.
        if (!QTest::qWaitFor([this] { return !IsWaiting(); }, 30'000))
            Fail("The overlay is stuck");
    }

    bool IsFormShown() const { return IsShown("wgtContent") && IsShown("btnSave"); }
    // A widget is visible only if its parents are too, so a field inside a hidden group counts as
    // not shown.
    bool IsShown(const QString& field) const { return Child(m_page, field)->isVisible(); }
    bool IsEnabled(const QString& field) const { return Child(m_page, field)->isEnabled(); }
    bool IsChecked(const QString& button) const { return Child<QAbstractButton>(m_page, button)->isChecked(); }
    QString Text(const QString& field) const
    {
        const QWidget* widget = Child(m_page, field);
        // Combo boxes keep their text under another property name. For a spin box this gives the
        // number as displayed.
        return widget->property(widget->inherits("QComboBox") ? "currentText" : "text").toString();
    }

    AcsDoorSectionMethodSet* PeriodDialog() const { return Child<AcsDoorSectionMethodSet>(m_page); }
    QTabWidget* Week() const { return Child<QTabWidget>(PeriodDialog(), "tabWeek"); }
    /// Switches a period of the day on show on; rows count from 1.
    void SetPeriod(int row, QTime begin, QTime end, const QString& method) const
    {
        // Row names are looked up within the current tab only, so select the day first if another
        // one is meant.
        const QWidget* day = Week()->currentWidget();
        const QString number = QString::number(row);
        if (auto* enable = Child<QCheckBox>(day, "chkEnable_" + number); !enable->isChecked())
            ::Click(enable);
        Child<QTimeEdit>(day, "tmBegin_" + number)->setTime(begin);
        Child<QTimeEdit>(day, "tmEnd_" + number)->setTime(end);
        ::Choose(Child<QComboBox>(day, "cmbDoorOpenStyle_" + number), method);
    }
    void ConfirmPeriods() const { ::Click(PeriodDialog()->GetButton(KvGUI::KvCustomDialog::Ok)); }

private:
    // Not owned; the page has to outlive the calls made through this driver.
    ACSConfigWidget* m_page;
};
