#pragma once

#include "NamedRecords.h"
#include "records/MessageBus.h"
#include "records/Rules.h"

#include <QWidget>

#include <memory>
#include <set>
#include <vector>

class AcsStandardItemModel;
class EmptyListNote;
class ColumnRoom;
class QStandardItem;

namespace Ui {
class PlanTempletListWidget;
}

/// The "Time Template" page: the list of templates, and beside it the current one, to view or to edit. The client's
/// default templates can be neither edited nor deleted.
///
/// The list holds what the last search found. Limits and unique names are therefore checked against the store.
class PlanTempletListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PlanTempletListWidget(QWidget* parent = nullptr);
    ~PlanTempletListWidget() override;

signals:
    /// A row's Edit button was clicked while a listed template was on show.
    void TimeZoneSpecialDayWidgetShow();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnTableItemBtnClicked();
    void OnBnClickedBtnAdd();
    void OnBnClickedBtnDel();
    void OnClickSeartchBtn(const QString& strKeyword);
    void OnBtnOkClicked();
    void OnBtnCancelClicked();
    void OnEditChanged();
    void OnEditTextChanged();
    /// Rebuilds the table, in which no row is current until SetTimeZoneData() follows.
    void ShowTimeZone();
    void ClearTimeZone();
    /// Makes the row current and shows its template. For a row that does not exist the detail area is emptied.
    void SetTimeZoneData(int iRow, Tolvane::OperatorRight_e emOperatorType = Tolvane::OperatorView);
    void TimeZoneIndexChange(const QModelIndex& index);
    QString GetNewTimeZoneName() const;
    bool IsExistTimeZoneName(const std::string& strName, ulong ulTimeZoneID = NamedRecords::NoId) const;
    void OnDoubleClickedTimeZoneIndex(const QModelIndex& index);
    bool GetTimeGroupByID(VornLogic::AcsPlanTempletInfo_t& stuTimeZone, ulong ulTimeZoneID) const;
    /// For the client, which invokes it by name: sends the template's holiday plan to every device.
    void DownSpecialTimeZoneDirect(VornLogic::AcsPlanTempletInfo_t& stuTimeZone);

private:
    using Template = VornLogic::AcsPlanTempletInfo_t;

    static int OnHostMessage(void* source, const HostBusMessage* message, void* userData);
    static void InitDefaultTimeZoneName(std::set<std::string>& names);
    void InitTimeZoneTable();
    void InitButtonText();
    void ConnectControls();

    bool IsDefault(const Template& timeTemplate) const { return m_setDefaultName.count(timeTemplate.name) != 0; }
    /// False when there is no such row.
    bool GetTemplateOfRow(Template& timeTemplate, int row) const;
    /// -1 when the template is not listed.
    int RowOfTemplate(uint32_t templateId) const;
    void LoadTemplates(const QString& keyword = {});
    QList<QStandardItem*> MakeRow(const Template& timeTemplate) const;
    QWidget* MakeOperationCell();
    void SelectTimeZoneRow(int row);
    /// Null empties the detail area.
    void ShowDetail(const Template* timeTemplate, Tolvane::OperatorRight_e mode);

    /// 0 when the template was stored. Otherwise the operator has been told, and the edit goes on.
    int SaveTimeZone(const Template& timeTemplate, Tolvane::OperatorRight_e mode);
    /// Sends the template to the controllers that hold it, and stores it. After a refusal of the store, `differing`
    /// has the controllers that could not be given the stored template back.
    int StoreEdit(const Template& timeTemplate, std::vector<int64_t>& differing);
    void DeleteOneRow(int row);
    void DeleteCheckedRows();
    /// False when the store refuses. The table keeps the row until it is rebuilt.
    [[nodiscard]] bool DeleteTimeZone(int row);
    /// Deletes the templates of the rows in turn, behind one wait dialog. False when the store kept one.
    [[nodiscard]] bool DeleteTimeZones(const std::vector<int>& rows);

    std::unique_ptr<Ui::PlanTempletListWidget> m_ui;
    AcsStandardItemModel* m_pModel;
    ColumnRoom* m_columnRoom = nullptr; ///< Belongs to the table.
    IHostMessageBus* m_pMessageBus;     ///< May be null.
    uint32_t m_nCurTimeZoneID = 0;      ///< While adding, the id that the new template will get.
    Tolvane::OperatorRight_e m_emOperatorType = Tolvane::OperatorNone;
    std::list<Template> m_lstTimeZone; ///< Row by row, under their display names.
    QString m_listedKeyword;           ///< That of the last query, which the search box may no longer show.
    EmptyListNote* m_listNote = nullptr;
    int m_nCurRow = 0; ///< -1 for none.
    std::set<std::string> m_setDefaultName;
};
