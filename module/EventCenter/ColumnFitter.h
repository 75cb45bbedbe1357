#pragma once

#include <QObject>

#include <vector>

class QTreeView;

/// Keeps all columns of a table in sight. When the view lacks room for their usual widths, each gives up the same
/// share of what it can spare; only when nothing is left to spare does the view scroll.
class ColumnFitter : public QObject
{
public:
    struct Width
    {
        int usual;
        int least;
    };

    /// Belongs to the view, and sets the widths anew whenever the view's own width changes.
    ColumnFitter(QTreeView* view, std::vector<Width> widths);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();

    QTreeView* m_view;
    std::vector<Width> m_widths;
};
