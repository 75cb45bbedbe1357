#pragma once

#include "records/UserDataManager.h"

#include <QWidget>

class DepTreeDlg;

namespace OstrelUI {
class DepTreeWidget;
}

namespace Plumwick {
class QoComboBox;
}

/// A combo box that opens the department tree, and shows the path of the department picked there.
class DeptComboBox : public QWidget
{
    Q_OBJECT

public:
    explicit DeptComboBox(QWidget* parent = nullptr);

    /// Fills the tree anew and empties the text. The box takes the size that the picker has at that moment.
    void SetUserManager(VornModel::ACSUserDataManager* manager, bool showSearchBar);
    /// Forgets the choice without a signal.
    void Reset();
    /// With `notify` it is as if the operator had picked the department; without, only the id is kept.
    void SetDepartmentID(uint departmentId, bool notify);
    /// 0 when there is none.
    uint GetDepartmentID() const { return m_departmentId; }
    void ShowPopup(bool show);
    OstrelUI::DepTreeWidget* GetTree() const;

signals:
    // Both for every choice, in this order. A click below the last department chooses none: no text, and 0.
    void SignalDepartChange(QString strName);
    void SignalDepartChange(ulong uDepID);

private slots:
    void OnClickDepartCombox();
    void OnClickDepartTreeItem(ulong uDepID);

private:
    void Choose(ulong departmentId);
    /// Elided at the left when it is too long, with the whole path as the tooltip.
    void ShowPath(const QString& path);
    QRect PopupGeometry() const;

    DepTreeDlg* m_pPopup;
    Plumwick::QoComboBox* m_pComboBox;
    uint m_departmentId = 0;
};
