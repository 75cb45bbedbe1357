#pragma once

#include <QDialog>

namespace Plumwick {

/// A panel that slides in over the right side of its parent. The owner starts the slide and then runs exec(), and
/// ends that run when the slide out has finished: the panel never closes itself.
class CFloatDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CFloatDialog(QWidget* parent);

    /// It has no layout: a form is set up in it.
    QWidget* GetCentralWidget() const;
    void SetCentralWidgetStyle(const QString& styleSheet);
    void SetTitle(const QString& title);
    void SetFixWidth(int width);
    /// Slides in or out. A slide that another one interrupts does not report its end.
    void AnimaShow(bool show);

signals:
    void SignalAnimationFinished();
    /// For the close button, the Escape key and the window system's close request alike.
    void SignalBtnCloseClicked();
};

} // namespace Plumwick
