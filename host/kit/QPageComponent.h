#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

/// A pager: the count, the page size and buttons to turn pages, which count from 1. No setter emits a signal.
///
/// Its controls are named "btnFirst", "btnPrevious", "btnNext", "btnLast" and "cmbPageSize".
class QPageComponent : public QWidget
{
    Q_OBJECT

public:
    explicit QPageComponent(QWidget* parent = nullptr);

    /// The sizes on offer, 20, 50 and 100 at first. The first becomes the page size, and page 1 the current page.
    /// A fixed size cannot be changed by the operator.
    void SetNumPerPage(const QList<int>& sizes, bool fixed);
    int GetNumPerPage() const;

    /// Also works out the number of pages. The current page stays, even beyond the last; Previous then leads back.
    void SetCount(int count);
    int GetCount() const;
    void SetTotalPage(int pages);
    int GetTotalPage() const;
    void SetCurPage(int page);
    int GetCurPage() const;

signals:
    void SignalOnPage(int nPage);
    /// The operator chose another page size, which has made page 1 the current page.
    void SignalOnPerPage(int nCount);

protected:
    void changeEvent(QEvent* event) override;

private:
    QPushButton* MakeButton(const QString& name, const QString& image, const QString& toolTip);
    /// The arrows point the way that the pages go, which right to left is the other way.
    void ShowArrows();
    void TurnTo(int page);
    void OnSizeChosen();
    void Refresh();

    QLabel* m_countLabel;
    QComboBox* m_sizes;
    QPushButton* m_first;
    QPushButton* m_previous;
    QLabel* m_pageLabel;
    QPushButton* m_next;
    QPushButton* m_last;
    int m_pageSize = 1;
    int m_count = 0;
    int m_pages = 0;
    int m_page = 1;
};
