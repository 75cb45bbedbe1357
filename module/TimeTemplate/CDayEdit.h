#pragma once

#include "common/TimeSections.h"

#include <QWidget>

#include <memory>

class QMouseEvent;

namespace Ui {
class CDayEdit;
}

/// The bar on which the sections of one day are drawn and erased.
///
/// It does not act on the mouse. It reports the drag, and its owner calls StartEdit(), Editing() and EndEdit() back,
/// on several bars at once if it likes. A drag changes a working copy of the day, which is what the bar paints; the
/// getters hand out the day as it was last committed.
class CDayEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor clrDateBackground MEMBER m_clrDateBackground)
    Q_PROPERTY(QColor clrDateTimeGap MEMBER m_clrDateTimeGap)
    Q_PROPERTY(QColor clrDateTimebarBegin MEMBER m_clrDateTimebarBegin)
    Q_PROPERTY(QColor clrDateTimebarEnd MEMBER m_clrDateTimebarEnd)

public:
    explicit CDayEdit(QWidget* parent = nullptr);
    ~CDayEdit() override;

    /// Takes the sections as they are, whatever their number and order.
    void SetTimeScheme(const TimeScheme& scheme);
    void GetTimeScheme(TimeScheme& scheme) const { scheme = m_vecTimeScheme; }
    void SetDayTimeSection(const AcsDayTimeSection_t& day) { SetTimeScheme(TimeSections::SchemeOf(day)); }
    /// The day index is the owner's to set.
    void GetDayTimeSection(AcsDayTimeSection_t& day) const { day = TimeSections::ToDayRecord(m_vecTimeScheme); }
    void ClearTimeScheme() { SetTimeScheme({}); }

    void SetMaxSection(int sections) { m_nMaxSection = sections; }
    int GetMaxSection() const { return m_nMaxSection; }
    void SetDayIndex(int dayIndex) { m_nDayIndex = dayIndex; }
    /// A disabled bar emits none of its signals.
    void SetEditEnable(bool enable) { setEnabled(enable); }
    /// The area that spans the day, in whose coordinates the signals and the edit operations speak.
    QWidget* GetDisplay() const;

    // The range of an edit only grows. A bar that is not active follows the range without applying it.

    void StartEdit(bool bActive, bool bEraseMode, int x);
    void Editing(bool bActive, int x);
    /// False when the day would have more sections than the limit: the whole edit is then undone.
    bool EndEdit();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// An edit that starts on a section erases.
    void SignalEditStart(QPoint point, bool bEraseMode);
    void SignalEditing(QPoint point);
    void SignalEditReady();

private:
    int TimeAt(int x) const;
    void UpdateEditScheme();
    void HandleMouse(const QMouseEvent& event);
    void Hover(int x);
    void PaintDisplay();

    std::unique_ptr<Ui::CDayEdit> m_ui;
    TimeScheme m_vecTimeScheme;
    TimeScheme m_vecEditScheme;
    int m_nEditStart = 0;
    int m_nEditEnd = 0;
    bool m_bEditing = false;
    bool m_bEraseMode = false; ///< While idle: whether the pointer rests on a section.
    int m_nDayIndex = 0;
    int m_nMaxSection = 6;
    QPixmap m_drawCursor;
    QPixmap m_eraseCursor;
    QColor m_clrDateBackground;
    QColor m_clrDateTimeGap;
    QColor m_clrDateTimebarBegin;
    QColor m_clrDateTimebarEnd;
};
