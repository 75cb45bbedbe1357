#pragma once

#include "kit/ItemViews.h"

class QPageComponent;

namespace VornComponent {

/// A table above its pager, whose operations it passes on.
class QorTableView : public QWidget
{
    Q_OBJECT

public:
    explicit QorTableView(QWidget* parent = nullptr);

    KvGUI::KvTableView* GetView() const;
    QPageComponent* GetPager() const;

    void SetModel(QAbstractItemModel* model);
    void SetColumnWidth(int column, int width);

    int GetNumOfOnePage() const;
    void SetCount(int count);
    void SetTotalPage(int pages);
    void SetCurPage(int page);

signals:
    void SignalOnPage(int nPage);
    void SignalOnPerPage(int nCount);

private:
    KvGUI::KvTableView* m_view;
    QPageComponent* m_pager;
};

} // namespace VornComponent
