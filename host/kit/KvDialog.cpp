/*
 * Builds the frame that the kit's dialogs share: a title bar over a central widget, then a row of
 * footer buttons that is made with the first of them. Showing a hidden dialog passes through
 * setVisible(), which sizes and places it before QDialog shows it. A dialog too large for its area
 * has its central widget moved into a scroll area, which then stays. KvCustomDialog fills the
 * footer with OK and Cancel and passes their clicks on as signals.
 */
#include "KvDialog.h"

#include "Buttons.h"
#include "TitleBar.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>

namespace KvGUI {

KvDialog::KvDialog(QWidget* parent, Flag flag)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_flag(flag)
    , m_titleBar(
          new TitleBar(flag == CloseButton ? TitleBar::Closable | TitleBar::MovesWindow : TitleBar::MovesWindow, this))
    , m_central(new QWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addWidget(m_central, 1);

    connect(m_titleBar, &TitleBar::SignalCloseClicked, this, &KvDialog::OnCloseBtmClicked);
}

QWidget* KvDialog::GetCentralWidget() const
{
    return m_central;
}

void KvDialog::SetTitle(const QString& title)
{
    setWindowTitle(title);
    m_titleBar->SetTitle(title);
}

void KvDialog::OnCloseBtmClicked()
{
    close();
}

QPushButton* KvDialog::AddFooterButton(const QString& text, ButtonRole role)
{
    // Made on the first call, so that a dialog without footer buttons has no empty margins at its
    // foot. The stretch comes first and pushes the buttons to the trailing edge, in the order of
    // the calls.
    if (!m_buttonRow) {
        m_buttonRow = new QHBoxLayout;
        m_buttonRow->setContentsMargins(18, 6, 18, 12);
        m_buttonRow->setSpacing(10);
        m_buttonRow->addStretch();
        // The cast holds because the constructor installed a QVBoxLayout, and QWidget refuses a
        // second layout while it has one.
        static_cast<QBoxLayout*>(layout())->addLayout(m_buttonRow);
    }

    QPushButton* button = nullptr;
    if (role == ButtonRole::Main)
        button = new KvPushButton(text, this);
    else
        button = new KvSubPushButton(text, this);
    button->setDefault(role == ButtonRole::Main);
    m_buttonRow->addWidget(button);
    return button;
}

void KvDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape takes the same path as the title bar's button, so an override of OnCloseBtmClicked()
    // sees both. Without that button the key goes to QDialog, whose reject() ends in done().
    if (m_flag == CloseButton && event->matches(QKeySequence::Cancel))
        OnCloseBtmClicked();
    else
        QDialog::keyPressEvent(event);
}

void KvDialog::setVisible(bool visible)
{
    // Only the change from hidden to shown places the dialog; showing it again while it is open
    // leaves it where the operator moved it.
    if (visible && !isVisible())
        PlaceOnScreen();
    QDialog::setVisible(visible);
}

QRect KvDialog::AvailableArea(const QRect& window) const
{
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : this->screen();
    const QRect available = screen ? screen->availableGeometry() : window;
    // An owner of 1280 by 720 on an area of 800 by 600 becomes the area itself.
    if (owner && (window.width() > available.width() || window.height() > available.height()))
        return window;
    return available;
}

void KvDialog::PlaceOnScreen()
{
    // Polishing applies the style's fonts and paddings, on which the size hint below depends. A
    // size that was set beforehand is kept.
    ensurePolished();
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect window = owner && owner->isVisible() ? owner->frameGeometry() : QRect();
    const QRect area = AvailableArea(window.isValid() ? window : QRect(QPoint(), size()));

    if (width() > area.width() || height() > area.height()) {
        if (!m_scroller) {
            m_scroller = new QScrollArea(this);
            m_scroller->setObjectName("KvDialogBody");
            m_scroller->setFrameShape(QFrame::NoFrame);
            m_scroller->setWidgetResizable(true);
            m_scroller->viewport()->setAutoFillBackground(false);
            // What the body takes now, at the size asked for, is what it scrolls through.
            layout()->activate();
            // A resizable scroll area squeezes its widget as far as the minimum size allows. This
            // minimum makes the body scroll instead.
            m_central->setMinimumSize(m_central->minimumSizeHint().expandedTo(m_central->size()));
            // replaceWidget() hands over the old layout item, not the widget, for deletion. It
            // must run before setWidget(), which reparents m_central and so takes it out of the
            // layout, losing its place there.
            delete layout()->replaceWidget(m_central, m_scroller);
            m_scroller->setWidget(m_central);
        }
        const QSize fitting = size().boundedTo(area.size());
        // resize() honours the minimum size: a dialog fixed at 900 pixels high could not shrink to
        // 700 unless its limits came down first.
        setMinimumSize(minimumSize().boundedTo(fitting));
        setMaximumSize(maximumSize().boundedTo(fitting));
        resize(fitting);
    }

    QRect place(QPoint(), size());
    place.moveCenter(window.isValid() ? window.center() : area.center());
    // QRect::right() is left + width - 1, hence the + 1: in an area from 0 to 999, a dialog 400
    // wide may start at 600 at most.
    place.moveLeft(qBound(area.left(), place.left(), area.right() - place.width() + 1));
    place.moveTop(qBound(area.top(), place.top(), area.bottom() - place.height() + 1));
    move(place.topLeft());
}

KvCustomDialog::KvCustomDialog(StandardButtons buttons, QWidget* parent, Flag flag)
    : KvDialog(parent, flag)
{
    if (buttons.testFlag(Ok)) {
        m_okButton = AddFooterButton(tr("OK"), ButtonRole::Main);
        connect(m_okButton, &QPushButton::clicked, this, &KvCustomDialog::SignalOkButtonClicked);
    }
    if (buttons.testFlag(Cancel)) {
        m_cancelButton = AddFooterButton(tr("Cancel"), ButtonRole::Lesser);
        connect(m_cancelButton, &QPushButton::clicked, this, &KvCustomDialog::SignalCancelButtonClicked);
    }
}

QPushButton* KvCustomDialog::GetButton(StandardButton button) const
{
    return button == Ok ? m_okButton : m_cancelButton;
}

} // namespace KvGUI
