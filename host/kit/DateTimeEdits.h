#pragma once

#include <QCalendarWidget>
#include <QDateTimeEdit>

namespace KvGUI {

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
};

} // namespace KvGUI
