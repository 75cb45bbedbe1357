#pragma once

#include "AdvanceFunction/DoorRulePage.h"
#include "FirstCardUnlockCards.h"
#include "FirstCardUnlockListView.h"

/// The "First Card Unlock" tab. It switches and deletes rules; the editor saves them.
class FirstEnterListWidget final
    : public DoorRulePage<FirstEnterListWidget, FirstCardUnlockListView, FirstCardUnlockCardView>
{
    Q_OBJECT

public:
    explicit FirstEnterListWidget(QWidget* parent = nullptr);
    ~FirstEnterListWidget() override;

public slots:
    /// False when the rule stays, and the operator has been told. The page is not reloaded.
    bool DeleteItemByIndex(ulong ulFirstEnterID, bool bDataDown);

private slots:
    void OnBnClickedBtnAdd() override;
    void OnBnClickedBtnDel() override;
    void OnBnClickedBtnHelp() override;
    void OnDeleteFirstEnter(const Tolvane::AcsFirstEnterCard_t& personInfo);
    void OnModifyAntiPassBack(const Tolvane::AcsFirstEnterCard_t& info);
    void OnEnableAntiPassBack(const Tolvane::AcsFirstEnterCard_t& info);
    void OnDelDevice(int64_t iUniqueID) override;
    // A renamed template or controller shows its new name at the next load.
    void OnTimeZoneChange() {}
    void OnDeviceNameChange() {}

private:
    void RunEditor(const AcsFirstEnterCard_t& rule, int mode);
    bool Download(const AcsFirstEnterCard_t& rule) override;
};
