#pragma once

#include <QModelIndex>
#include <QWidget>

#include <memory>

class QStandardItem;

namespace Ui {
class ACSConfigWidget;
}

namespace VornComponent {
class GroupTreeCtrl;
}

namespace VornModel {
class ACSGroupTreeModel;
}

/// The "Access Config" page: the tree of the controllers and their doors, beside the form of the chosen door.
class ACSConfigWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ACSConfigWidget(QWidget* parent = nullptr);
    ~ACSConfigWidget() override;

    /// Reads the chosen door, if there is one, from its controller again.
    void RefreshCurrentDoor();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnGroupTreeClick(const QModelIndex& iIndex, int iMouseButton);
    void OnGroupTreeDblClick(const QModelIndex& iIndex);

private:
    static constexpr int64_t NoDoor = -1;

    void InitTree();
    void LoadOrHide(const QStandardItem* node);
    void LoadDoor(int64_t doorId);
    void HideDoor();
    void PointAtCurrentDoor();

    std::unique_ptr<Ui::ACSConfigWidget> m_ui;
    VornComponent::GroupTreeCtrl* m_tree = nullptr;
    VornModel::ACSGroupTreeModel* m_model = nullptr;
    int64_t m_currentDoor = NoDoor;
};
