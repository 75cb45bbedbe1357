/*
 * Keeps the group cards of a rule editor in a scroll area, numbers them from 1 and flows them in
 * rows. At most one card is selected, and readers are added to that one; a removal by code
 * searches the cards in order. Adding or removing a card always ends with a new layout, Add tip
 * and hint, since all three depend on the list of cards. Removals that start in a card go out as
 * signals, so that the editor can untick its tree.
 */
#include "GroupArea.h"
#include "ui_GroupArea.h"

#include "RuleKind.h"
#include "common/EmptyListNote.h"
#include "common/Prompts.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

constexpr int MaxReaders = 8;

constexpr int Margin = 10;
constexpr int HorizontalSpacing = 30;
constexpr int VerticalSpacing = 10;
constexpr int ScrollBarRoom = 15;

} // namespace

GroupArea::GroupArea(const QMetaObject& kind, const char* skinFolder, int maxCards, QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::GroupArea>())
    , m_maxCards(maxCards)
{
    // The concrete class comes in as kind because metaObject() still answers for GroupArea while
    // this constructor runs. Later calls, as in AddReader, can use metaObject() itself.
    ApplyClassStyleSheet(this, kind, skinFolder, "GroupArea.css");
    setObjectName(kind.className());
    m_ui->setupUi(this);
    m_ui->m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_ui->m_btnAdd->setText(KindText(kind, QT_TRANSLATE_NOOP("RulePages", "Add")));
    m_ui->m_btnAdd->setToolTip(m_ui->m_btnAdd->text());
    connect(m_ui->m_btnAdd, &QPushButton::clicked, this, &GroupArea::OnBtnAddClicked);
    m_hint = EmptyListNote::Over(m_ui->m_pScrollArea);
    ShowHint();
}

void GroupArea::SetControllerChosen(bool chosen)
{
    // Set first: both the tip and the hint read it.
    m_controllerChosen = chosen;
    m_ui->m_btnAdd->setEnabled(chosen);
    ShowAddTip();
    ShowHint();
}

void GroupArea::ShowAddTip()
{
    QString tip = m_ui->m_btnAdd->text();
    if (!m_controllerChosen)
        tip = QCoreApplication::translate("RulePages", "Choose a controller first.");
    else if (m_cards.size() >= m_maxCards)
        tip = QCoreApplication::translate("RulePages", "A rule has %n group(s) at most.", nullptr, m_maxCards);
    m_ui->m_btnAdd->setToolTip(tip);
}

void GroupArea::ShowHint()
{
    QString hint;
    if (!m_controllerChosen)
        hint = QCoreApplication::translate("RulePages", "Choose a controller, then add groups of its doors here.");
    else if (m_cards.isEmpty())
        hint = QCoreApplication::translate("RulePages",
                                           "Press Add to make a group, then tick in the tree what belongs in it.");
    m_hint->ShowReason(hint);
}

// Defined here, where Ui::GroupArea is a complete type, as unique_ptr needs for deleting it.
GroupArea::~GroupArea() = default;

void GroupArea::HideTitleBar()
{
    m_ui->wgtTitle->hide();
}

bool GroupArea::AddReader(const DoorGroupItem_t& item)
{
    GroupCard* card = GetSelectedGroupCard();
    if (!card)
        return false;
    // A card with 7 readers takes one more; at 8 the reader is refused, and the false result lets
    // the caller undo the tick.
    if (card->GetReaderCount() >= MaxReaders) {
        const char* tooMany = QT_TRANSLATE_NOOP("RulePages", "Reader count can not be more than %1!");
        ShowToast(KindText(*metaObject(), tooMany).arg(MaxReaders));
        return false;
    }
    card->AddReaderRow(item);
    return true;
}

void GroupArea::AddReaders(const QVector<DoorGroupItem_t>& items)
{
    for (const DoorGroupItem_t& item : items)
        AddReader(item);
}

void GroupArea::RemoveReader(const QString& code)
{
    for (GroupCard* card : qAsConst(m_cards)) {
        if (card->RemoveReaderRow(code))
            return;
    }
}

void GroupArea::ClearAllReaders()
{
    for (GroupCard* card : qAsConst(m_cards))
        card->ClearReaderRows();
}

GroupCard* GroupArea::GetSelectedGroupCard() const
{
    const auto selected = std::find_if(m_cards.begin(), m_cards.end(), std::mem_fn(&GroupCard::IsSelected));
    return selected != m_cards.end() ? *selected : nullptr;
}

void GroupArea::SelectGroupCard(const GroupCard* selected)
{
    // One pass selects the given card and deselects the rest, so two cards are never selected
    // together. Null matches no card.
    for (GroupCard* card : qAsConst(m_cards))
        card->SetSelected(card == selected);
}

