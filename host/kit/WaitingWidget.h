#pragma once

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
};
