#include "DepTreeDlg.h"
#include "ui_DepComboxTree.h"

#include "common/Styling.h"

namespace {

constexpr auto LightFrame = "border:1px solid #cccccc;background:#f6f6f6;";
constexpr auto DarkFrame = "border: 1px solid rgb(42, 46, 51);background:rgb(42, 46, 51);";

} // namespace

DepTreeDlg::DepTreeDlg(QWidget* parent)
    : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    // Otherwise the press on the picker that closes the popup would open it again.
    setAttribute(Qt::WA_NoMouseReplay);

    Ui::DepComboxTree ui;
    ui.setupUi(this);
    ui.wgtDepTree->setStyleSheet(QString("#wgtDepTree{%1}").arg(IsLightSkin() ? LightFrame : DarkFrame));
    m_tree = ui.deptreeDepartment;
}
