/*
 * Shows a wait that lasts until OnStopWaitImmediately() sets m_stopped, the flag on which exec()
 * and done() both depend. The dialog keeps its width and takes a new height with each text.
 */
#include "KvWaitDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

namespace KvGUI {

KvWaitDialog::KvWaitDialog(QWidget* parent)
    : KvDialog(parent, NoCloseButton)
    , m_bar(new QProgressBar(this))
    , m_text(new QLabel(tr("Working..."), this))
    , m_percent(new QLabel(this))
{
    SetTitle(tr("Please wait"));
    // As wide as before, and as high as a text of up to three lines needs.
    setFixedWidth(380);
    // An empty range makes QProgressBar show its busy animation.
    m_bar->setRange(0, 0);
    m_bar->setTextVisible(false);
    m_text->setWordWrap(true);
    m_text->setObjectName("lblWaitText");

    auto* grid = new QGridLayout(GetCentralWidget());
    grid->setContentsMargins(22, 16, 22, 24);
    grid->setColumnStretch(0, 1);
    grid->addWidget(m_text, 0, 0);
    grid->addWidget(m_percent, 0, 1, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(m_bar, 1, 0, 1, 2);
    FitText();
}

void KvWaitDialog::SetText(const QString& text)
{
    m_text->setText(text);
    m_text->setToolTip(text);
    FitText();
}

void KvWaitDialog::FitText()
{
    constexpr int OneLineHeight = 110;
    constexpr int Margins = 2 * 22 + 6;
    // Room for the widest percentage is kept from the start, so the text does not wrap anew when a
    // number appears.
    const int percentWidth = m_percent->fontMetrics().horizontalAdvance(QStringLiteral("100%"));
    m_percent->setMinimumWidth(percentWidth);
    const int lines = m_text->heightForWidth(width() - Margins - percentWidth);
    setFixedHeight(OneLineHeight + qMax(0, lines - m_text->fontMetrics().height()));
}

int KvWaitDialog::exec()
{
    // A wait that ended early must not enter an event loop that nothing would end.
    return m_stopped ? Accepted : KvDialog::exec();
}

void KvWaitDialog::done(int result)
{
    // Escape and closing the window both arrive here through reject(), and are ignored until the
    // wait is over.
    if (m_stopped)
        KvDialog::done(result);
}

void KvWaitDialog::OnStopWaitImmediately()
{
    // Set before accept(), which goes through done() and would be ignored otherwise.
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
