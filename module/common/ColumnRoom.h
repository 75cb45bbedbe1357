#pragma once

#include <QObject>

#include <vector>

class QTreeView;

/// How one column takes part in sharing a table's width.
struct ColumnShare
{
    enum Kind {
        Text,  ///< Grows with the view, and gives room up when the view is narrow.
        Fixed, ///< A check box or a row's controls: never wider than its width.
        Whole, ///< A text that is of no use cut, as a time: never narrower than its cells, otherwise a Text.
    };

    int width; ///< What the column gets in a view that has just the room for all of them.
    Kind kind = Text;
};

/// What one column needs, beside how it shares.
struct ColumnNeed
{
    ColumnShare share;
    int content = 0; ///< The widest of its cells and its title.
    int title = 0;   ///< Its title alone: a text column never gets less.
    bool hidden = false;
};

/// The widths of the columns in a room of this many pixels. The texts never get less than their titles need. Room
/// beyond that goes first to the texts whose cells would be cut, in proportion to what each lacks, then to the fixed
/// columns up to their widths, then to the texts below their usual widths, and what is left to all texts in proportion
/// to their usual widths. So a text is cut only when no column has room to spare, a fixed column gives up only what
/// its cells do not need, and the view scrolls sideways only when the titles alone are too wide for it.
std::vector<int> ShareRoom(int room, const std::vector<ColumnNeed>& columns);

/// Keeps a table's columns sharing the width of its view, whenever that changes and whenever its rows do. It belongs to
/// the view, whose model must be set.
class ColumnRoom : public QObject
{
public:
    ColumnRoom(QTreeView* view, std::vector<ColumnShare> columns);

    /// For a column whose controls turn out to need more.
    void SetWidth(int column, int width);
    void Fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitSoon();

    QTreeView* m_view;
    std::vector<ColumnShare> m_columns;
    bool m_fitPending = false;
};
