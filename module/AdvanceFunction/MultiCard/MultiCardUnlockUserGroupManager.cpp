#include "MultiCardUnlockUserGroupManager.h"
#include "ui_MultiCardUnlockUserGroupManager.h"

#include "common/Styling.h"

MultiCardUnlockUserGroupManager::MultiCardUnlockUserGroupManager(QWidget* parent)
    : KvDialog(parent)
    , m_ui(std::make_unique<Ui::MultiCardUnlockUserGroupManager>())
{
    ApplyStyleSheet(this, "MultiCardUnlockUserGroupManager.css", SkinFolder::MultiCard);
    m_ui->setupUi(GetCentralWidget());
    setObjectName("MultiCardUnlockUserGroupManager");
    SetTitle(tr("User Group Manager"));
    setFixedSize(700, 540);

    using Self = MultiCardUnlockUserGroupManager;
    using List = MultiCardUnlockUserGroupListWidget;
    using Editor = MultiCardUnlockUserGroupConfigWidget;
    connect(m_ui->m_pListWidget, &List::SignalShowAddMultiCardUserGroup, this, &Self::OnBtnAddClicked);
    connect(m_ui->m_pConfigWidget, &Editor::SignalPageReturn, this, &Self::OnPageReturn);
    connect(m_ui->m_pConfigWidget, &Editor::SignalBtnOKClicked, this, &Self::OnConfigBtnOKClicked);
}

MultiCardUnlockUserGroupManager::~MultiCardUnlockUserGroupManager() = default;

void MultiCardUnlockUserGroupManager::OnBtnAddClicked(
    const Tolvane::AcsMultiCardOpenDoorUserGroup_t& stuMultiCardUserGroupData, Tolvane::OperatorRight_e emOperator)
{
    m_ui->m_pConfigWidget->SetUserGroup(&stuMultiCardUserGroupData, emOperator);
    m_ui->wgtUserGroupPage->setCurrentWidget(m_ui->pageConfigWidget);
}

void MultiCardUnlockUserGroupManager::OnPageReturn()
{
    m_ui->m_pListWidget->ReloadGroups();
    m_ui->wgtUserGroupPage->setCurrentWidget(m_ui->pageListWidget);
}

void MultiCardUnlockUserGroupManager::OnConfigBtnOKClicked()
{
    OnPageReturn();
}

void MultiCardUnlockUserGroupManager::OnCloseBtmClicked()
{
    OnPageReturn();
    hide();
}
