#pragma once

#include <QByteArray>

/// What the client needs in order to bring one of its windows back after a restart.
class QRecoverSubWndBase
{
public:
    QRecoverSubWndBase(int windowNumber, int moduleIndex, QByteArray className, bool shown)
        : windowNumber(windowNumber)
        , moduleIndex(moduleIndex)
        , className(std::move(className))
        , shown(shown)
    {
    }

    const int windowNumber;
    const int moduleIndex;
    const QByteArray className;
    const bool shown;
};
