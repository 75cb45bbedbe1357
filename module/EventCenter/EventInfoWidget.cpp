#include "EventInfoWidget.h"
#include "ui_EventInfoWidget.h"

#include "EventPictures.h"
#include "changes/Lookups.h"
#include "changes/Services.h"
#include "common/Styling.h"
#include "common/TextLimits.h"

namespace {

void SetElided(QLabel* label, const QString& text)
{
    label->setText(text);
    EventInfoWidget::ElideLabel(label);
}

} // namespace

EventInfoWidget::EventInfoWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::EventInfoWidget>())
{
    ApplyStyleSheet(this, "EventInfoWidget.css", SkinFolder::EventCenter);
    m_ui->setupUi(this);
    m_ui->lblPriority->hide();
    m_ui->lblPriorityText->hide();
}

EventInfoWidget::~EventInfoWidget() = default;

void EventInfoWidget::SetInfo(const EventDetailInfo_t& detail)
{
    ClearInfo();
    SetElided(m_ui->lblTimeText, detail.time);
    SetElided(m_ui->lblSourceText, detail.source);
    SetElided(m_ui->lblTypeText, detail.event);
    SetElided(m_ui->lblPriorityText, detail.priority);
    SetElided(m_ui->lblRemarkText, detail.remark);
    m_ui->lblCardNumText->setText(Services::Users().GetShowCardNumber(detail.cardNumber));

    VornModel::_PERSON person;
    if (!detail.personId.isEmpty()) {
        Services::Users().GetPersonByID(detail.personId, person);
        m_ui->lblIDText->setText(person.id);
        m_ui->lblNameText->setText(person.name);
        ShowDepartment(DepartmentName(person.departmentId));
        m_ui->lblTelText->setText(person.telephone);
    }

    QLabel* frame = m_ui->picDeviceEventIcon;
    const QPixmap photo =
        LoadPicture(FindPersonPhoto(person.photos), "photo_acs.png", frame->size(), Qt::IgnoreAspectRatio);
    frame->setPixmap(photo.scaled(frame->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void EventInfoWidget::ShowDepartment(const QString& path)
{
    // Its end names the department, as in the department filter.
    QLabel* label = m_ui->lblDepartmentText;
    label->ensurePolished();
    label->setToolTip(path);
    label->setText(PathEnd(label->fontMetrics(), path, label->maximumWidth()));
}

void EventInfoWidget::ClearInfo()
{
    for (QLabel* label :
         {m_ui->lblTimeText, m_ui->lblSourceText, m_ui->lblTypeText, m_ui->lblPriorityText, m_ui->lblRemarkText,
          m_ui->lblCardNumText, m_ui->lblIDText, m_ui->lblNameText, m_ui->lblDepartmentText, m_ui->lblTelText}) {
        label->clear();
        label->setToolTip({});
    }
}

void EventInfoWidget::ElideLabel(QLabel* label)
{
    // By its greatest width: the first event is set before the panel has ever been laid out.
    label->ensurePolished();
    label->setToolTip(label->text());
    label->setText(label->fontMetrics().elidedText(label->text(), Qt::ElideRight, label->maximumWidth()));
}
