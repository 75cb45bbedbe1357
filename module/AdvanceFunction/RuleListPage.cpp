#include "RuleListPage.h"
#include "ui_RuleListPage.h"

#include "changes/GroupDownload.h"
#include "common/EmptyListNote.h"
#include "common/HelpWidget.h"

namespace {

constexpr int CardsPerPage = 20;

} // namespace

RuleListPageBase::RuleListPageBase(const QMetaObject& kind, const char* skinFolder, QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::RuleListPage>())
{
    ApplyClassStyleSheet(this, kind, skinFolder, "RuleListPage.css");
    setObjectName(kind.className());
    m_ui->setupUi(this);
    m_ui->m_btnAdd->setText(QObject::tr("Add"));
    m_ui->m_btnDel->setText(QObject::tr("Delete"));
    // They show only an icon.
    m_ui->m_btnHelp->setToolTip(tr("What the rules of this tab do"));
    m_ui->m_btnCard->setToolTip(tr("Show the rules as cards"));
    m_ui->m_btnList->setToolTip(tr("Show the rules as a table"));

    connect(m_ui->m_btnAdd, &QPushButton::clicked, this, &RuleListPageBase::OnBnClickedBtnAdd);
    connect(m_ui->m_btnDel, &QPushButton::clicked, this, &RuleListPageBase::OnBnClickedBtnDel);
    connect(m_ui->m_btnHelp, &QPushButton::clicked, this, &RuleListPageBase::OnBnClickedBtnHelp);
    connect(m_ui->m_btnCard, &QToolButton::clicked, this, &RuleListPageBase::OnBtnCardClicked);
    connect(m_ui->m_btnList, &QToolButton::clicked, this, &RuleListPageBase::OnBtnListClicked);
    connect(m_ui->m_pSearchEdit, &KvGUI::KvSearchEdit::SignalSearchBtnClicked, this,
            &RuleListPageBase::OnClickSeartchBtn);
    connect(m_ui->m_wgtPageCom, &QPageComponent::SignalOnPage, this, &RuleListPageBase::OnChangePage);
    connect(m_ui->m_wgtPageCom, &QPageComponent::SignalOnPerPage, this, &RuleListPageBase::OnPerPage);
    connect(this, &RuleListPageBase::SignalDelDevice, this, &RuleListPageBase::OnDelDevice);
}

RuleListPageBase::~RuleListPageBase() = default;

int RuleListPageBase::Notify(const LogicNotifyInfo* info)
{
    if (!info || info->result != 0)
        return 0;

    if (info->code == Notification::DeviceDeleted) {
        emit SignalDelDevice(info->id);
    } else if (info->code == Notification::ChannelRenamed) {
        const auto* name = std::get_if<std::string>(&info->payload);
        emit SignalModifyChannel(info->id, name ? QString::fromStdString(*name) : QString());
    }
    return 0;
}

void RuleListPageBase::AddViews(QWidget* tablePage, QAbstractScrollArea* tableList, QWidget* cardPage,
                                QAbstractScrollArea* cardList)
{
    m_tableNote = EmptyListNote::Over(tableList);
    m_cardNote = EmptyListNote::Over(cardList);
    tablePage->setObjectName("m_pListView");
    cardPage->setObjectName("m_pCardView");
    m_ui->pageList->layout()->addWidget(tablePage);
    m_ui->pageCard->layout()->addWidget(cardPage);
}

void RuleListPageBase::AddTitleButton(QWidget* button)
{
    m_ui->horizontalLayout->insertWidget(m_ui->horizontalLayout->indexOf(m_ui->m_btnDel) + 1, button);
}

void RuleListPageBase::HideSearch()
{
    m_ui->m_pSearchEdit->hide();
}

bool RuleListPageBase::IsTableMode() const
{
    return m_ui->stackedWidget->currentWidget() == m_ui->pageList;
}

QPageComponent* RuleListPageBase::Pager() const
{
    return m_ui->m_wgtPageCom;
}

void RuleListPageBase::UpdatePageSizes()
{
    if (IsTableMode())
        m_ui->m_wgtPageCom->SetNumPerPage({20, 50, 100}, false);
    else
        m_ui->m_wgtPageCom->SetNumPerPage({CardsPerPage}, true);
}

void RuleListPageBase::ShowHelp(const QString& title, const QString& explanation)
{
    HelpWidget help(this);
    help.SetTitle(title);
    help.SetText(explanation + "\n\n"
                 + KindText(*metaObject(), QT_TRANSLATE_NOOP("RulePages", "Refer to Access Manual")));
    help.exec();
}

bool RuleListPageBase::ConfirmChange(const QString& question, int deletedRules)
{
    if (IsGroupDownloadRunning())
        return false;
    const bool confirmed = deletedRules > 0 ? ConfirmDeleting(this, question, deletedRules) : Confirm(this, question);
    // A download can begin while the question is open.
    return confirmed && !IsGroupDownloadRunning();
}

void RuleListPageBase::OnClickSeartchBtn(QString& strKeyword)
{
    SetKeyword(strKeyword);
    OnChangePage(1);
}

void RuleListPageBase::OnBtnCardClicked()
{
    ShowView(m_ui->pageCard);
}

void RuleListPageBase::OnBtnListClicked()
{
    ShowView(m_ui->pageList);
}

void RuleListPageBase::ShowView(QWidget* view)
{
    m_ui->stackedWidget->setCurrentWidget(view);
    m_ui->m_btnList->setChecked(IsTableMode());
    m_ui->m_btnCard->setChecked(!IsTableMode());
    UpdatePageSizes();
    OnChangePage(1);
}

void RuleListPageBase::OnChangePage(int iPage)
{
    m_currentPage = iPage;
    LoadPage(iPage);
    // A delete can empty the last page, and a search can match fewer pages than there were.
    if (const int last = std::max(1, Pager()->GetTotalPage()); m_currentPage > last) {
        m_currentPage = last;
        LoadPage(last);
    }
    Pager()->SetCurPage(m_currentPage);
    ExplainEmptyList();
}

void RuleListPageBase::ExplainEmptyList()
{
    QString why;
    if (Pager()->GetCount() == 0 && Keyword().isEmpty())
        why = KindText(*metaObject(), QT_TRANSLATE_NOOP("RulePages", "No rules yet. Add makes the first."));
    else if (Pager()->GetCount() == 0)
        why = KindText(*metaObject(), QT_TRANSLATE_NOOP("RulePages", "No rule matches \"%1\".")).arg(Keyword());
    (IsTableMode() ? m_tableNote : m_cardNote)->ShowReason(why);
    (IsTableMode() ? m_cardNote : m_tableNote)->ShowReason({});
}

void RuleListPageBase::OnPerPage()
{
    OnChangePage(1);
}
