#include "CNavigationBarCtrl.h"

#include <QButtonGroup>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace Plumwick {

namespace {

constexpr int EntryHeight = 80;
constexpr int LowEntryHeight = 62;
constexpr int IconSize = 24;
constexpr int TextHeight = 32;
constexpr int ShadeWidth = 4;

/// QToolButton cannot wrap its text, so the style draws only the background.
class Entry : public QToolButton
{
public:
    using QToolButton::QToolButton;

    QSize sizeHint() const override { return {IconSize, EntryHeight}; }
    QSize minimumSizeHint() const override { return {IconSize, LowEntryHeight}; }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.text.clear();
        option.icon = {};
        QStylePainter painter(this);
        painter.drawComplexControl(QStyle::CC_ToolButton, option);

        const QIcon::Mode mode = isChecked() ? QIcon::Selected : underMouse() ? QIcon::Active : QIcon::Normal;
        const int top = (height() - IconSize - TextHeight) / 2;
        icon().paint(&painter, QRect(0, top, width(), IconSize), Qt::AlignCenter, mode);
        painter.setPen(palette().color(mode == QIcon::Normal ? QPalette::ButtonText : QPalette::BrightText));
        painter.drawText(rect().adjusted(0, top + IconSize + 3, 0, 0), Qt::AlignHCenter | Qt::TextWordWrap, text());
    }
};

} // namespace

CNavigationBarCtrl::CNavigationBarCtrl(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_entries(new QButtonGroup(this))
{
    setAttribute(Qt::WA_StyledBackground);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addStretch(1);
}

void CNavigationBarCtrl::AddItem(int index, const QIcon& icon, const QString& text)
{
    auto* entry = new Entry(this);
    entry->setCheckable(true);
    entry->setFocusPolicy(Qt::TabFocus);
    entry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    entry->setIcon(icon);
    entry->setText(text);
    m_entries->addButton(entry, index);
    m_layout->insertWidget(m_layout->count() - 1, entry);
    connect(entry, &QToolButton::clicked, this, [this, index] { emit SignalClickedItem(index); });
    SizeChange();
}

void CNavigationBarCtrl::SetCurrentIndex(int index)
{
    if (QAbstractButton* entry = m_entries->button(index))
        entry->setChecked(true);
}

int CNavigationBarCtrl::GetCurrentIndex() const
{
    return m_entries->checkedId();
}

void CNavigationBarCtrl::SetShadeWidgetParent(QWidget* parent)
{
    delete m_shade;
    m_shade = new QWidget(parent);
    m_shade->setObjectName("wgtNavigationShade");
    m_shade->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_shade->show();
    SizeChange();
}

void CNavigationBarCtrl::SetAutoType(bool automatic)
{
    m_shrinks = automatic;
    SizeChange();
}

void CNavigationBarCtrl::SizeChange()
{
    for (QAbstractButton* entry : m_entries->buttons())
        entry->setMinimumHeight(m_shrinks ? LowEntryHeight : EntryHeight);

    if (m_shade) {
        // The shade falls on the page, which lies to the left of the bar in a right-to-left layout.
        const QPoint edge = isRightToLeft() ? QPoint(-ShadeWidth, 0) : QPoint(width(), 0);
        const QPoint corner = m_shade->parentWidget()->mapFromGlobal(mapToGlobal(edge));
        m_shade->setGeometry(QRect(corner, QSize(ShadeWidth, height())));
        m_shade->raise();
    }
}

void CNavigationBarCtrl::resizeEvent(QResizeEvent* /*event*/)
{
    SizeChange();
}

} // namespace Plumwick
