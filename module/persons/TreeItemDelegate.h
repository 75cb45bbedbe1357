#pragma once

#include "kit/ItemViews.h"

namespace OstrelUI {

/// Draws the department tree, supplies its rename editor and, in check mode, works its boxes.
class TreeItemDelegate : public KvGUI::KvBaseViewItemDelegate
{
    Q_OBJECT

public:
    using KvBaseViewItemDelegate::KvBaseViewItemDelegate;

    void SetCheckable(bool checkable) { m_bCheckable = checkable; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    /// Writes nothing: the receiver of SignalEditFinished() decides what becomes of the text.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    void SignalEditFinished(QModelIndex iIndex, QString strNewText, QString strOldText) const;
    void SignalChecked(QModelIndex iIndex, bool bCheck);
    /// True before a box is changed, and false after it.
    void SignalDelayUpdate(bool bEnable);

private slots:
    void OnTextChanged();

private:
    bool IsClickOnBox(const QEvent* event, QStyleOptionViewItem option, const QModelIndex& index) const;
    void Toggle(QAbstractItemModel* model, const QModelIndex& index);

    bool m_bCheckable = false;
    /// The boxes that were partly checked at their last click. Such a box is checked and unchecked by turns.
    QList<QPersistentModelIndex> m_lstPartialIndex;
};

} // namespace OstrelUI
