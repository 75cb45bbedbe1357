#include "CDayEdit.h"
#include "ui_CDayEdit.h"

#include "common/Styling.h"

#include <QMouseEvent>
#include <QPainter>

using namespace TimeSections;

namespace {

constexpr int CursorSize = 34;
constexpr qreal CornerRadius = 2;
constexpr qreal HourLineOpacity = 0.5;

QPixmap CursorImage(const QString& file)
{
    return Plumwick::CommonFun::GetSkinPixmap(SkinFolder::TimeTemplate, file).copy(0, 0, CursorSize, CursorSize);
}

} // namespace

CDayEdit::CDayEdit(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::CDayEdit>())
    , m_drawCursor(CursorImage("DrawTime.png"))
    , m_eraseCursor(CursorImage("CleanTime.png"))
{
    ApplyStyleSheet(this, "CDayEdit.css", SkinFolder::TimeTemplate);
    m_ui->setupUi(this);
    m_ui->wndDisplay->installEventFilter(this);
}

CDayEdit::~CDayEdit() = default;

void CDayEdit::SetTimeScheme(const TimeScheme& scheme)
{
    m_vecTimeScheme = m_vecEditScheme = scheme;
    update();
}

QWidget* CDayEdit::GetDisplay() const
{
    return m_ui->wndDisplay;
}

void CDayEdit::StartEdit(bool bActive, bool bEraseMode, int x)
{
    m_bEditing = true;
    m_bEraseMode = bEraseMode;
    m_nEditStart = m_nEditEnd = TimeAt(x);
    if (bActive)
        UpdateEditScheme();
}

void CDayEdit::Editing(bool bActive, int x)
{
    m_nEditStart = std::min(m_nEditStart, TimeAt(x));
    m_nEditEnd = std::max(m_nEditEnd, TimeAt(x));
    if (bActive)
        UpdateEditScheme();
}

bool CDayEdit::EndEdit()
{
    const bool fits = m_vecEditScheme.size() <= m_nMaxSection;
    SetTimeScheme(fits ? m_vecEditScheme : m_vecTimeScheme);
    m_bEditing = m_bEraseMode = false;
    m_nEditStart = m_nEditEnd = 0;

    if (const QPoint pointer = GetDisplay()->mapFromGlobal(QCursor::pos()); GetDisplay()->rect().contains(pointer))
        Hover(pointer.x());
    return fits;
}

bool CDayEdit::eventFilter(QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint:
        PaintDisplay();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (GetDisplay()->isEnabled())
            HandleMouse(*static_cast<QMouseEvent*>(event));
        break;
    default:
        break;
    }
    return true;
}

int CDayEdit::TimeAt(int x) const
{
    return PosToTime(x, GetDisplay()->width());
}

void CDayEdit::UpdateEditScheme()
{
    const TimeSection range{AlignTime(m_nEditStart, Down), AlignTime(m_nEditEnd, Up)};
    if (range.first == range.second)
        return;
    m_vecEditScheme = m_bEraseMode ? Erase(m_vecEditScheme, range) : Merge(m_vecEditScheme + TimeScheme{range});
    update();
}

void CDayEdit::HandleMouse(const QMouseEvent& event)
{
    // A press counts as hovering too: on a touch screen no move comes before it.
    if (!m_bEditing)
        Hover(event.x());

    if (event.type() == QEvent::MouseButtonPress && event.button() == Qt::LeftButton)
        emit SignalEditStart(event.pos(), m_bEraseMode);
    else if (event.type() == QEvent::MouseButtonRelease && event.button() == Qt::LeftButton)
        emit SignalEditReady();
    else if (event.type() == QEvent::MouseMove && m_bEditing && event.buttons().testFlag(Qt::LeftButton))
        emit SignalEditing(event.pos());
}

void CDayEdit::Hover(int x)
{
    const TimeSection second{TimeAt(x), TimeAt(x)};
    m_bEraseMode = std::any_of(m_vecEditScheme.cbegin(), m_vecEditScheme.cend(),
                               [&](TimeSection section) { return Contains(section, second); });

    if (const QPixmap& image = m_bEraseMode ? m_eraseCursor : m_drawCursor; !image.isNull())
        GetDisplay()->setCursor(QCursor(image));
}

void CDayEdit::PaintDisplay()
{
    const QRect area = GetDisplay()->rect();
    QPainter painter(GetDisplay());

    painter.setPen(m_clrDateBackground);
    painter.setBrush(m_clrDateBackground);
    painter.drawRoundedRect(area.adjusted(1, 0, -1, 0), CornerRadius, CornerRadius);

    painter.setPen(m_clrDateTimeGap);
    painter.setOpacity(HourLineOpacity);
    for (int hour = 0; hour <= HoursPerDay; ++hour) {
        const int x = area.width() * hour / HoursPerDay;
        painter.drawLine(x, 0, x, area.height());
    }

    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, m_clrDateTimebarBegin);
    gradient.setColorAt(1, m_clrDateTimebarEnd);
    painter.setBrush(gradient);
    painter.setOpacity(1);
    for (const auto& [begin, end] : std::as_const(m_vecEditScheme)) {
        const QRect section(QPoint(TimeToPos(begin, area.width()), area.top()),
                            QPoint(TimeToPos(end, area.width()) - 1, area.bottom()));
        painter.drawRoundedRect(section, CornerRadius, CornerRadius);
    }
}
