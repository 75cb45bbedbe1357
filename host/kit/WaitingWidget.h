#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

/// A busy overlay that covers its parent and keeps the mouse and the keys from it. It starts hidden.
class WaitingWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int NoTimeOut = -1;

    explicit WaitingWidget(QWidget* parent);

    /// After how many seconds the next wait ends by itself.
    void SetTimeOut(int seconds);
    void SetPressESCToCancel(bool cancel);
    void StartWaiting();
    /// Unless `immediately`, the overlay stays just long enough not to flicker.
    void StopWaiting(bool immediately);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect SpinnerRect() const;

    QTimer m_end;
    QTimer m_frames;
    QElapsedTimer m_waited;
    int m_timeOut = NoTimeOut;
    bool m_escapeCancels = false;
};
