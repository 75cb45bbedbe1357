#pragma once

#include "common/TimeSections.h"
#include "kit/KvDialog.h"

#include <memory>
#include <vector>

class QCheckBox;
class QTimeEdit;

namespace Ui {
class CTimeTemplateConfigDlg;
}

/// The typed alternative to drawing on a day bar: up to four periods, and the weekdays that are to get them.
/// Weekdays count from 1 for Monday. It lives for one use.
class CTimeTemplateConfigDlg : public KvGUI::KvCustomDialog
{
    Q_OBJECT

public:
    enum Mode { Weekday = 0, SingleDay = 1 };
    static constexpr int NoDay = 0;

    /// The weekday `nDay` always gets the result. With NoDay all weekdays are ticked, and any may be unticked.
    CTimeTemplateConfigDlg(int nDay, QWidget* parent, int nMode);
    ~CTimeTemplateConfigDlg() override;

    /// Ignores more sections than the form has rows.
    void SetTimeScheme(const TimeScheme& scheme);
    /// The periods as OK merged them, and the ticked weekdays. For a single day, `days` is left alone.
    void GetTimeScheme(TimeScheme& scheme, QVector<int>& days) const;

private slots:
    void OnBtnAdd();
    void OnBtnDel();
    void OnBtnOkClicked();
    void OnCheckAllDays();
    void OnUpdateCheckState();

private:
    struct Row
    {
        QWidget* widget;
        QTimeEdit* start;
        QTimeEdit* end;
    };

    void SetUpRows();
    void SetUpDayBoxes(int fixedDay);
    TimeScheme ShownPeriods() const;
    /// Shows one empty row when there are no periods.
    void ShowPeriods(const TimeScheme& periods);
    QVector<int> TickedDays() const;
    void RefuseRow(int row, const QString& reason);

    std::unique_ptr<Ui::CTimeTemplateConfigDlg> m_ui;
    std::vector<Row> m_rows;
    std::vector<QCheckBox*> m_dayBoxes; ///< Monday first; none for a single day.
    TimeScheme m_result;
};
