#include "CLoadWait.h"
#include "ui_CLoadWait.h"

#include "common/Styling.h"

#include <QMovie>

namespace OstrelUI {

CLoadWait::CLoadWait(QWidget* parent)
    : QWidget(parent)
{
    Ui::CLoadWait ui;
    ui.setupUi(this);

    auto* movie = new QMovie(Plumwick::CommonFun::GetSkinPath(SkinFolder::PersonsModule) + "loading.gif", {}, this);
    ui.m_pLabel->setMovie(movie);
    movie->start();
    ApplyStyleSheet(this, objectName() + ".qss", SkinFolder::Persons);
}

} // namespace OstrelUI
