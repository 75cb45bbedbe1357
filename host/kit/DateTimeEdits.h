#pragma once

#include <QCalendarWidget>
#include <QDateTimeEdit>

class QPushButton;

namespace KvGUI {

class RangePopup;

class KvTimeEdit : public QTimeEdit
{
    Q_OBJECT

public:
    explicit KvTimeEdit(QWidget* parent = nullptr);
};

/// The calendar that a KvDateCalendar drops down.
class KvCalendar : public QCalendarWidget
{
    Q_OBJECT

public:
    explicit KvCalendar(QWidget* parent = nullptr);

    /// What its field shows, whether it was typed or picked.
    QDateTime GetDateTime() const;

private:
    friend class KvDateCalendar;

    QDateTimeEdit* m_field = nullptr;
};

/// A date field with a calendar.
class KvDateCalendar : public QDateTimeEdit
{
    Q_OBJECT

public:
    enum DisplayType { DateOnly = 0, DateAndTime = 1 };

    explicit KvDateCalendar(QWidget* parent = nullptr);

    void InitDate(const QDateTime& dateTime);
    void ChangeDisplayType(DisplayType type);
    KvCalendar* GetKvCalendar() const;

private:
    KvCalendar* m_calendar;
};

/// A field that shows a range of time and drops down an editor for both of its ends.
class KvDateTimeCalendar : public QWidget
{
    Q_OBJECT

public:
    explicit KvDateTimeCalendar(QWidget* parent = nullptr);

    /// Takes the range as it is, even against the restriction.
    void SetSelDate(const QDateTime& start, const QDateTime& end);
    void DateTimeRange(QDateTime& start, QDateTime& end) const;
    /// The operator cannot choose an end more than this many days after the start.
    void SetRestrcitDateRange(int days);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowRange();
    void OpenPopup();

    QPushButton* m_field;
    RangePopup* m_popup = nullptr;
    QDateTime m_start;
    QDateTime m_end;
    int m_maxDays = 0;
};

} // namespace KvGUI
