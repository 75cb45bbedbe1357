#pragma once

#include "AdvanceFunction/DoorRulePage.h"
#include "MultiCardSaving.h"
#include "MultiCardUnlockCards.h"
#include "MultiCardUnlockListView.h"

#include <QFuture>

/// The "Multi Card Unlock" tab. Every change goes to the controller first, and is stored only when that has taken it.
class MultiCardUnlockListWidget final
    : public DoorRulePage<MultiCardUnlockListWidget, MultiCardUnlockListView, MultiCardUnlockCardView>,
      public MultiCardSaving
{
    Q_OBJECT

public:
    explicit MultiCardUnlockListWidget(QWidget* parent = nullptr);
    ~MultiCardUnlockListWidget() override;

    int SaveMultiCard(const AcsMultiCard_t& rule, int mode) override;
    /// False when there is no such rule, or when it stays and the operator has been told. The page is not reloaded.
    bool DeleteMultiCardByID(const QString& key, bool download);

    /// The OperatorRight_e of the change that was begun last; OperatorView once it is stored.
    int GetEditMode() const { return m_editMode; }
    void ResetEditMode() override;

public slots:
    /// Fills the rule's names. Answers 0 when it has no controller, otherwise 1.
    int GeMultiCardExtraInfo(Tolvane::AcsMultiCard_t* stuInfo);

private slots:
    void OnBnClickedBtnAdd() override;
    void OnBnClickedBtnDel() override;
    void OnBnClickedBtnHelp() override;
    void OnBnClickedBtnUserGroup();
    void OnDeleteMultiCardUnlock(const Tolvane::AcsMultiCard_t& personInfo);
    void OnModifyMultiCardUnlock(const Tolvane::AcsMultiCard_t& info);
    void OnEnableMultiCardUnlock(const Tolvane::AcsMultiCard_t& info);
    void OnDelDevice(int64_t iUniqueID) override;
    void OnDeviceNameChange() { RefreshCurrentPage(); }
    void OnDeletePersonInfoInDB(const std::vector<ulong>& vecPersonID);

private:
    void AddUserGroupButton();
    void RunEditor(const AcsMultiCard_t& rule, int mode);

    // These touch no widget: they run on the save task's thread, and hand the change to the engine.
    bool AddMultiCardTask(const AcsMultiCard_t& rule);
    bool EditMultiCardTask(const AcsMultiCard_t& rule);
    bool Download(const AcsMultiCard_t& rule) override;

    int m_editMode = Tolvane::OperatorNone;
    /// Deleted persons leaving the rules at the controllers, each on a worker.
    std::vector<QFuture<void>> m_removals;
    std::vector<int64_t> m_differing; ///< Written by the save task.
};