void GroupArea::OnSelectSmallGroup(QWidget* pWidget)
{
    if (const auto* card = qobject_cast<GroupCard*>(pWidget))
        SelectGroupCard(card);
}

void GroupArea::OnBtnAddClicked()
{
    const char* tooMany = QT_TRANSLATE_NOOP("RulePages", "Group count can not be more than %1!");
    // Add stays enabled when the limit is reached; the tip and this message explain why no card
    // comes.
    if (m_cards.size() < m_maxCards)
        AddGroupCard();
    else
        ShowToast(KindText(*metaObject(), tooMany).arg(m_maxCards));
}

void GroupArea::AddGroupCard(const QString& name)
{
    GroupCard* card = CreateCard(m_ui->m_pScrollAreaWidget);
    m_cards << card;
    SelectGroupCard(card);
    // The number goes before the name: SetGroupID writes the default title, which a given name
    // then replaces. An empty name leaves the default standing.
    card->SetGroupID(m_cards.size());
    card->SetGroupName(name);

    connect(card, &GroupCard::SignalCloseSmallGroupWidget, this, &GroupArea::OnRemoveSmallGroup);
    connect(card, &GroupCard::SignalClickSmallGroupItem, this, &GroupArea::OnClickSmallGroupItem);
    connect(card, &GroupCard::SignalDeleteSmallGroupItem, this, &GroupArea::OnDeleteSmallGroupItem);
    connect(card, &GroupCard::SignalSmallGroupSelected, this, &GroupArea::OnSelectSmallGroup);
    card->show();
    UpdateCardLayout();
    ShowAddTip();
    ShowHint();
}

void GroupArea::OnRemoveSmallGroup(int iGroupID)
{
    GroupCard* card = FindGroupCard(iGroupID);
    if (!card)
        return;
    if (card->IsSelected())
        SelectGroupCard(m_cards.constFirst());
    // The codes have to be read while the card still has its rows, and they let the editor untick
    // all of them.
    emit SignalRemoveGroupCard(card->GetReaderCodes());
    RemoveGroupCard(card);
}

void GroupArea::RemoveGroupCard(GroupCard* card)
{
    m_cards.removeOne(card);
    card->hide();
    card->deleteLater(); // Its close button is still being clicked.

    // FindGroupCard takes the number as position plus one, so the numbers must have no gaps. After
    // group 2 of 3 is removed, the old group 3 becomes 2, with the default title of that number.
    for (int index = 0; index < m_cards.size(); ++index)
        m_cards[index]->SetGroupID(index + 1);
    UpdateCardLayout();
    ShowAddTip();
    ShowHint();
}

void GroupArea::UpdateCardLayout()
{
    QScrollArea* scrollArea = m_ui->m_pScrollArea;
    const int width = qMax(0, scrollArea->width() - ScrollBarRoom);
    if (m_cards.isEmpty()) {
        m_ui->m_pScrollAreaWidget->setFixedSize(width, scrollArea->height());
        return;
    }

    // Rows are as high as the first card plus spacing. With a scroll area 500 wide and cards of
    // 200 by 150, width is 485: cards go to x 10 and 240, the third would end at 670, past 475,
    // and moves to (10, 170). The content is then 330 high.
    const int rowHeight = m_cards.constFirst()->height() + VerticalSpacing;
    QPoint position(Margin, Margin);
    for (GroupCard* card : qAsConst(m_cards)) {
        if (position.x() + card->width() > width - Margin)
            position = QPoint(Margin, position.y() + rowHeight);
        card->move(position);
        position.rx() += card->width() + HorizontalSpacing;
    }
    m_ui->m_pScrollAreaWidget->setFixedSize(width, position.y() + rowHeight);
    // A single step is one row of cards, which wheelEvent relies on to scroll row by row.
    scrollArea->verticalScrollBar()->setSingleStep(rowHeight);
    scrollArea->verticalScrollBar()->setPageStep(rowHeight);
}

void GroupArea::wheelEvent(QWheelEvent* event)
{
    // Only the direction counts: each vertical wheel event moves one row, however large its delta.
    // Accepting the event keeps it from scrolling a parent as well.
    if (const int delta = event->angleDelta().y(); delta != 0) {
        m_ui->m_pScrollArea->verticalScrollBar()->triggerAction(delta > 0 ? QScrollBar::SliderSingleStepSub
                                                                          : QScrollBar::SliderSingleStepAdd);
    }
    event->accept();
}

void GroupArea::resizeEvent(QResizeEvent* event)
{
    UpdateCardLayout();
    QWidget::resizeEvent(event);
}

void GroupArea::showEvent(QShowEvent* event)
{
    // The scroll area may get its final width only when shown, so the rows are flowed again here.
    QWidget::showEvent(event);
    UpdateCardLayout();
}
