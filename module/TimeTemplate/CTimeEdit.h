#pragma once

#include "common/TimeSections.h"

#include <QWidget>

#include <array>
#include <memory>

class CDayEdit;
class CDayItem;
class QPushButton;

namespace Ui {
class CTimeEdit;
}

/// The week of a template as seven day bars, Monday first. One drag reaches every row that the pointer passes, and
/// with any linked day all the linked days.
class CTimeEdit : public QWidget
{
    Q_OBJECT

public:
    explicit CTimeEdit(QWidget* parent = nullptr, bool bEdit = false);
    ~CTimeEdit() override;

    /// The mode is a Tolvane::OperatorRight_e. A weekday without a record shows as the whole day.
    void SetWeekScheme(const VornLogic::AcsPlanTempletInfo_t& timeTemplate, int nEditMode);
    /// Replaces the template's week by seven records, each at the position of its day index.
    void GetWeekScheme(VornLogic::AcsPlanTempletInfo_t& timeTemplate) const;
    /// Also unlinks all days.
    void SetEditEnable(bool enable);
    void UpdateDayItemPos();

    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnEditStart(QPoint point, bool bEraseMode);
    void OnEditing(QPoint point);
    void OnEditEnding();
    void OnEditTimeScheme(const TimeScheme& vecTimeScheme, const QVector<int>& vecDays);
    void OnBtnLinkAll();
    void OnBtnLinkSource();
    void OnBtnSetting();

private:
    struct Row
    {
        int weekday; ///< 1 Monday to 7 Sunday.
        CDayEdit* bar;
        QPushButton* link;
        QPushButton* setting;

        uint32_t DayIndex() const { return weekday % AcsDayTimeSection_t::DaysPerWeek; }
    };

    Row SetUpRow(int weekday);
    /// The row whose bar or button sent the signal being handled.
    const Row& SenderRow() const;

    std::unique_ptr<Ui::CTimeEdit> m_ui;
    CDayItem* m_ruler = nullptr;
    std::array<Row, AcsDayTimeSection_t::DaysPerWeek> m_rows{};
};
