#include "KvWaitDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

namespace KvGUI {

KvWaitDialog::KvWaitDialog(QWidget* parent)
    : KvDialog(parent, NoCloseButton)
    , m_bar(new QProgressBar(this))
    , m_percent(new QLabel(this))
{
    SetTitle(tr("Please wait"));
    setFixedSize(340, 110);
    m_bar->setRange(0, 0);
    m_bar->setTextVisible(false);

    auto* grid = new QGridLayout(GetCentralWidget());
    grid->setContentsMargins(22, 16, 22, 24);
    grid->addWidget(new QLabel(tr("Working..."), this), 0, 0);
    grid->addWidget(m_percent, 0, 1, Qt::AlignRight);
    grid->addWidget(m_bar, 1, 0, 1, 2);
}

int KvWaitDialog::exec()
{
    return m_stopped ? Accepted : KvDialog::exec();
}

void KvWaitDialog::done(int result)
{
    if (m_stopped)
        KvDialog::done(result);
}

void KvWaitDialog::OnStopWaitImmediately()
{
    m_stopped = true;
    accept();
}

void KvWaitDialog::OnWaitRateValue(int percent)
{
    m_bar->setRange(0, 100);
    m_bar->setValue(qBound(0, percent, 100));
    m_percent->setText(m_bar->text());
}

} // namespace KvGUI
