#include "ACSTableOperateItemWidget.h"

#include "CEnableButtonItem.h"
#include "Styling.h"
#include "kit/Buttons.h"
#include "kit/DateTimeEdits.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPixmapCache>

namespace {

using Cell = ACSTableOperateItemWidget;

constexpr int ButtonSize = 18;

struct ImageButton
{
    Cell::Type type;
    const char* objectName;
    const char* context;
    const char* toolTip;
    const char* image; ///< A strip of four frames: normal, hovered, pressed, disabled.
};

constexpr auto OwnContext = "ACSTableOperateItemWidget";

constexpr ImageButton ImageButtons[] = {
    {Cell::Edit, "BtnEdit", "QObject", QT_TRANSLATE_NOOP("QObject", "Modify"), "modify.png"},
    {Cell::Delete, "BtnDelete", "QObject", QT_TRANSLATE_NOOP("QObject", "Delete"), "delete.png"},
    {Cell::Person, "BtnUser", OwnContext, QT_TRANSLATE_NOOP("ACSTableOperateItemWidget", "Person"), "ListAddUser.png"},
    {Cell::Again, "BtnAgain", OwnContext, QT_TRANSLATE_NOOP("ACSTableOperateItemWidget", "Again"),
     "ToolbarDownLoad.png"},
    {Cell::Detail, "BtnDetail", OwnContext, QT_TRANSLATE_NOOP("ACSTableOperateItemWidget", "Detail"), "thumbnail.png"},
    {Cell::Up, "BtnUp", OwnContext, QT_TRANSLATE_NOOP("ACSTableOperateItemWidget", "Up"), "ListMoverUp.png"},
    {Cell::Down, "BtnDown", OwnContext, QT_TRANSLATE_NOOP("ACSTableOperateItemWidget", "Down"), "ListMoverDown.png"},
};

QPixmap Frame(const QString& image, int number)
{
    const QString key = QLatin1String("OstrelUI/") + image + QString::number(number);
    QPixmap frame;
    if (!QPixmapCache::find(key, &frame)) {
        frame = Plumwick::CommonFun::GetSkinPixmap(SkinFolder::Module, image)
                    .copy(number * ButtonSize, 0, ButtonSize, ButtonSize);
        QPixmapCache::insert(key, frame);
    }
    return frame;
}

QWidget* MakeImageButton(const ImageButton& kind, QWidget* parent)
{
    auto* button = new PixmapButtonEx(parent);
    button->setObjectName(kind.objectName);
    button->setFixedSize(ButtonSize, ButtonSize);
    button->setToolTip(QCoreApplication::translate(kind.context, kind.toolTip));
    button->load(Frame(kind.image, 0), Frame(kind.image, 1), Frame(kind.image, 2), Frame(kind.image, 3), {});
    return button;
}

QWidget* MakeSwitch(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setProperty("look", "switch");
    ApplyStyleSheet(button, "ACSTableOperateItemWidget.css", SkinFolder::Module);
    // It shows only where it stands.
    const auto tell = [button](bool on) { button->setToolTip(SwitchTip(on)); };
    QObject::connect(button, &QPushButton::toggled, button, tell);
    tell(false);
    return button;
}

QWidget* MakeDateField(QWidget* parent)
{
    auto* field = new KvGUI::KvDateCalendar(parent);
    field->setMinimumSize(150, 30);
    field->InitDate(QDateTime::currentDateTime());
    field->ChangeDisplayType(KvGUI::KvDateCalendar::DateOnly);
    return field;
}

QWidget* MakeControl(int type, QWidget* parent)
{
    if (type == Cell::Switch)
        return MakeSwitch(parent);
    if (type == Cell::Date)
        return MakeDateField(parent);
    for (const ImageButton& kind : ImageButtons) {
        if (kind.type == type)
            return MakeImageButton(kind, parent);
    }
    return nullptr;
}

} // namespace

QTableOperateWidget::QTableOperateWidget(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
{
    m_layout->setSpacing(4);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addStretch();
    m_layout->addStretch();
}

void QTableOperateWidget::AddWidget(QWidget* widget)
{
    m_layout->insertWidget(++m_addedCount, widget);
}

bool QTableOperateWidget::event(QEvent* event)
{
    // The cell itself draws nothing, so it is spared the matching against the style sheets. Its controls are not.
    return event->type() == QEvent::Polish || QWidget::event(event);
}

ACSTableOperateItemWidget::ACSTableOperateItemWidget(QWidget* parent)
    : QTableOperateWidget(parent)
{
}

ACSTableOperateItemWidget* ACSTableOperateItemWidget::CreateEditDeleteWidget(QWidget* parent)
{
    auto* cell = new ACSTableOperateItemWidget(parent);
    cell->AddOperate(Edit);
    cell->AddOperate(Delete);
    return cell;
}

int ACSTableOperateItemWidget::GetOperateType(const QString& objectName, int& extra)
{
    extra = 0;
    return GetOperateType(objectName);
}

int ACSTableOperateItemWidget::GetOperateType(const QString& objectName)
{
    for (const ImageButton& kind : ImageButtons) {
        if (objectName == QLatin1String(kind.objectName))
            return kind.type;
    }
    return objectName == QLatin1String("DataTime") ? Date : None;
}

void ACSTableOperateItemWidget::AddOperate(int type)
{
    if (GetWidget(type))
        return;
    if (QWidget* control = MakeControl(type, this)) {
        AddWidget(control);
        m_controls[type] = control;
    }
}

QPushButton* ACSTableOperateItemWidget::GetButton(int type) const
{
    return qobject_cast<PixmapButtonEx*>(GetWidget(type));
}

QWidget* ACSTableOperateItemWidget::GetWidget(int type) const
{
    const auto found = m_controls.find(type);
    return found != m_controls.end() ? found->second : nullptr;
}
