#include "DepTreeDlg.h"
#include "ui_DepComboxTree.h"

#include "common/Styling.h"

DepTreeDlg::DepTreeDlg(QWidget* parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    ApplyStyleSheet(this, "DepTreeDlg.css", SkinFolder::EventCenter);
    // Otherwise the press on the picker that closes the popup would open it again.
    setAttribute(Qt::WA_NoMouseReplay);

    Ui::DepComboxTree ui;
    ui.setupUi(this);
    m_tree = ui.deptreeDepartment;
}
