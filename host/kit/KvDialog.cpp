#include "KvDialog.h"

#include "Buttons.h"
#include "TitleBar.h"

#include <QBoxLayout>
#include <QKeyEvent>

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
    if (!m_buttonRow) {
        m_buttonRow = new QHBoxLayout;
        m_buttonRow->setContentsMargins(18, 6, 18, 12);
        m_buttonRow->setSpacing(10);
        m_buttonRow->addStretch();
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
    if (m_flag == CloseButton && event->matches(QKeySequence::Cancel))
        OnCloseBtmClicked();
    else
        QDialog::keyPressEvent(event);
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
