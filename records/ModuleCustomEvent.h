#pragma once

#include <QEvent>

class QRecoverSubWndBase;

/// The client's request to a plugin's page: show one of its entries, or hand over a recovery sub-window.
struct ModuleCustomEvent : QEvent
{
    static constexpr auto EventType = QEvent::Type(QEvent::User + 1);
    static constexpr int RecoverSubWindow = 106;

    explicit ModuleCustomEvent(int command, int windowNumber = 0, QRecoverSubWndBase** subWindow = nullptr)
        : QEvent(EventType)
        , command(command)
        , windowNumber(windowNumber)
        , subWindow(subWindow)
    {
    }

    alignas(8) int command; ///< Aligned, or g++ would move it into the tail padding of QEvent.
    int reserved = 0;
    int windowNumber;
    QRecoverSubWndBase** subWindow; ///< Receives the sub-window, which the client takes over. May be null.
};
