#pragma once

#include <QDialog>
#include <QVariantAnimation>

namespace KvGUI {
class TitleBar;
}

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
    /// As high as its form needs, at the foot of its parent, rather than the parent's whole height.
    void SetFitHeight(bool fit);
    /// Slides in or out. A slide that another one interrupts does not report its end.
    void AnimaShow(bool show);

signals:
    void SignalAnimationFinished();
    /// For the close button, the Escape key and the window system's close request alike.
    void SignalBtnCloseClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void RequestClose();
    void Place();

    QWidget* m_body;
    KvGUI::TitleBar* m_titleBar;
    QWidget* m_central;
    QVariantAnimation m_slide;
    int m_width = 400;
    bool m_fitHeight = false;
    qreal m_shownPart = 0;
    bool m_slidingOut = false;
};

} // namespace Plumwick
