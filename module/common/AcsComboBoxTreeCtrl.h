#pragma once

#include <QHash>
#include <QModelIndex>
#include <QWidget>

#include <memory>
#include <set>

class AcsDeviceTree;
class EmptyListNote;
class QStandardItem;

namespace Ui {
class AcsComboBoxTreeCtrl;
}

namespace VornModel {
class GroupTreeModel;
}

/// The field in which the operator picks the one door, or the one controller, that a rule applies to.
class AcsComboBoxTreeCtrl : public QWidget
{
    Q_OBJECT

public:
    enum TreeType { DoorTree = 0, DeviceTree = 1 };
    enum DeviceKind { AccessControllers = 0, AlarmControllers = 1 };

    explicit AcsComboBoxTreeCtrl(QWidget* parent = nullptr);
    ~AcsComboBoxTreeCtrl() override;

    /// Nothing can be picked, set or excluded before this.
    void SetTreeType(int type, int deviceKind);

    /// 0 when there is none.
    int64_t GetSelectedID() const { return m_currentId; }
    /// Changes no text and emits nothing.
    void SetSelectedID(int64_t id);
    void SetShowText(const QString& text);
    /// Takes the last pick back.
    void RestoreLastSelection();

    void SetReadOnly(bool readOnly);
    /// The reasons are those that a greyed node gives as its tooltip; one that has none says that it has such a rule.
    void SetExcludedIDs(QList<int64_t> ids, QHash<int64_t, QString> reasons = {});
    void HideDevices(const std::set<int64_t>& deviceIds);
    void ShowPopup(bool show);

signals:
    void SignalSeletedNode(int64_t UniqueID);

protected:
    void showEvent(QShowEvent* event) override;

protected slots:
    void OnClicked(const QModelIndex& index, int mouseButton);
    void OnDBClicked(const QModelIndex& index);
    void OnSelectCmbController();
    /// Has nothing to do: the picker's tree shows no check boxes.
    void OnChecked(const QModelIndex& /*index*/, bool /*checked*/) {}

private:
    void UseModel(std::unique_ptr<VornModel::GroupTreeModel> model);
    void Pick(QStandardItem* node);
    /// The text as the tooltip, with the controller of a door.
    void ShowWhole(const QString& text);
    QString WithController(int64_t doorId, const QString& doorName) const;
    bool CheckNodeSelectable(int64_t id, int nodeType) const;
    /// Why the node cannot be picked; its name when it can.
    QString ToolTipOf(const QStandardItem* node, bool excluded, bool selectable) const;
    void RefreshItemStates();
    /// Says why nothing can be picked, from how many nodes of the wanted type are shown and how many are usable.
    void ExplainNothingToPick(int offered, int usable);

    std::unique_ptr<Ui::AcsComboBoxTreeCtrl> m_ui;
    std::unique_ptr<VornModel::GroupTreeModel> m_model;
    AcsDeviceTree* m_popup;
    EmptyListNote* m_emptyNote;
    int m_wantedNodeType = -1;
    bool m_readOnly = false;
    QList<int64_t> m_excludedIds;
    QHash<int64_t, QString> m_exclusionReasons;
    int64_t m_currentId = 0;
    int64_t m_previousId = 0;
    QString m_previousText;
};
