#include "CLoadWait.h"
#include "ui_CLoadWait.h"

#include "common/Styling.h"

#include <QMovie>

namespace OstrelUI {

CLoadWait::CLoadWait(QWidget* parent)
    : QWidget(parent)
    , m_movie(new QMovie(Plumwick::CommonFun::GetSkinPath(SkinFolder::PersonsModule) + "loading.gif", {}, this))
{
    Ui::CLoadWait ui;
    ui.setupUi(this);
    ui.m_pLabel->setMovie(m_movie);
    ApplyStyleSheet(this, objectName() + ".qss", SkinFolder::Persons);
}

void CLoadWait::showEvent(QShowEvent* /*event*/)
{
    m_movie->start();
}

void CLoadWait::hideEvent(QHideEvent* /*event*/)
{
    m_movie->stop();
}

} // namespace OstrelUI
