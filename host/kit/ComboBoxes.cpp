#include "ComboBoxes.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionComboBox>

namespace KvGUI {

KvComboBox::KvComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setInsertPolicy(NoInsert);
    // Of a text that is too long for the field, the beginning tells more than the end.
    connect(this, &QComboBox::editTextChanged, this, [this] { lineEdit()->setCursorPosition(0); });
}

void KvComboBox::showPopup()
{
    QComboBox::showPopup();
    // A press on the text closes the list, and would open it again if it were replayed.
    view()->window()->setAttribute(Qt::WA_NoMouseReplay);
}

bool KvComboBox::eventFilter(QObject* watched, QEvent* event)
{
    const bool isPress = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (isPress && watched == lineEdit() && isEnabled()) {
        mousePressEvent(static_cast<QMouseEvent*>(event));
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void KvComboBox::childEvent(QChildEvent* event)
{
    // setEditable() is not virtual; this is the first that is heard of the finished field.
    if (QLineEdit* field = lineEdit(); event->polished() && event->child() == field) {
        field->setReadOnly(true);
        field->setCursor(Qt::ArrowCursor);
        field->installEventFilter(this);
    }
    QComboBox::childEvent(event);
}

void KvComboBox::mousePressEvent(QMouseEvent* event)
{
    // An editable QComboBox drops down only from its arrow.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    QMouseEvent onArrow(event->type(), arrow.center(), event->button(), event->buttons(), event->modifiers());
    QComboBox::mousePressEvent(&onArrow);
}

void KvComboBox::wheelEvent(QWheelEvent* event)
{
    event->ignore(); // Scrolling through a form must not change its settings.
}

KvCustomComboBox::KvCustomComboBox(QWidget* parent)
    : KvComboBox(parent)
{
}

void KvCustomComboBox::SetPopupContainer(KvComboBoxPopupContainer* container)
{
    m_container = container;
    container->setParent(this, Qt::Popup);
    container->setAttribute(Qt::WA_NoMouseReplay);
}

void KvCustomComboBox::showPopup()
{
    if (!m_container)
        return;
    m_container->setGeometry(QRect(mapToGlobal(QPoint(0, height())), QSize(width(), m_container->sizeHint().height())));
    m_container->show();
}

void KvCustomComboBox::hidePopup()
{
    if (m_container)
        m_container->hide();
    KvComboBox::hidePopup();
}

} // namespace KvGUI

namespace Plumwick {

QoComboBox::QoComboBox(QWidget* parent)
    : KvComboBox(parent)
{
}

void QoComboBox::showPopup()
{
    if (count() > 0)
        KvComboBox::showPopup();
    else
        emit SignalMousePress();
}

void QoComboBox::mousePressEvent(QMouseEvent* event)
{
    if (count() > 0)
        KvComboBox::mousePressEvent(event);
    emit SignalMousePress();
}

} // namespace Plumwick
