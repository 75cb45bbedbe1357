#include "RangePopup.h"

#include "Buttons.h"
#include "DateTimeEdits.h"

#include <QGridLayout>
#include <QLabel>
#include <QScreen>

namespace KvGUI {

QDateTime RangePopup::Editor::Value() const
{
    return {calendar->selectedDate(), time->time()};
}

void RangePopup::Editor::SetValue(const QDateTime& value) const
{
    calendar->setSelectedDate(value.date());
    calendar->showSelectedDate();
    time->setTime(value.time());
}

RangePopup::RangePopup(QWidget* field)
    : QFrame(field, Qt::Popup)
    , m_grid(new QGridLayout(this))
    , m_objection(new QLabel(this))
    , m_okButton(new KvPushButton(tr("OK"), this))
    , m_start(AddEditor(0, "Start", tr("From")))
    , m_end(AddEditor(1, "End", tr("To")))
{
    setAttribute(Qt::WA_NoMouseReplay);
    m_objection->setObjectName("lblRangeObjection");
    m_okButton->setObjectName("btnRangeOk");
    auto* cancel = new KvSubPushButton(tr("Cancel"), this);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(m_objection, 1);
    buttons->addWidget(m_okButton);
    buttons->addWidget(cancel);
    m_grid->addLayout(buttons, 2, 0, 1, 2);
    m_grid->setContentsMargins(14, 12, 14, 12);
    m_grid->setHorizontalSpacing(18);
    m_grid->setVerticalSpacing(10);

    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_okButton, &QPushButton::clicked, this, [this] {
        hide();
        emit SignalChosen(m_start.Value(), m_end.Value());
    });
}

RangePopup::Editor RangePopup::AddEditor(int column, const QString& name, const QString& title)
{
    const Editor editor{new KvCalendar(this), new KvTimeEdit(this)};
    editor.calendar->setObjectName("calRange" + name);
    editor.time->setObjectName("timeRange" + name);
    editor.time->setMinimumWidth(100);

    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel(title, this), 1);
    heading->addWidget(editor.time);
    m_grid->addLayout(heading, 0, column);
    m_grid->addWidget(editor.calendar, 1, column);

    connect(editor.calendar, &QCalendarWidget::selectionChanged, this, &RangePopup::Validate);
    connect(editor.time, &QTimeEdit::timeChanged, this, &RangePopup::Validate);
    return editor;
}

void RangePopup::Open(const QDateTime& start, const QDateTime& end, int maxDays)
{
    m_maxDays = maxDays;
    m_start.SetValue(start);
    m_end.SetValue(end);
    Validate();
    adjustSize();
    MoveToField();
    show();
}

QString RangePopup::Objection() const
{
    const QDateTime start = m_start.Value();
    const QDateTime end = m_end.Value();
    if (!start.isValid() || !end.isValid())
        return tr("The clocks skip this time.");
    if (start > end)
        return tr("The start is later than the end.");
    if (m_maxDays > 0 && start.daysTo(end) > m_maxDays)
        return tr("The range is limited to %1 days.").arg(m_maxDays);
    return {};
}

void RangePopup::Validate()
{
    m_objection->setText(Objection());
    m_okButton->setEnabled(m_objection->text().isEmpty());
}

void RangePopup::MoveToField()
{
    const QRect field(parentWidget()->mapToGlobal(QPoint(0, 0)), parentWidget()->size());
    const QRect room = parentWidget()->screen()->availableGeometry();
    const bool fitsBelow = field.bottom() + height() < room.bottom();
    move(qMax(room.left(), qMin(field.left(), room.right() - width())),
         fitsBelow ? field.bottom() + 2 : qMax(room.top(), field.top() - height() - 1));
}

} // namespace KvGUI
