#pragma once

#include "RuleKind.h"
#include "changes/GroupDownload.h"
#include "common/Prompts.h"
#include "kit/QPageComponent.h"
#include "records/Notifications.h"

#include <QWidget>

#include <memory>

class EmptyListNote;
class QAbstractScrollArea;

namespace Ui {
class RuleListPage;
}

/// The frame of a rule tab: a title bar, a table page or a card page, and a pager.
///
/// A kind's constructor ends with OnBtnListClicked(), which loads the first page, and then registers the page as an
/// observer. Its destructor takes that back: a notification must not meet a page that is half built or half gone.
class RuleListPageBase : public QWidget, public VornLogic::IVornLogicObserver
{
    Q_OBJECT

public:
    ~RuleListPageBase() override;

    void RefreshCurrentPage() { OnChangePage(m_currentPage); }

    /// Turns a deleted device and a renamed channel into signals.
    int Notify(const LogicNotifyInfo* info) override;
    int NotifyEvent(const LogicNotifyInfo* /*info*/) override { return 0; }

signals:
    void SignalDelDevice(int64_t iUniqueID);
    void SignalModifyChannel(int64_t iUniqueID, const QString& strName);

protected:
    RuleListPageBase(const QMetaObject& kind, const char* skinFolder, QWidget* parent);

    /// The lists are those in the pages, over which a line says why they are empty.
    void AddViews(QWidget* tablePage, QAbstractScrollArea* tableList, QWidget* cardPage, QAbstractScrollArea* cardList);
    /// After Delete.
    void AddTitleButton(QWidget* button);
    void HideSearch();

    bool IsTableMode() const;
    const QString& Keyword() const { return m_keyword; }
    void SetKeyword(const QString& keyword) { m_keyword = keyword; }
    /// The pager of the view in front.
    virtual QPageComponent* Pager() const;
    /// After the view has changed.
    virtual void UpdatePageSizes();

    void ShowHelp(const QString& title, const QString& explanation);
    /// Asks before a rule is changed, and before several rules are deleted says how many. False, without a message,
    /// while a group rights download runs.
    [[nodiscard]] bool ConfirmChange(const QString& question, int deletedRules = 0);

protected slots:
    virtual void OnBnClickedBtnAdd() = 0;
    virtual void OnBnClickedBtnDel() = 0;
    virtual void OnBnClickedBtnHelp() = 0;
    virtual void OnDelDevice(int64_t iUniqueID) = 0;
    /// Loads page 1 of the matches.
    virtual void OnClickSeartchBtn(QString& strKeyword);
    void OnBtnCardClicked();
    void OnBtnListClicked();
    void OnChangePage(int iPage);
    void OnPerPage();

private:
    /// Also gives the pager the count of the rules that match the keyword.
    virtual void LoadPage(int page) = 0;
    void ShowView(QWidget* view);
    void ExplainEmptyList();

    std::unique_ptr<Ui::RuleListPage> m_ui;
    EmptyListNote* m_tableNote = nullptr;
    EmptyListNote* m_cardNote = nullptr;
    int m_currentPage = 1;
    QString m_keyword;
};

/// The tab of one kind of rule, over its RuleTablePage and its RuleCardPage.
template<class Derived, class TablePage, class CardPage>
class RuleListPage : public RuleListPageBase
{
protected:
    using Rule = typename TablePage::Rule;
    using Key = RuleKey<Rule>;

    explicit RuleListPage(QWidget* parent)
        : RuleListPageBase(Derived::staticMetaObject, RuleKind<Rule>::Folder, parent)
        , m_tablePage(new TablePage(this))
        , m_cardPage(new CardPage(this))
    {
        AddViews(m_tablePage, m_tablePage->GetView(), m_cardPage, m_cardPage->GetGrid());
    }

    TablePage* GetTablePage() const { return m_tablePage; }
    CardPage* GetCardPage() const { return m_cardPage; }

    /// Connects the actions of both views to slots of the page.
    template<class OnDelete, class OnModify, class OnEnable>
    void ConnectViews(OnDelete onDelete, OnModify onModify, OnEnable onEnable)
    {
        ConnectView(m_tablePage, onDelete, onModify, onEnable);
        ConnectView(m_cardPage, onDelete, onModify, onEnable);
    }

    template<class View, class OnDelete, class OnModify, class OnEnable>
    void ConnectView(View* view, OnDelete onDelete, OnModify onModify, OnEnable onEnable)
    {
        auto* page = static_cast<Derived*>(this);
        connect(view, &View::SgnDeleteItem, page, onDelete);
        connect(view, &View::SgnModifyItem, page, onModify);
        connect(view, &View::SgnEnableItem, page, onEnable);
    }

    /// The keys of the checked rules once the operator has confirmed their deletion; otherwise none.
    std::vector<Key> ConfirmCheckedRules(const QString& noneChecked, const QString& question)
    {
        if (IsGroupDownloadRunning())
            return {};

        std::vector<Key> keys = IsTableMode() ? m_tablePage->GetCheckedIDs() : m_cardPage->GetSelectedIDs();
        if (keys.empty())
            ShowNotice(this, noneChecked);
        else if (!ConfirmChange(question, static_cast<int>(keys.size())))
            keys.clear();
        return keys;
    }

private:
    void LoadPage(int page) override
    {
        std::vector<Rule> rules;
        std::invoke(RuleKind<Rule>::Query, Services::Rules(), Pager()->GetNumPerPage(), page, Keyword(), rules);
        Pager()->SetCount(MatchCount());
        if (IsTableMode())
            m_tablePage->SetData(std::move(rules));
        else
            m_cardPage->SetData(std::move(rules));
    }

    int MatchCount() const
    {
        const int stored = std::invoke(RuleKind<Rule>::Count, Services::Rules());
        if (Keyword().isEmpty() || stored == 0)
            return stored;
        // The store counts only all of its rules; one page as long as that holds every match.
        std::vector<Rule> matches;
        std::invoke(RuleKind<Rule>::Query, Services::Rules(), stored, 1, Keyword(), matches);
        return static_cast<int>(matches.size());
    }

    TablePage* m_tablePage;
    CardPage* m_cardPage;
};
