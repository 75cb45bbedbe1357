#pragma once

#include "DoorGroupItem.h"

#include <QSet>
#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

/// Shows one controller as a check tree, and reports the leaves that the operator changes. The keys are those of the
/// checked leaves: reader numbers while readers are shown, otherwise door indexes.
class DeviceReaderTree : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceReaderTree(QWidget* parent = nullptr);

    /// For the next LoadDevice(). Readers are shown at first.
    void SetShowReaders(bool show) { m_showReaders = show; }
    /// All items start unchecked, but the keys stay: hand them over afterwards.
    void LoadDevice(int64_t deviceId);

    // These emit nothing. An owner may refuse a door from inside the signal that reports it.

    void SetCheckedReaders(QSet<int> keys);
    void SetReaderChecked(uint key, bool checked);

signals:
    void SgnCheckReaderItem(const ReaderGroupItem_t& stuReaderItem, bool bCheck);
    void SgnCheckDoorItem(const DoorGroupItem_t& stuReaderItem, bool bCheck);

private slots:
    void OnClickControllerTreeItem(QTreeWidgetItem* pCurrentItem);

private:
    void ReportLeaf(const QTreeWidgetItem* leaf);
    int KeyRole() const;

    QTreeWidget* m_tree;
    QSet<int> m_keys;
    bool m_showReaders = true;
};
