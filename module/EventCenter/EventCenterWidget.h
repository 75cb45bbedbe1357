#pragma once

#include "EventSearch.h"
#include "EventVocabulary.h"
#include "RecordExtraction.h"

#include <QDateTime>
#include <QWidget>

#include <memory>

class ColumnRoom;
class EmptyListNote;
class EventDetailsDlg;
class QListSortFilterProxyModel;
class QStandardItemModel;
struct ExportJob;

namespace Ui {
class EventCenterWidget;
}

namespace VornModel {
class GroupTreeModel;
}

/// The page on which the operator looks up what happened at the doors. There is no live feed: the table, its pages
/// and the export all show what the last Search asked for, whatever has been typed into the filters since.
class EventCenterWidget : public QWidget, public VornLogic::IVornLogicObserver, public EventVocabulary
{
    Q_OBJECT

public:
    explicit EventCenterWidget(QWidget* parent = nullptr);
    ~EventCenterWidget() override;

    /// For each time that the page comes to the front: the departments may have changed meanwhile.
    void ResetDepartmentFilter();
    /// Fills a new condition from the filters as they are now.
    void BuildQueryCondition(EventLogQueryCond_t& condition) const;

    int Notify(const LogicNotifyInfo* info) override;
    int NotifyEvent(const LogicNotifyInfo* info) override;

signals:
    void SignalWaitRateValue(int value);
    void sgnTextNotify(const QString& info);
    void sgnFileNotify(const QString& info, const QString& strFilePath);

private slots:
    void OnSelAlarmCboItem(int index);
    void OnClickDepTreeItem(ulong uDepID);
    void OnClickQuery();
    void OnSearchPageFound();
    void OnSearchEnded(bool wasRead);
    void OnPageTurned(int page, bool wasRead);
    void OnPage(int nPage);
    void OnPerPage();
    void OnTableItemBtnClicked();
    void OnTableViewSelect(const QModelIndex& index);
    void OnClickDrawRerord();
    void OnNotification(const QString& strContext);
    void OnClickExport();
    void OnTextNotify(const QString& info);
    void OnFileNotify(const QString& info, const QString& strFilePath);

private:
    void InitSignals();
    void InitTable();
    void InitFilters();
    void InitDateRange();

    /// What the filters show, so that a page turn can show those that its table was searched with.
    struct Filters
    {
        int category = 0;
        int event = 0;
        QDateTime start;
        QDateTime end;
        QString card;
        QString name;
        uint32_t department = 0;
        QList<QPair<int, qlonglong>> sources; ///< Type and id of each checked node.
    };
    Filters ShownFilters() const;
    void ShowFilters(const Filters& filters);

    bool CheckDateRange();
    void SetSearching(bool searching);
    void ShowCounting(bool counting);
    void ShowPage(int page, bool wasRead);
    void ShowRows();
    void ShowCount(int page, bool wasRead);
    void ClearTable();
    void AddLogInfoToList(const EventLogInfo_t& event);
    void AddDetailButton(int row);

    void WaitDrawFinished(const QString& doing);
    QString AskForExportPath();
    /// Runs on a worker thread.
    void ExportEvents(const ExportJob& job);
    /// Of an export that wrote more than one file, which files these are.
    static QString WrittenFiles(const QStringList& paths);

    std::unique_ptr<Ui::EventCenterWidget> m_ui;
    VornModel::GroupTreeModel* m_pTreeModel;
    QStandardItemModel* m_pModel;
    QListSortFilterProxyModel* m_pProxyModel;
    ColumnRoom* m_columnRoom = nullptr;
    EmptyListNote* m_emptyNote = nullptr;
    EmptyListNote* m_tableNote = nullptr; ///< Under the rows: what they do not show yet.
    EventDetailsDlg* m_pDetailsDlg = nullptr;
    bool m_bDetailsBusy = false;
    uint32_t m_uDepID = 0; ///< 0 for any department.
    Filters m_searched;
    EventSearch m_search;
    RecordExtraction m_extraction;
};
