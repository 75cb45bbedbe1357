#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class AcsDeviceTree;
}

namespace VornComponent {
class GroupTreeCtrl;
}

/// The popup of an AcsComboBoxTreeCtrl. It lies over the picker's combo box and repeats it above the device tree.
class AcsDeviceTree : public QDialog
{
    Q_OBJECT

public:
    explicit AcsDeviceTree(QWidget* parent);
    ~AcsDeviceTree() override;

    VornComponent::GroupTreeCtrl* GetTree() const;
    void SetComboText(const QString& text);
    void SetPlaceholderText(const QString& text);
    /// Puts the line between the combo and the tree.
    void AddNote(QWidget* note);

    bool IsPopupVisible() const { return isVisible(); }
    void ShowPopup() { show(); }
    void HidePopup() { hide(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void OnSelectCmbController() { HidePopup(); }

private:
    std::unique_ptr<Ui::AcsDeviceTree> m_ui;
};
