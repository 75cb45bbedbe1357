/*
 * Builds a frameless popup; its Ui object can be a temporary because the widgets belong to the
 * popup.
 */
#include "COpenModeDetail.h"
#include "ui_COpenModeDetail.h"

#include "common/Styling.h"

COpenModeDetail::COpenModeDetail(QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    ApplyStyleSheet(this, "COpenModeDetail.css", SkinFolder::DoorConfig);
    Ui::COpenModeDetail().setupUi(this);
}
