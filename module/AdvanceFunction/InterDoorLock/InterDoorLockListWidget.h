#pragma once

#include "AdvanceFunction/RuleListPage.h"
#include "InterDoorLockCards.h"
#include "InterDoorLockListView.h"
#include "InterDoorLockSaving.h"
#include "changes/ControllerReplies.h"
#include "changes/InterDoorLockWriter.h"

/// The "Inter-door Lock" tab. Every change goes to the controller first, and is stored only when that has taken it.
class InterDoorLockListWidget final
    : public RuleListPage<InterDoorLockListWidget, InterDoorLockListView, InterDoorLockCardView>,
      public InterDoorLockSaving
{
    Q_OBJECT

public:
    static constexpr int NotDownloaded = InterDoorLockWriter::NotDownloaded;

    explicit InterDoorLockListWidget(QWidget* parent = nullptr);
    ~InterDoorLockListWidget() override;

    /// Downloads and stores the rule, and touches no widget. Answers 0, NotDownloaded or the store's refusal.
    /// An AB lock that the rule replaces is switched off once the rule is in force, and gives its template place back.
    int SaveMultiDoorLock(const AcsMultiDoorLock_t* rule, int mode, bool& storeRefused) override;
    std::vector<int64_t> TakeDifferingControllers() override;
    QWidget* Page() override { return this; }

    int Notify(const LogicNotifyInfo* info) override;

    /// Takes the rule out of the store, and first off its controller when `download` is set; a failure is told, and
    /// with a download the controller is given back what the store holds. True when the rule is gone. The page is not
    /// reloaded.
    bool DeleteMultiDoorLock(uint32_t ruleId, bool download);
    /// Each sends AB locks to their controllers behind the wait dialog, names the controllers that refuse them, and
    /// stores nothing. True when every controller took its lock.
    bool SendAbLock(const AcsMultiDoorLock_t& rule);
    bool SendAbLocks(const std::vector<AcsMultiDoorLock_t>& rules);
    static void FillAbLockCfg(const AcsMultiDoorLock_t& rule, AcsAbLockCfg_t& config);

signals:
    void SignalSetAbLock(int64_t iUniqueID, int iLockIndex, bool bOK);

private slots:
    void OnBnClickedBtnAdd() override;
    void OnBnClickedBtnDel() override;
    void OnBnClickedBtnHelp() override;
    void OnDeleteAntiPassBack(const Tolvane::AcsMultiDoorLock_t& info);
    void OnModifyAntiPassBack(const Tolvane::AcsMultiDoorLock_t& info);
    void OnEnableAntiPassBack(const Tolvane::AcsMultiDoorLock_t& info);
    void OnDeviceNameChange() { RefreshCurrentPage(); }
    void OnDelDevice(int64_t iUniqueID) override;
    void OnSetAbLock(int64_t iUniqueID, int iLockIndex, bool bOK);

    // Part of the page's interface, but it has no such buttons.
    void OnBnClickedBtnImport() {}
    void OnBnClickedBtnExport() {}

private:
    using Rules = std::vector<AcsMultiDoorLock_t>;

    void RunEditor(const AcsMultiDoorLock_t& rule, int mode);
    /// Those that a change met on the worker, in the order met.
    void ShowNotices();

    ControllerReplies m_replies;
    InterDoorLockWriter m_writer{m_replies};
    std::vector<int64_t> m_differing; ///< Written by the save task.
};
