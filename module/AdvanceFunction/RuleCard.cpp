#include "RuleCard.h"

#include "WrapText.h"
#include "common/CEnableButtonItem.h"
#include "kit/GraphicsItems.h"
#include "kit/Skin.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {

constexpr QPointF CheckBoxPosition(10, 190);
constexpr QPointF SwitchPosition(110, 190);
constexpr QPointF EditPosition(160, 190);
constexpr QPointF DeletePosition(190, 190);

constexpr QRectF TitleRect(10, 11, 200, 19);
constexpr QRect FirstLineRect(10, 40, 200, 0); ///< As high as the font.
constexpr int LineSpacing = 5;
constexpr QLine Divider(11, 83, 200, 83);
constexpr QRectF BodyRect(10, 88, 200, 85);
constexpr int FooterTop = 180;

constexpr int BodyTextWidth = 190;
constexpr int BodyNameWidth = 160;
constexpr int ToolTipWidth = 500;

QPixmap Image(const QString& file)
{
    return Plumwick::CommonFun::GetSkinPixmap(SkinFolder::Rules, file);
}

QFont TitleFont()
{
    QFont font;
    font.setPointSize(12);
    font.setWeight(QFont::Bold);
    return font;
}

void DrawElidedText(QPainter* painter, const QRect& rect, const QString& text)
{
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(text, Qt::ElideRight, rect.width(), Qt::TextSingleLine));
}

} // namespace

