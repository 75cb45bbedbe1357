#pragma once

#include <QDialog>

namespace OstrelUI {
class DepTreeWidget;
}

/// The popup of the department picker.
class DepTreeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit DepTreeDlg(QWidget* parent);

    OstrelUI::DepTreeWidget* GetTree() const { return m_tree; }

private:
    OstrelUI::DepTreeWidget* m_tree;
};
