#pragma once

#include <QHash>
#include <QHeaderView>
#include <QTimer>

namespace KvGUI {

/// The header of the kit's views: it takes section widths from the model, and keeps a section's check box and the
/// rows below it in step.
class CheckableHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit CheckableHeader(QAbstractItemView* view);

    void setModel(QAbstractItemModel* model) override;

signals:
    void SignalCheckBoxClicked(bool checked);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool HasCheckBox(int section) const;
    /// The section whose box a click here works, or -1.
    int CheckBoxAt(QPoint position) const;
    QList<QPersistentModelIndex> CheckableCells(int section) const;
    Qt::CheckState StateOfRows(int section) const;
    void ToggleRows(int section);
    void FollowRows();
    void ApplyWidths();

    QAbstractItemView* m_view;
    QTimer m_followTimer;
    QVector<QMetaObject::Connection> m_modelConnections;
    QHash<int, int> m_appliedWidths; ///< So that other header changes leave the operator's own widths alone.
    int m_pressedSection = -1;
};

} // namespace KvGUI