RuleCardBase::RuleCardBase(const QMetaObject& kind, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_kind(kind)
{
    setFlag(ItemIsSelectable);
    setAcceptHoverEvents(true);
    resize(Size, Size);
    CreateChildItems();
    CreateTextItems();
    connect(this, &RuleCardBase::SignalItemSelected, this, &RuleCardBase::OnItemSelected);
}

void RuleCardBase::CreateChildItems()
{
    m_checkBox = new KvGUI::KvCheckBoxItem(this);
    m_checkBox->setPos(CheckBoxPosition);
    connect(m_checkBox, &KvGUI::KvCheckBoxItem::SignalCheckStateChanged, this, &RuleCardBase::OnCheckStateChanged);

    AddButton("remove", DeletePosition, QT_TRANSLATE_NOOP("RulePages", "Delete"), &RuleCardBase::OnBtnDeleteClicked);
    AddButton("Edit", EditPosition, QT_TRANSLATE_NOOP("RulePages", "Edit"), &RuleCardBase::OnBtnEditCkicked);

    m_switch = new CEnableButtonItem(Image("switchoff.png"), Image("switchon.png"), this);
    m_switch->setPos(SwitchPosition);
    connect(m_switch, &CEnableButtonItem::SignalClicked, this, &RuleCardBase::OnBtnEnabledClicked);
}

void RuleCardBase::AddButton(const QString& image, QPointF position, const char* toolTip, void (RuleCardBase::*slot)())
{
    auto* button = new KvGUI::KvIconButtonItem(Image(image + "-n.png"), Image(image + "-h.png"),
                                               Image(image + "-p.png"), Image(image + "-d.png"), this);
    button->setObjectName(toolTip);
    button->setPos(position);
    button->setToolTip(KindText(m_kind, toolTip));
    connect(button, &KvGUI::KvIconButtonItem::SignalClicked, this, slot);
}

void RuleCardBase::CreateTextItems()
{
    m_title = new KvGUI::KvSimpleTextItem({}, this);
    m_title->SetFont(TitleFont());
    m_title->SetRect(TitleRect);

    m_body = new KvGUI::KvSimpleTextItem({}, this);
    m_body->setPos(BodyRect.topLeft());
    m_body->SetFont(font());
    m_body->SetRect(QRectF(QPointF(), BodyRect.size()));
    m_body->SetWordWrap(true);
}

void RuleCardBase::SetColors(const CardColors& colors)
{
    m_colors = colors;
    m_title->SetTextPen(m_warning ? KvGUI::GetSkinColor("warning") : colors.titleText);
    m_body->SetTextPen(GetTextColor());
    update();
}

void RuleCardBase::SetWarning(bool warning)
{
    m_warning = warning;
    SetColors(m_colors);
}

QColor RuleCardBase::GetTextColor() const
{
    return m_warning ? KvGUI::GetSkinColor("warning") : m_colors.text;
}

void RuleCardBase::SetEnableState(bool on)
{
    m_switch->SetState(on);
    m_switch->setToolTip(
        KindText(m_kind, on ? QT_TRANSLATE_NOOP("RulePages", "Stop") : QT_TRANSLATE_NOOP("RulePages", "Start")));
}

bool RuleCardBase::IsSwitchedOn() const
{
    return m_switch->GetState();
}

QString RuleCardBase::GetTitle() const
{
    return m_title->GetText();
}

QString RuleCardBase::GetBody() const
{
    return m_body->GetText();
}

void RuleCardBase::SetTitle(const QString& deviceName, const QString& name)
{
    const QString title = QStringLiteral("%1-%2").arg(deviceName, name);
    m_title->SetText(title);
    m_title->setToolTip(WrapText(QFontMetrics(TitleFont()), title, ToolTipWidth));
}

void RuleCardBase::SetBodyText(const QString& text)
{
    const QFontMetrics metrics(font());
    const auto wrapped = [&](int limit) {
        QStringList paragraphs = text.split(QLatin1Char('\n'));
        for (QString& paragraph : paragraphs)
            paragraph = WrapText(metrics, paragraph, limit);
        return paragraphs.join(QLatin1Char('\n'));
    };
    m_body->SetText(wrapped(BodyTextWidth));
    m_body->setToolTip(wrapped(ToolTipWidth));
}

void RuleCardBase::SetBodyNames(const QStringList& names)
{
    const QFontMetrics metrics(font());
    const int room = std::max(1, int(BodyRect.height()) / metrics.lineSpacing());
    // A list longer than the card says how many it leaves out; the tooltip has them all.
    const int shown = names.size() <= room ? names.size() : room - 1;
    QStringList lines;
    for (int index = 0; index < shown; ++index)
        lines << metrics.elidedText(names[index], Qt::ElideRight, BodyNameWidth);
    if (shown < names.size())
        lines << QCoreApplication::translate("RulePages", "and %1 more").arg(names.size() - shown);
    m_body->SetText(lines.join(QLatin1Char('\n')));
    m_body->setToolTip(names.join(QLatin1Char('\n')));
}

void RuleCardBase::OnCheckStateChanged(bool bChecked)
{
    emit SignalItemSelected(bChecked);
    ReportChecked(bChecked);
}

void RuleCardBase::OnItemSelected(bool bSelected)
{
    setSelected(bSelected);
    m_checkBox->SetChecked(bSelected);
}

void RuleCardBase::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* /*widget*/)
{
    if (!painter || !option)
        return;
    DrawFrame(painter, *option);
    DrawBody(painter);
}

void RuleCardBase::DrawFrame(QPainter* painter, const QStyleOptionGraphicsItem& option) const
{
    QLinearGradient background(rect().topLeft(), rect().bottomLeft());
    background.setColorAt(0.1, m_colors.backgroundTop);
    background.setColorAt(1.0, m_colors.backgroundBottom);

    const QColor& unselected = option.state & QStyle::State_MouseOver ? m_colors.borderHover : m_colors.borderNormal;
    painter->setPen(option.state & QStyle::State_Selected ? m_colors.borderSelect : unselected);
    painter->setBrush(background);
    painter->drawRect(rect());

    painter->setPen(m_colors.divide);
    painter->drawLine(Divider);
    painter->setPen(m_colors.borderNormal);
    painter->drawLine(1, FooterTop, Size - 1, FooterTop);
}

void RuleCardBase::DrawBody(QPainter* painter) const
{
    painter->setPen(m_colors.text);
    painter->setFont(font());

    QRect lineRect = FirstLineRect;
    lineRect.setHeight(painter->fontMetrics().height());
    for (const QString& line : m_lines) {
        DrawElidedText(painter, lineRect, line);
        lineRect.translate(0, lineRect.height() + LineSpacing);
    }
}
