#pragma once

#include <QFrame>

#include <optional>

class QLabel;

namespace KvGUI {

/// The title and the close button of a frameless window.
class TitleBar : public QFrame
{
    Q_OBJECT

public:
    enum Option { Closable = 1, MovesWindow = 2 };
    Q_DECLARE_FLAGS(Options, Option)

    TitleBar(Options options, QWidget* parent);

    void SetTitle(const QString& title);

signals:
    void SignalCloseClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Options m_options;
    QLabel* m_title;
    std::optional<QPoint> m_grip; ///< Where in the window it is held, during a drag.
};

} // namespace KvGUI

Q_DECLARE_OPERATORS_FOR_FLAGS(KvGUI::TitleBar::Options)
