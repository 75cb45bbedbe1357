#include "RuleGrid.h"

namespace {

constexpr QRectF FixedSceneRect(0, 0, 1566, 830);
constexpr int CellSize = RuleCardBase::Size;
constexpr int ExtraColumnGap = 2;
constexpr int Margin = 8;

/// The top-left corners of the cells that fit, row by row.
std::vector<QPointF> CellPositions(QSizeF room)
{
    const auto columns = static_cast<int>(room.width() / CellSize);
    const auto rows = static_cast<int>(room.height() / CellSize);
    const auto columnGap = static_cast<int>((room.width() - columns * CellSize) / (columns + 1) + ExtraColumnGap);
    const auto rowGap = static_cast<int>((room.height() - rows * CellSize) / (rows + 1));

    std::vector<QPointF> positions;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            positions.emplace_back((column + 1) * columnGap + column * CellSize, row * (CellSize + rowGap) + Margin);
    }
    return positions;
}

} // namespace

RuleGridBase::RuleGridBase(QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
{
    scene->setParent(this);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(NoAnchor);
    UpdateSceneRect();
    connect(scene, &QGraphicsScene::sceneRectChanged, this, &RuleGridBase::OnSceneRectChanged);
}

void RuleGridBase::SetFixedSceneRect(bool fixed)
{
    m_fixedSceneRect = fixed;
    UpdateSceneRect();
}

void RuleGridBase::Refresh()
{
    OnSceneRectChanged(scene()->sceneRect());
}

void RuleGridBase::SelectAll(int state)
{
    if (state == Qt::PartiallyChecked)
        return;
    for (RuleCardBase* card : m_cards)
        card->SetChecked(state == Qt::Checked);
}

void RuleGridBase::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    UpdateSceneRect();
}

bool RuleGridBase::viewportEvent(QEvent* event)
{
    ++m_eventDepth;
    const bool handled = QGraphicsView::viewportEvent(event);
    --m_eventDepth;
    ReleaseRetiredCards();
    return handled;
}

void RuleGridBase::UpdateSceneRect()
{
    scene()->setSceneRect(m_fixedSceneRect ? FixedSceneRect : QRectF(viewport()->contentsRect()));
}

void RuleGridBase::OnSceneRectChanged(const QRectF& rect)
{
    ClearScene();

    const std::vector<QPointF> cells = CellPositions(rect.size());
    const int shown = std::min(GetCount(), static_cast<int>(cells.size()));
    for (int index = 0; index < shown; ++index) {
        RuleCardBase* card = CreateCard(index);
        card->setParent(this);
        card->SetColors(m_colors);
        card->setPos(cells[index]);
        scene()->addItem(card);
        m_cards.push_back(card);
    }

    // The view scrolls over the cards only, not over the empty rest of a fixed scene.
    const QRectF occupied(QPointF(), scene()->itemsBoundingRect().bottomRight() + QPointF(Margin, Margin));
    setSceneRect(m_fixedSceneRect ? occupied : rect);
}

void RuleGridBase::ClearScene()
{
    for (RuleCardBase* card : std::exchange(m_cards, {})) {
        scene()->removeItem(card);
        m_retiredCards.push_back(card);
    }
    ReleaseRetiredCards();
}

void RuleGridBase::ReleaseRetiredCards()
{
    // A click on a card can open a dialog, whose event loop would carry out a deleteLater() underneath that click.
    if (m_eventDepth > 0)
        return;
    for (RuleCardBase* card : std::exchange(m_retiredCards, {}))
        card->deleteLater();
}
