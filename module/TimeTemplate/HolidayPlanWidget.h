#pragma once

#include "HolidayNames.h"
#include "records/Rules.h"
#include "records/TimeTemplates.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <set>

class AcsStandardItemModel;
class EmptyListNote;
class CHolidayInfoWidget;
class QStandardItem;

namespace Ui {
class HolidayPlanWidget;
}

/// The holiday plan of one template: the sections of a holiday, all stored holidays, and those chosen from them.
///
/// An added or edited holiday is stored at once. A deletion waits for the template's save, because the stored template
/// may use the holiday until then. Modes are values of Tolvane::OperatorRight_e.
class HolidayPlanWidget : public QWidget, public HolidayNames
{
    Q_OBJECT

public:
    explicit HolidayPlanWidget(QWidget* parent = nullptr);
    ~HolidayPlanWidget() override;

    /// Drops the deletions that wait. Without a template nothing is chosen, and the rest of the previous plan stays.
    void SetHolidayScheme(const VornLogic::AcsPlanTempletInfo_t* pTemplate, int nEditMode);
    /// Writes the plan into the template. Once that is stored, call DeleteWaitingHolidays().
    void SaveHolidayScheme(VornLogic::AcsPlanTempletInfo_t& timeTemplate);
    void DeleteWaitingHolidays();

    /// Whether another holiday has the name, listed or not. One that waits for deletion does not count.
    bool IsExistHolidayName(const std::string& name, uint32_t exceptId) const override;
    QWidget* Page() override;

private slots:
    void OnSelectHolidayPlanItemChanged(QStandardItem* item);
    void OnAddHolidayInfo();
    void OnClearHolidayInfo();
    void OnClickSeartchBtn(const QString& strKeyword);
    void OnTableItemBtnClicked();

private:
    using Holidays = std::list<AcsHolidayInfo_t>;

    void SetUpTables();
    void SetEditEnable(bool enable);
    bool IsEditing() const { return m_nEditMode == Tolvane::OperatorAdd || m_nEditMode == Tolvane::OperatorEdit; }

    /// Without those that wait for deletion.
    Holidays StoredHolidays(const QString& keyword = {}) const;
    QString GetNewHolidayName() const;
    bool IsInUse(uint32_t holidayId) const;

    void UpdateTables();
    void UpdateHolidayTable();
    void UpdateSelectHolidayTable();
    /// Says why the list of holidays is empty, if it is.
    void ExplainEmptyList();
    QWidget* MakeOperationCell();

    void ShowHolidayInfoDlg(AcsHolidayInfo_t holiday, int nMode);
    void SaveHolidayInfo(const AcsHolidayInfo_t& holiday, int nMode);
    void RequestDeletion(const AcsHolidayInfo_t& holiday);

    std::unique_ptr<Ui::HolidayPlanWidget> m_ui;
    AcsStandardItemModel* m_pAllModel;
    AcsStandardItemModel* m_pSelectModel;
    AcsHolidayPlan_t m_stuHolidayPlan;
    uint32_t m_nTemplateId = 0;
    Holidays m_lstAllHoliday;    ///< What the last search found, row by row.
    QString m_listedKeyword;     ///< That of the last search, which the box may no longer show.
    Holidays m_lstSelectHoliday; ///< In the order chosen.
    std::set<uint32_t> m_setDeleteHoliday;
    int m_nEditMode = Tolvane::OperatorView;
    EmptyListNote* m_listNote;
    QPointer<CHolidayInfoWidget> m_pHolidayInfoDlg; ///< Ours, but an ancestor's child, which may delete it first.
};
