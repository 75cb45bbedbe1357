#include "HelpWidget.h"

#include <QLabel>

HelpWidget::HelpWidget(QWidget* parent)
    : KvCustomDialog(Ok, parent)
    , m_label(new QLabel(this))
{
    resize(400, 230);

    QFont font = m_label->font();
    font.setPointSize(12);
    m_label->setFont(font);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setGeometry(20, 35, width() - 20, height() - 80);

    connect(this, &KvCustomDialog::SignalOkButtonClicked, this, &QWidget::close);
}

void HelpWidget::SetText(const QString& text)
{
    m_label->setText(text);
}
