#include "QorTableView.h"

#include "kit/QPageComponent.h"

#include <QVBoxLayout>

namespace VornComponent {

QorTableView::QorTableView(QWidget* parent)
    : QWidget(parent)
    , m_view(new KvGUI::KvTableView(this))
    , m_pager(new QPageComponent(this))
{
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    layout->addWidget(m_pager);

    connect(m_pager, &QPageComponent::SignalOnPage, this, &QorTableView::SignalOnPage);
    connect(m_pager, &QPageComponent::SignalOnPerPage, this, &QorTableView::SignalOnPerPage);
}

KvGUI::KvTableView* QorTableView::GetView() const
{
    return m_view;
}

QPageComponent* QorTableView::GetPager() const
{
    return m_pager;
}

void QorTableView::SetModel(QAbstractItemModel* model)
{
    m_view->setModel(model);
}

void QorTableView::SetColumnWidth(int column, int width)
{
    m_view->setColumnWidth(column, width);
}

int QorTableView::GetNumOfOnePage() const
{
    return m_pager->GetNumPerPage();
}

void QorTableView::SetCount(int count)
{
    m_pager->SetCount(count);
}

void QorTableView::SetTotalPage(int pages)
{
    m_pager->SetTotalPage(pages);
}

void QorTableView::SetCurPage(int page)
{
    m_pager->SetCurPage(page);
}

} // namespace VornComponent
