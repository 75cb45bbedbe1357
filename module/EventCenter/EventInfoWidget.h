#pragma once

#include "EventDetailInfo.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class EventInfoWidget;
}

/// What happened, where and when, and to whom.
class EventInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EventInfoWidget(QWidget* parent = nullptr);
    ~EventInfoWidget() override;

    void SetInfo(const EventDetailInfo_t& detail);
    void ClearInfo();
    /// Cuts the text to fit, and leaves all of it in the tooltip.
    static void ElideLabel(QLabel* label);

private:
    void ShowDepartment(const QString& path);

    std::unique_ptr<Ui::EventInfoWidget> m_ui;
};
