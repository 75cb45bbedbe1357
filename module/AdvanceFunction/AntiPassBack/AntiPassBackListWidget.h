#pragma once

#include "AdvanceFunction/RuleListPage.h"
#include "AntiPassBackInForce.h"
#include "AntiPassBackSaving.h"
#include "AntiPassbackCards.h"
#include "AntiPassbackListView.h"
#include "changes/ControllerReplies.h"

class AntiPassBackEditWidget;

/// The "AntiPassBack" tab. Every change goes to the controller first, and is stored only when that has taken it.
class AntiPassBackListWidget final
    : public RuleListPage<AntiPassBackListWidget, AntiPassbackListView, AntiPassbackCardView>,
      public AntiPassBackSaving
{
    Q_OBJECT
    Q_PROPERTY(QColor clrDivide MEMBER(Colors().divide))
    Q_PROPERTY(QColor clrBorderSelect MEMBER(Colors().borderSelect))
    Q_PROPERTY(QColor clrBorderHover MEMBER(Colors().borderHover))
    Q_PROPERTY(QColor clrText MEMBER(Colors().text))
    Q_PROPERTY(QColor clrBorderNormal MEMBER(Colors().borderNormal))
    Q_PROPERTY(QColor clrTitleText MEMBER(Colors().titleText))
    Q_PROPERTY(QColor clrBackgroundTop MEMBER(Colors().backgroundTop))
    Q_PROPERTY(QColor clrBackgroundBtm MEMBER(Colors().backgroundBottom))

public:
    explicit AntiPassBackListWidget(QWidget* parent = nullptr);
    ~AntiPassBackListWidget() override;

    Outcome SaveAntiPassBack(AcsAntiPassBack_t* rule, int operation) override;
    void FinishSave(int64_t deviceId, Outcome outcome) override;

    int Notify(const LogicNotifyInfo* info) override;

signals:
    void signalsGetOpenDoorRoute(const Tolvane::AcsAntiPassBack_t& rule);
    void signalsSetOpenDoorRoute(const Tolvane::AcsAntiPassBack_t& rule);
    void signalsGetEnable(int64_t iUniqueID, int iDoorIndex, bool bEnable);
    void signalsSetEnable(int64_t iUniqueID, int iDoorIndex, bool bEnable);
    void signalsSetAntiPass(bool bOK, int64_t iUniqueID);

private slots:
    void OnBnClickedBtnAdd() override { OpenAddDialog(); }
    void OnBnClickedBtnDel() override;
    void OnBnClickedBtnHelp() override;
    /// Stays on the current page.
    void OnClickSeartchBtn(QString& strKeyword) override;
    void OnDelDevice(int64_t iUniqueID) override;
    void OnDeviceNameChange(int64_t iUniqueID, const QString& strName);
    void OnSlotSetAntiPass(bool bOK, int64_t iUniqueID);
    void OnPage(int nPage) { OnChangePage(nPage); }

    void OnClickListEditBtn(const Tolvane::AcsAntiPassBack_t& info) { OpenEditDialog(info.nID); }
    void OnModifyAntiPassBack(const Tolvane::AcsAntiPassBack_t& info) { OpenEditDialog(info.nID); }
    void OnEnableAntiPassBack(const Tolvane::AcsAntiPassBack_t& info);
    /// A row's Delete asks first; a card's does not.
    void OnClickListDeleteBtn(const Tolvane::AcsAntiPassBack_t& info);
    void OnDeleteAntiPassBack(const Tolvane::AcsAntiPassBack_t& info);

    // Part of the page's interface, but with nothing to do: the page shows the stored routes and has no current row.
    void OnSlotGetOpenDoorRoute(const Tolvane::AcsAntiPassBack_t& /*rule*/) {}
    void OnSlotSetOpenDoorRoute(const Tolvane::AcsAntiPassBack_t& /*rule*/) {}
    void OnTableViewSelect(const QModelIndex& /*index*/) {}

private:
    QPageComponent* Pager() const override;
    void UpdatePageSizes() override;
    CardColors& Colors() { return GetCardPage()->Colors(); }

    void OpenAddDialog();
    void OpenEditDialog(uint32_t ruleId);
    void RunEditor(const AcsAntiPassBack_t* rule, int operation);
    bool EnableAntiPassBack(int64_t deviceId, uint32_t ruleId, bool on);
    bool DeleteAntiPassBack(int64_t deviceId, uint32_t ruleId);
    void ShowFailure(int64_t deviceId, Outcome outcome, const QString& offline, const QString& failure);
    /// The rule of this controller stayed; `differing` as ShowChangeFailure() takes it.
    void ShowDeleteFailure(int64_t deviceId, bool offline, const std::vector<int64_t>& differing);

    ControllerReplies m_replies;
    AntiPassBackWriter m_writer{m_replies};
    AntiPassBackEditWidget* m_editor = nullptr; ///< Made when it is first needed, and kept.
    RulesInForce m_inForceBeforeSave;           ///< Noted by the save task.
};
