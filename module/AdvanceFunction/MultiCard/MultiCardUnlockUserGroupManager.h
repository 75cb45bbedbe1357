#pragma once

#include "kit/KvDialog.h"
#include "records/Rules.h"

#include <memory>

namespace Ui {
class MultiCardUnlockUserGroupManager;
}

/// The dialog for the user groups that multi-card rules name: their list, and in its place the editor of one group.
/// Groups are only stored. A controller learns of a change when a rule that names the group is next downloaded.
class MultiCardUnlockUserGroupManager : public KvGUI::KvDialog
{
    Q_OBJECT

public:
    explicit MultiCardUnlockUserGroupManager(QWidget* parent);
    ~MultiCardUnlockUserGroupManager() override;

protected slots:
    void OnCloseBtmClicked() override;

private slots:
    void OnBtnAddClicked(const Tolvane::AcsMultiCardOpenDoorUserGroup_t& stuMultiCardUserGroupData,
                         Tolvane::OperatorRight_e emOperator);
    void OnPageReturn();
    void OnConfigBtnOKClicked();

private:
    std::unique_ptr<Ui::MultiCardUnlockUserGroupManager> m_ui;
};
