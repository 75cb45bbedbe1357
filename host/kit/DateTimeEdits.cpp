#include "DateTimeEdits.h"

#include "RangePopup.h"
#include "Skin.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCharFormat>

namespace KvGUI {

namespace {

constexpr auto DateFormat = "yyyy-MM-dd";
constexpr auto DateTimeFormat = "yyyy-MM-dd HH:mm:ss";
/// What the range field's padding and icon take of its width.
constexpr int RangeFieldMargins = 34;

QString RangeText(const QDateTime& start, const QDateTime& end, const char* format, QChar gap = ' ')
{
    return start.toString(format) + QStringLiteral(u" \u2013") + gap + end.toString(format);
}

/// The ways to write the range, from the fullest to the shortest.
QStringList RangeTexts(const QDateTime& start, const QDateTime& end)
{
    const bool wholeDays = start.time() == QTime(0, 0) && end.time() >= QTime(23, 59, 59);
    const bool oneYear = start.date().year() == end.date().year();
    return {RangeText(start, end, DateTimeFormat), RangeText(start, end, DateTimeFormat, '\n'),
            RangeText(start, end, wholeDays || !oneYear ? DateFormat : "MM-dd HH:mm")};
}

/// Lets a date or time be typed as it is written. Left to itself, Qt refuses digits unless a single section is
/// selected, and skips a section when a separator follows one from which it has already moved on.
class SectionTyping : public QObject
{
public:
    static void Install(QDateTimeEdit* field, QLineEdit* text)
    {
        auto* filter = new SectionTyping(field, text);
        field->installEventFilter(filter);
        text->installEventFilter(filter);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_text && event->type() == QEvent::MouseButtonRelease && !m_text->hasSelectedText())
            m_field->setSelectedSection(m_field->currentSection());
        if (watched != m_field || event->type() != QEvent::KeyPress || !m_text->hasSelectedText())
            return false;

        const QString key = static_cast<QKeyEvent*>(event)->text();
        if (key.size() != 1)
            return false;
        if (key[0].isDigit() && m_text->selectedText() == m_text->text())
            m_field->setSelectedSection(m_field->sectionAt(0));
        return QStringLiteral("-: ").contains(key);
    }

private:
    SectionTyping(QDateTimeEdit* field, QLineEdit* text)
        : QObject(field)
        , m_field(field)
        , m_text(text)
    {
    }

    QDateTimeEdit* m_field;
    QLineEdit* m_text;
};

} // namespace

KvTimeEdit::KvTimeEdit(QWidget* parent)
    : QTimeEdit(parent)
{
    // A time reads from left to right in a mirrored layout too, and the edit would turn its sections round.
    setLayoutDirection(Qt::LeftToRight);
    setDisplayFormat("HH:mm:ss");
    SectionTyping::Install(this, lineEdit());
}

KvCalendar::KvCalendar(QWidget* parent)
    : QCalendarWidget(parent)
{
    setVerticalHeaderFormat(NoVerticalHeader);
    setMinimumHeight(210);

    QTextCharFormat weekend;
    weekend.setForeground(GetSkinColor("accentText"));
    setWeekdayTextFormat(Qt::Saturday, weekend);
    setWeekdayTextFormat(Qt::Sunday, weekend);
}

QDateTime KvCalendar::GetDateTime() const
{
    if (!m_field)
        return selectedDate().startOfDay();
    m_field->interpretText();
    return m_field->dateTime();
}

KvDateCalendar::KvDateCalendar(QWidget* parent)
    : QDateTimeEdit(parent)
    , m_calendar(new KvCalendar(this))
{
    m_calendar->m_field = this;
    setLayoutDirection(Qt::LeftToRight);
    setCalendarPopup(true);
    setCalendarWidget(m_calendar);
    ChangeDisplayType(DateAndTime);
    SectionTyping::Install(this, lineEdit());
}

void KvDateCalendar::InitDate(const QDateTime& dateTime)
{
    setDateTime(dateTime);
}

void KvDateCalendar::ChangeDisplayType(DisplayType type)
{
    setDisplayFormat(type == DateOnly ? DateFormat : DateTimeFormat);
}

KvCalendar* KvDateCalendar::GetKvCalendar() const
{
    return m_calendar;
}

KvDateTimeCalendar::KvDateTimeCalendar(QWidget* parent)
    : QWidget(parent)
    , m_field(new QPushButton(this))
    , m_start(QDate::currentDate().startOfDay())
    , m_end(QDate::currentDate(), QTime(23, 59, 59))
{
    m_field->setObjectName("btnRange");
    m_field->setAutoDefault(false);
    m_field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_field);
    connect(m_field, &QPushButton::clicked, this, &KvDateTimeCalendar::OpenPopup);
}

void KvDateTimeCalendar::SetSelDate(const QDateTime& start, const QDateTime& end)
{
    m_start = start;
    m_end = end;
    ShowRange();
}

void KvDateTimeCalendar::DateTimeRange(QDateTime& start, QDateTime& end) const
{
    start = m_start;
    end = m_end;
}

void KvDateTimeCalendar::SetRestrcitDateRange(int days)
{
    m_maxDays = days;
}

void KvDateTimeCalendar::resizeEvent(QResizeEvent* /*event*/)
{
    ShowRange();
}

void KvDateTimeCalendar::ShowRange()
{
    const QStringList texts = RangeTexts(m_start, m_end);
    const auto fullest = std::find_if(texts.begin(), texts.end() - 1, [this](const QString& text) {
        const QSize needed = m_field->fontMetrics().size(0, text);
        return needed.width() <= width() - RangeFieldMargins && needed.height() <= height();
    });
    m_field->setText(*fullest);
    m_field->setToolTip(texts.first());
}

void KvDateTimeCalendar::OpenPopup()
{
    // Two calendars take too long to build for a field that may never be opened.
    if (!m_popup) {
        m_popup = new RangePopup(this);
        connect(m_popup, &RangePopup::SignalChosen, this, &KvDateTimeCalendar::SetSelDate);
    }
    m_popup->Open(m_start, m_end, m_maxDays);
}

} // namespace KvGUI
