#pragma once

#include <QStandardItemModel>
#include <QTreeView>

/// Takes our style and style sheet off the application while it lives, or they would slow a floor down too. No page
/// should exist meanwhile.
class WithoutSkin
{
public:
    WithoutSkin();
    ~WithoutSkin();
    Q_DISABLE_COPY(WithoutSkin)
};

/// A table on show that is Qt's alone.
class BareTable
{
public:
    /// Its rows and its window are as large as those of ours, so that both paint as many cells.
    BareTable(int columns, QSize size);

    QTreeView* View() { return &m_view; }
    void Clear() { m_model.setRowCount(0); }
    void Append(const QList<QStandardItem*>& row) { m_model.appendRow(row); }
    /// Gives each row's last cell a widget with this many image buttons.
    void AddCellWidgets(int buttons);

private:
    WithoutSkin m_withoutSkin;
    QIcon m_icon;
    QStandardItemModel m_model;
    QTreeView m_view;
};
