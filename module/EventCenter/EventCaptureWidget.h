#pragma once

#include "EventDetailInfo.h"

#include <QWidget>

#include <memory>

namespace Ui {
class EventCaptureWidget;
}

/// The picture that was taken with an event.
class EventCaptureWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EventCaptureWidget(QWidget* parent = nullptr);
    ~EventCaptureWidget() override;

    void SetInfo(const EventDetailInfo_t& detail);

private:
    std::unique_ptr<Ui::EventCaptureWidget> m_ui;
};
