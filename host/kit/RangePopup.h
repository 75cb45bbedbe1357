#pragma once

#include <QDateTime>
#include <QFrame>

class QCalendarWidget;
class QGridLayout;
class QLabel;
class QPushButton;
class QTimeEdit;

namespace KvGUI {

/// What a KvDateTimeCalendar drops down: a calendar and a time for each end of the range.
class RangePopup : public QFrame
{
    Q_OBJECT

public:
    explicit RangePopup(QWidget* field);

    /// `maxDays` is 0 for a range of any length.
    void Open(const QDateTime& start, const QDateTime& end, int maxDays);

signals:
    void SignalChosen(const QDateTime& start, const QDateTime& end);

private:
    struct Editor
    {
        QCalendarWidget* calendar;
        QTimeEdit* time;

        QDateTime Value() const;
        void SetValue(const QDateTime& value) const;
    };

    Editor AddEditor(int column, const QString& name, const QString& title);
    QString Objection() const;
    void Validate();
    void MoveToField();

    QGridLayout* m_grid;
    QLabel* m_objection;
    QPushButton* m_okButton;
    Editor m_start;
    Editor m_end;
    int m_maxDays = 0;
};

} // namespace KvGUI
