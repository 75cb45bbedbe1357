/*
 * Runs the page of first-card rules: it answers the buttons and the signals of its views, opens
 * the modal editor to add or change a rule, and deletes rules singly, several at once or together
 * with their controller. Each of these deletes ends in DeleteFirstCardRule; they differ in whether
 * a ControllerRollback goes with it. Owed undos are settled before the editor opens.
 * DeleteItemByIndex leaves the page as it is, so its callers reload it.
 */
#include "FirstEnterListWidget.h"

#include "FirstEnterEditWidget.h"
#include "changes/FirstCardRules.h"
#include "changes/Lookups.h"

using Services::Rules;
using Tolvane::RightManagerAnalyse;

FirstEnterListWidget::FirstEnterListWidget(QWidget* parent)
    : DoorRulePage(parent)
{
    GetTablePage()->setObjectName("m_pFirstCardListView");
    GetCardPage()->setObjectName("m_pFirstCardCardView");

    using Page = FirstEnterListWidget;
    ConnectViews(&Page::OnDeleteFirstEnter, &Page::OnModifyAntiPassBack, &Page::OnEnableAntiPassBack);
    connect(&Rules(), &RightManagerAnalyse::SignalTimeZoneChange, this, &Page::OnTimeZoneChange);
    connect(&Rules(), &RightManagerAnalyse::SignalDeviceNameChange, this, &Page::OnDeviceNameChange);

    OnBtnListClicked();
    // The device service is handed this page itself, so the destructor has to take the
    // registration back.
    Services::Devices().AddObserver(this);
}

FirstEnterListWidget::~FirstEnterListWidget()
{
    Rules().UnInitFirstEnter();
    Services::Devices().RemoveObserver(this);
}

void FirstEnterListWidget::OnBnClickedBtnHelp()
{
    ShowHelp(tr("First Card Unlock"), tr("First Card Unlock Explanation"));
}

void FirstEnterListWidget::OnBnClickedBtnAdd()
{
    // A rule that the store still owes the undo of an add holds its door and its key.
    SettleOwedUndos(this);
    AcsFirstEnterCard_t rule;
    rule.id = Rules().GetTableKeyValue(Tolvane::FirstEnterTable);
    RunEditor(rule, Tolvane::OperatorAdd);
}

void FirstEnterListWidget::OnModifyAntiPassBack(const AcsFirstEnterCard_t& info)
{
    // Settling can change the store, so the rule is read by its id only afterwards and the copy in
    // info is not edited. If the rule is gone, no editor opens.
    SettleOwedUndos(this);
    if (const auto rule = FindStoredRule<Rule>(info.id))
        RunEditor(*rule, Tolvane::OperatorEdit);
}

void FirstEnterListWidget::RunEditor(const AcsFirstEnterCard_t& rule, int mode)
{
    FirstEnterEditWidget editor(this);
    editor.SetFirstEnter(&rule, mode);
    // Blocks until the editor closes, so the caller's rule outlives the pointer given to it. The
    // result is not read: the page reloads after a cancel too.
    editor.exec();
    RefreshCurrentPage();
}

void FirstEnterListWidget::OnEnableAntiPassBack(const AcsFirstEnterCard_t& info)
{
    // The text belongs to the translation context of FirstEnterEditWidget; a plain tr() would look
    // it up under this class.
    SwitchRule(info, &RightManagerAnalyse::EditFirstEnter, FirstEnterEditWidget::tr("FirstEnter save failure!"));
}

bool FirstEnterListWidget::Download(const AcsFirstEnterCard_t& rule)
{
    return DownloadFirstCard(rule);
}

void FirstEnterListWidget::OnDeleteFirstEnter(const AcsFirstEnterCard_t& personInfo)
{
    const uint32_t ruleId = personInfo.id;
    if (!ConfirmChange(tr("Are you sure to delete this FirstEnter?")))
        return;
    if (DeleteItemByIndex(ruleId, true))
        ShowChangeAccepted();
    RefreshCurrentPage();
}

void FirstEnterListWidget::OnBnClickedBtnDel()
{
    const std::vector<uint32_t> ruleIds = ConfirmCheckedRules(
        tr("Be true select one FirstEnter"), QObject::tr("Are you sure to delete the selected FirstEnter?"));
    if (ruleIds.empty())
        return;
    DeleteSeveral(
        ruleIds, [](uint32_t ruleId, ControllerRollback& rollback) { return DeleteFirstCardRule(ruleId, &rollback); },
        tr("Failed to Delete"));
}

void FirstEnterListWidget::OnDelDevice(int64_t iUniqueID)
{
    // The ids are collected first, so deleting does not disturb the list being walked. The page
    // reloads once at the end, and not at all for a controller without rules.
    std::vector<uint32_t> ruleIds;
    Rules().GetFirstEnterByDeviceID(iUniqueID, ruleIds);
    for (const uint32_t ruleId : ruleIds)
        DeleteItemByIndex(ruleId, false);
    if (!ruleIds.empty())
        RefreshCurrentPage();
}

bool FirstEnterListWidget::DeleteItemByIndex(ulong ulFirstEnterID, bool bDataDown)
{
    ChangeResult outcome;
    if (bDataDown) {
        // Read before the delete, because the waiting text names the door and controller of a rule
        // that is gone afterwards. An unknown id only empties the text; the delete is still tried.
        const auto stored = FindStoredRule<Rule>(uint32_t(ulFirstEnterID));
        outcome = RunChange(
            this, [&](ControllerRollback& rollback) { return DeleteFirstCardRule(ulFirstEnterID, &rollback); },
            stored ? tr("Deleting the first-card rule of the door %1 on %2...")
                         .arg(ChannelName(stored->doorId), DeviceName(stored->deviceId))
                   : QString());
    } else {
        // Nothing waits for a controller.
        outcome.done = DeleteFirstCardRule(ulFirstEnterID, nullptr);
    }
    if (!outcome.done)
        ShowChangeFailure(this, tr("Failed to Delete"), outcome.differing);
    return outcome.done;
}
