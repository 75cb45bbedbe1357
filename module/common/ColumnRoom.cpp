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
    // The columns rise together from level to level: the least that each needs (a text its title, a fixed column its
    // cells too, up to its width); what the cells of the texts need; the widths of the fixed columns; the usual widths
    // of the texts. Only the texts rise beyond.
    std::vector<size_t> shown;
    std::vector<int> widths;
    std::array<std::vector<int>, 4> levels;
    std::vector<int> usual;
    for (size_t index = 0; index < columns.size(); ++index) {
        const ColumnNeed& column = columns[index];
        const int need = std::max(column.content, column.title);
        const bool isText = column.share.kind != ColumnShare::Fixed;
        const int least = column.share.kind == ColumnShare::Whole ? need
                          : isText                                ? column.title
                                                                  : std::min(column.share.width, need);
        widths.push_back(least);
        if (column.hidden)
            continue;
        room -= least;
        shown.push_back(index);
        levels[0].push_back(least);
        levels[1].push_back(isText ? need : least);
        levels[2].push_back(isText ? need : column.share.width);
        levels[3].push_back(isText ? std::max(column.share.width, need) : column.share.width);
        usual.push_back(isText ? std::max(column.share.width, 1) : 0);
    }

    const auto give = [&](int amount, const std::vector<int>& weights) {
        const std::vector<int> parts = Distribute(amount, weights);
        for (size_t column = 0; column < shown.size(); ++column)
            widths[shown[column]] += parts[column];
        room -= amount;
    };
    for (size_t level = 1; level < levels.size() && room > 0; ++level) {
        std::vector<int> steps;
        for (size_t column = 0; column < shown.size(); ++column)
            steps.push_back(std::max(0, levels[level][column] - widths[shown[column]]));
        give(std::min(room, std::accumulate(steps.begin(), steps.end(), 0)), steps);
    }
    if (room > 0)
        give(room, usual);
    return widths;
}

ColumnRoom::ColumnRoom(QTreeView* view, std::vector<ColumnShare> columns)
    : QObject(view)
    , m_view(view)
    , m_columns(std::move(columns))
{
    // The rows in sight: measuring a long page would cost more than its rows take to show.
    view->header()->setResizeContentsPrecision(0);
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
