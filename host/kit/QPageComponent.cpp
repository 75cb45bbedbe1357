/*
 * Shows and changes a position in a paged list, without holding any of the list's data. The
 * setters change the state and end in Refresh(), which derives the labels and the enabled buttons
 * from it. TurnTo() and OnSizeChosen(), which the operator's actions reach, use the same setters
 * and then emit a signal, so a listener finds the state already up to date.
 */
#include "QPageComponent.h"

#include "ComboBoxes.h"
#include "Skin.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int ControlHeight = 26;
}

// MakeButton() runs while the members are still being initialised, so it must not use any of them.
QPageComponent::QPageComponent(QWidget* parent)
    : QWidget(parent)
    , m_countLabel(new QLabel(this))
    , m_sizes(new KvGUI::KvComboBox(this))
    , m_first(MakeButton("btnFirst", "page-first", tr("First page")))
    , m_previous(MakeButton("btnPrevious", "page-previous", tr("Previous page")))
    , m_pageLabel(new QLabel(this))
    , m_next(MakeButton("btnNext", "page-next", tr("Next page")))
    , m_last(MakeButton("btnLast", "page-last", tr("Last page")))
{
    // Without this a style sheet's background is not drawn for a subclass of QWidget.
    setAttribute(Qt::WA_StyledBackground);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_countLabel->setObjectName("lblPagerCount");
    m_pageLabel->setObjectName("lblPagerPage");
    m_pageLabel->setAlignment(Qt::AlignCenter);
    m_pageLabel->setMinimumWidth(56);
    m_sizes->setObjectName("cmbPageSize");
    m_sizes->setFixedSize(64, ControlHeight);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 7, 12, 7);
    layout->setSpacing(4);
    layout->addWidget(m_countLabel, 1);
    layout->addWidget(new QLabel(tr("Per page"), this));
    layout->addSpacing(4);
    layout->addWidget(m_sizes);
    layout->addSpacing(16);
    for (QWidget* control : std::initializer_list<QWidget*>{m_first, m_previous, m_pageLabel, m_next, m_last})
        layout->addWidget(control);

    connect(m_first, &QPushButton::clicked, this, [this] { TurnTo(1); });
    connect(m_previous, &QPushButton::clicked, this, [this] { TurnTo(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { TurnTo(m_page + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { TurnTo(m_pages); });
    connect(m_sizes, qOverload<int>(&QComboBox::currentIndexChanged), this, &QPageComponent::OnSizeChosen);

    SetNumPerPage({20, 50, 100}, false);
    ShowArrows();
}

void QPageComponent::changeEvent(QEvent* event)
{
    // The direction can change while the pager is on show, so the icons are made again.
    if (event->type() == QEvent::LayoutDirectionChange)
        ShowArrows();
    QWidget::changeEvent(event);
}

void QPageComponent::ShowArrows()
{
    const bool mirrored = isRightToLeft();
    const auto pixmap = [mirrored](const QString& file) {
        const QPixmap drawn = KvGUI::GetKitPixmap(file);
        return mirrored ? QPixmap::fromImage(drawn.toImage().mirrored(true, false)) : drawn;
    };
    for (QPushButton* button : {m_first, m_previous, m_next, m_last}) {
        // The name is kept as a property so that the icons can be rebuilt: "page-first" gives
        // "page-first-n.png", and "page-first-d.png" for the disabled button.
        const QString image = button->property("arrowImage").toString();
        QIcon icon(pixmap(image + "-n.png"));
        icon.addPixmap(pixmap(image + "-d.png"), QIcon::Disabled);
        button->setIcon(icon);
    }
}

QPushButton* QPageComponent::MakeButton(const QString& name, const QString& image, const QString& toolTip)
{
    auto* button = new QPushButton(this);
    button->setProperty("arrowImage", image);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    // In a dialog, an auto-default button could take the Enter key from the dialog's main button.
    // Focus by Tab alone means that a click leaves the focus where it was.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    button->setFixedSize(ControlHeight, ControlHeight);
    return button;
}

void QPageComponent::SetNumPerPage(const QList<int>& sizes, bool fixed)
{
    // Clearing and filling the box changes its current index, which would run OnSizeChosen() and
    // emit SignalOnPerPage.
    const QSignalBlocker quiet(m_sizes);
    m_sizes->clear();
    for (const int size : sizes)
        m_sizes->addItem(QString::number(size), size);
    m_sizes->setEnabled(!fixed);

    // An empty list yields 0 here; the lower limit of 1 keeps SetCount() from dividing by zero.
    m_pageSize = qMax(1, sizes.value(0));
    m_page = 1;
    SetCount(m_count);
}

int QPageComponent::GetNumPerPage() const
{
    return m_pageSize;
}

void QPageComponent::SetCount(int count)
{
    m_count = qMax(0, count);
    // Rounds up: at 20 per page, 100 rows make 5 pages, 101 make 6 and none make 0.
    SetTotalPage(m_count / m_pageSize + (m_count % m_pageSize != 0));
}

int QPageComponent::GetCount() const
{
    return m_count;
}

void QPageComponent::SetTotalPage(int pages)
{
    // Replaces the number worked out from the count, until the next SetCount() or change of page
    // size.
    m_pages = pages;
    Refresh();
}

int QPageComponent::GetTotalPage() const
{
    return m_pages;
}

void QPageComponent::SetCurPage(int page)
{
    // Only the lower end is bounded here. TurnTo() bounds the upper one.
    m_page = qMax(1, page);
    Refresh();
}

int QPageComponent::GetCurPage() const
{
    return m_page;
}

void QPageComponent::TurnTo(int page)
{
    // From page 9 of 4, Previous asks for 8 and lands on 4. With no pages the bound is 0, which
    // SetCurPage() raises to 1, so the signal carries m_page and not the page asked for.
    SetCurPage(qMin(page, m_pages));
    emit SignalOnPage(m_page);
}

void QPageComponent::OnSizeChosen()
{
    m_pageSize = qMax(1, m_sizes->currentData().toInt());
    m_page = 1;
    // The count is the same, but the number of pages must be worked out again for the new size.
    SetCount(m_count);
    emit SignalOnPerPage(m_pageSize);
}

void QPageComponent::Refresh()
{
    m_countLabel->setText(tr("Total: %L1").arg(m_count));
    // An empty list reads "1 / 1", and all four buttons below are disabled.
    m_pageLabel->setText(QString("%L1 / %L2").arg(m_page).arg(qMax(1, m_pages)));
    m_first->setEnabled(m_page > 1);
    m_previous->setEnabled(m_page > 1);
    m_next->setEnabled(m_page < m_pages);
    m_last->setEnabled(m_page < m_pages);
}
