#pragma once

#include "common/AcsStandardItemModel.h"
#include "kit/ItemViews.h"

class ColumnRoom;

/// Fills a table view with rows that begin with a check box and end with a switch, Edit and Delete.
class RuleTable : public QObject
{
    Q_OBJECT

public:
    struct Column
    {
        QString title;
        int width;
    };

    /// The columns include those of the check box and of the controls.
    RuleTable(KvGUI::KvTableView* view, std::vector<Column> columns);

    QStandardItemModel* GetModel() { return &m_model; }

    void Clear() { m_model.setRowCount(0); }
    /// Takes over the cells between the check box and the controls.
    void AppendRow(const QString& key, const QList<QStandardItem*>& cells, bool enabled);
    bool IsChecked(int row) const { return m_model.item(row)->checkState() == Qt::Checked; }
    void SelectRow(int row);
    /// The check box and the controls keep what they need, and the texts share the rest of the view's width.
    void ResetColumnWidths();

signals:
    // Rows are those of the model.

    /// The switch stays where it was: the page reloads once the controller has taken the change.
    void SignalSwitchClicked(int row, bool on);
    void SignalEditClicked(int row);
    void SignalDeleteClicked(int row);

private slots:
    void OnClickEnable();
    void OnTableItemBtnClicked();

private:
    int RowOfSender() const;

    KvGUI::KvTableView* m_view;
    std::vector<Column> m_columns;
    int m_controlsWidth = 0;      ///< What a row's controls need.
    ColumnRoom* m_room = nullptr; ///< Belongs to the view.
    AcsStandardItemModel m_model;
    QListSortFilterProxyModel m_proxy;
};

/// A cell that shows the text, also as its tooltip, and keeps the value under Qt::UserRole.
QStandardItem* MakeCell(const QString& text, const QVariant& value = {});
