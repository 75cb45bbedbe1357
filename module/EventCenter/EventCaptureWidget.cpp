#include "EventCaptureWidget.h"
#include "ui_EventCaptureWidget.h"

#include "EventPictures.h"
#include "common/Styling.h"

EventCaptureWidget::EventCaptureWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::EventCaptureWidget>())
{
    ApplyStyleSheet(this, "EventCaptureWidget.css", SkinFolder::EventCenter);
    m_ui->setupUi(this);
}

EventCaptureWidget::~EventCaptureWidget() = default;

void EventCaptureWidget::SetInfo(const EventDetailInfo_t& detail)
{
    const QSize shown = m_ui->picCaptureIcon->size();
    const QPixmap picture = LoadPicture(detail.picturePath, "default_device320.png", shown, Qt::KeepAspectRatio);
    m_ui->picCaptureIcon->setPixmap(picture.scaled(shown, Qt::KeepAspectRatio));
}
