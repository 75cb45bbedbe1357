#pragma once

#include <QWidget>

/// The popup behind the door form's detail button. That button is hidden, so the popup has no text and never opens.
class COpenModeDetail : public QWidget
{
    Q_OBJECT

public:
    explicit COpenModeDetail(QWidget* parent);
};
