#include "RuleCardPage.h"
#include "ui_RuleCardPage.h"

RuleCardPageBase::RuleCardPageBase(const QMetaObject& kind, RuleGridBase* grid, QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::RuleCardPage>())
    , m_grid(grid)
{
    setObjectName(kind.className());
    m_ui->setupUi(this);
    m_ui->m_chAll->setText(KindText(kind, QT_TRANSLATE_NOOP("RulePages", "Select All")));

    grid->setObjectName("m_pGraphicsView");
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setFrameShape(QFrame::NoFrame);
    grid->SetFixedSceneRect(true);
    m_ui->verticalLayout->addWidget(grid);

    connect(m_ui->m_chAll, &QCheckBox::clicked, this, &RuleCardPageBase::OnBtnAllChecked);
    connect(grid, &RuleGridBase::SgnCheckItemsSelected, this, &RuleCardPageBase::OnCheckItemSelected,
            Qt::QueuedConnection);
}

RuleCardPageBase::~RuleCardPageBase() = default;

void RuleCardPageBase::PrepareForNewCards()
{
    m_ui->m_chAll->setCheckState(Qt::Unchecked);
    ensurePolished(); // That is when the style sheet sets the colours.
    m_grid->SetColors(m_colors);
}

void RuleCardPageBase::OnBtnAllChecked()
{
    // A box that has once shown the partial state passes through it on the operator's clicks too.
    if (m_ui->m_chAll->checkState() == Qt::PartiallyChecked)
        m_ui->m_chAll->setCheckState(Qt::Checked);
    m_grid->SelectAll(m_ui->m_chAll->checkState());
}

void RuleCardPageBase::OnCheckItemSelected()
{
    // Counted afresh: the cards may have been replaced since the signal was queued.
    const int selected = SelectedCount();
    const Qt::CheckState some = selected < m_grid->GetCount() ? Qt::PartiallyChecked : Qt::Checked;
    m_ui->m_chAll->setCheckState(selected == 0 ? Qt::Unchecked : some);
}
