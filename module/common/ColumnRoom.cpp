#include "ColumnRoom.h"

#include <QEvent>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

/// Parts of the amount in proportion to the weights, which add up to the whole amount.
std::vector<int> Distribute(int amount, const std::vector<int>& weights)
{
    const int64_t total = std::accumulate(weights.begin(), weights.end(), int64_t(0));
    std::vector<int> parts(weights.size(), 0);
    if (total <= 0)
        return parts;
    int64_t before = 0;
    int given = 0;
    for (size_t index = 0; index < weights.size(); ++index) {
        before += weights[index];
        const int upTo = int(before * amount / total);
        parts[index] = upTo - given;
        given = upTo;
    }
    return parts;
}

} // namespace

std::vector<int> ShareRoom(int room, const std::vector<ColumnNeed>& columns)
{
    // The texts rise together from level to level: their titles, what their cells need, their usual widths.
    std::vector<size_t> texts;
    std::vector<int> widths;
    std::array<std::vector<int>, 3> levels;
    std::vector<int> usual;
    for (size_t index = 0; index < columns.size(); ++index) {
        const ColumnNeed& column = columns[index];
        const int need = std::max(column.content, column.title);
        const bool isText = column.share.kind == ColumnShare::Text;
        widths.push_back(isText ? column.title : column.share.width);
        if (column.hidden)
            continue;
        room -= widths.back();
        if (!isText)
            continue;
        texts.push_back(index);
        levels[0].push_back(column.title);
        levels[1].push_back(need);
        levels[2].push_back(std::max(column.share.width, need));
        usual.push_back(std::max(column.share.width, 1));
    }

    const auto rise = [&](const std::vector<int>& steps) {
        const int part = std::min(room, std::accumulate(steps.begin(), steps.end(), 0));
        const std::vector<int> parts = Distribute(part, steps);
        for (size_t text = 0; text < texts.size(); ++text)
            widths[texts[text]] += parts[text];
        room -= part;
    };
    for (size_t level = 1; level < levels.size() && room > 0; ++level) {
        std::vector<int> steps;
        for (size_t text = 0; text < texts.size(); ++text)
            steps.push_back(std::max(0, levels[level][text] - widths[texts[text]]));
        rise(steps);
    }
    if (room > 0)
        rise(usual);
    return widths;
}

ColumnRoom::ColumnRoom(QTreeView* view, std::vector<ColumnShare> columns)
    : QObject(view)
    , m_view(view)
    , m_columns(std::move(columns))
{
    view->viewport()->installEventFilter(this);
    const QAbstractItemModel* model = view->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &ColumnRoom::FitSoon);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ColumnRoom::FitSoon);
    connect(model, &QAbstractItemModel::modelReset, this, &ColumnRoom::FitSoon);
    connect(model, &QAbstractItemModel::dataChanged, this, &ColumnRoom::FitSoon);
    Fit();
}

void ColumnRoom::SetWidth(int column, int width)
{
    m_columns.at(column).width = width;
    Fit();
}

void ColumnRoom::Fit()
{
    m_fitPending = false;
    const QHeaderView* header = m_view->header();
    const QAbstractItemView* cells = m_view;
    std::vector<ColumnNeed> needs;
    for (int column = 0; column < int(m_columns.size()); ++column) {
        const int title = header->isHidden() ? 0 : header->sectionSizeHint(column);
        needs.push_back({m_columns[column], std::max(cells->sizeHintForColumn(column), title), title,
                         m_view->isColumnHidden(column)});
    }
    const std::vector<int> widths = ShareRoom(m_view->viewport()->width(), needs);
    for (int column = 0; column < int(widths.size()); ++column)
        m_view->setColumnWidth(column, widths[column]);
}

void ColumnRoom::FitSoon()
{
    // Rows come one by one, and each would measure all of them again.
    if (!std::exchange(m_fitPending, true))
        QTimer::singleShot(0, this, [this] {
            if (m_fitPending)
                Fit();
        });
}

bool ColumnRoom::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        Fit();
    return false;
}
