/*
 * Puts a filter proxy between the owner's model and a tree view. The setters for what is shown
 * hand a small change to the filter's Configure(), which filters and sorts anew. Indexes here are
 * the proxy's while items are the source model's, and GetItem() and GetIndex() translate between
 * them. Check states set from code go straight to the items, past the proxy's setData(), and so
 * raise no SignalChecked.
 */
#include "GroupTreeCtrl.h"

#include "GroupTreeFilter.h"

#include <QVBoxLayout>

namespace VornComponent {

using Settings = GroupTreeFilter::Settings;

GroupTreeCtrl::GroupTreeCtrl(QWidget* parent)
    : QWidget(parent)
    , m_view(new KvGUI::KvTreeView(this))
    , m_filter(new GroupTreeFilter(this))
{
    m_view->setHeaderHidden(true);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setFocusPolicy(Qt::NoFocus); // Keys would move the highlight without the owner hearing of it.
    // The view keeps this proxy for good; SetModel() only exchanges the source behind it.
    m_view->setModel(m_filter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    connect(m_view, &KvGUI::KvTreeView::SignalClicked, this, &GroupTreeCtrl::SignalClicked);
    connect(m_view, &QTreeView::doubleClicked, this, &GroupTreeCtrl::SignalDblClicked);
    connect(m_filter, &GroupTreeFilter::SignalChecked, this, &GroupTreeCtrl::SignalChecked);
    // The view would leave new rows collapsed, whether the model gained them or the filter now
    // lets them through.
    connect(m_filter, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
        for (int row = first; row <= last; ++row)
            m_view->expandRecursively(m_filter->index(row, 0, parent));
    });
}

// The filter keeps the pointer and asks it only whether a channel's device is online. With null,
// no channel is refused its check for being offline.
void GroupTreeCtrl::SetDeviceManager(VornLogic::IDeviceManager* devices)
{
    m_filter->Configure([&](Settings& settings) { settings.devices = devices; });
}

void GroupTreeCtrl::SetModel(QStandardItemModel* model)
{
    m_filter->setSourceModel(model);
    // A new source resets the proxy, and the view forgets what was expanded.
    m_view->expandAll();
}

QTreeView* GroupTreeCtrl::GetView() const
{
    return m_view;
}

// Null for an invalid index, for one of another model, and while there is no source model.
QStandardItem* GroupTreeCtrl::GetItem(const QModelIndex& index) const
{
    const auto* model = qobject_cast<QStandardItemModel*>(m_filter->sourceModel());
    return model && index.model() == m_filter ? model->itemFromIndex(m_filter->mapToSource(index)) : nullptr;
}

// Asks the same of each ancestor in turn, so one hidden ancestor is enough to make the result
// invalid.
QModelIndex GroupTreeCtrl::GetIndex(const QStandardItem* item) const
{
    // The proxy maps the children of a hidden node as if it were shown.
    if (!item || item->model() != m_filter->sourceModel() || (item->parent() && !GetIndex(item->parent()).isValid()))
        return {};
    return m_filter->mapFromSource(item->index());
}

void GroupTreeCtrl::AddDeviceWhiteList(int deviceType)
{
    m_filter->Configure([&](Settings& settings) { settings.deviceWhiteList.insert(deviceType); });
    m_view->expandAll(); // A second type brings devices back that the first had hidden.
}

void GroupTreeCtrl::AddDeviceBlackList(int deviceType)
{
    m_filter->Configure([&](Settings& settings) { settings.deviceBlackList.insert(deviceType); });
}

void GroupTreeCtrl::AddChannelWhiteList(int channelType)
{
    m_filter->Configure([&](Settings& settings) { settings.channelWhiteList.insert(channelType); });
}

// Independent of the set of hidden ids: passing false brings back only channels that are not in
// that set.
void GroupTreeCtrl::HideNodeChannel(bool hide)
{
    m_filter->Configure([&](Settings& settings) { settings.hideAllChannels = hide; });
}

void GroupTreeCtrl::HideNodeChannel(const std::set<int64_t>& channelIds)
{
    m_filter->Configure([&](Settings& settings) { settings.hiddenChannels = channelIds; });
}

void GroupTreeCtrl::HideNodeDevice(const std::set<int64_t>& deviceIds)
{
    m_filter->Configure([&](Settings& settings) { settings.hiddenDevices = deviceIds; });
}

void GroupTreeCtrl::GetVisibleItem(QStandardItem* branch, std::vector<QStandardItem*>& items) const
{
    // The check matters: CollectItems() takes an invalid index for the root and would append the
    // whole tree for a hidden branch.
    if (const QModelIndex index = GetIndex(branch); index.isValid())
        CollectItems(index, items);
}

void GroupTreeCtrl::SetSortType(SortType type)
{
    m_filter->Configure([&](Settings& settings) { settings.sortByName = type == ByName; });
}

void GroupTreeCtrl::SetTopDevice(int deviceType)
{
    m_filter->Configure([&](Settings& settings) { settings.topDeviceType = deviceType; });
}

void GroupTreeCtrl::SetDragDropMode(QAbstractItemView::DragDropMode mode)
{
    m_view->setDragDropMode(mode);
}

void GroupTreeCtrl::ExpandItem(QStandardItem* item)
{
    m_view->expand(GetIndex(item));
}

// For a hidden item the index is invalid, which leaves the view without a current node.
void GroupTreeCtrl::SelectItem(QStandardItem* item)
{
    m_view->setCurrentIndex(GetIndex(item));
}

// Changes the item itself, so every view of the model sees it. The item must not be null.
void GroupTreeCtrl::EnableItem(QStandardItem* item, bool enable)
{
    item->setEnabled(enable);
}

void GroupTreeCtrl::EnableCheckBox(bool enable)
{
    m_filter->Configure([&](Settings& settings) { settings.checkBoxes = enable; });
}

void GroupTreeCtrl::SetOfflineChannelCheck(bool allowed)
{
    m_filter->Configure([&](Settings& settings) { settings.checkOfflineChannels = allowed; });
}

// Does nothing for a hidden item. The branch is set before the climb, and the climb goes upwards,
// because each ancestor reads the states of its children.
void GroupTreeCtrl::UpdateSelectedState(QStandardItem* item, bool checked)
{
    // Persistent, so that it still names the same node if a changed state makes the proxy move
    // rows.
    const QPersistentModelIndex index = GetIndex(item);
    if (!index.isValid())
        return;

    SetBranchState(index, checked ? Qt::Checked : Qt::Unchecked);
    for (QPersistentModelIndex ancestor = index.parent(); ancestor.isValid(); ancestor = ancestor.parent())
        FollowChildren(ancestor);
}

std::vector<QStandardItem*> GroupTreeCtrl::GetAllCheckedItem() const
{
    std::vector<QStandardItem*> items;
    CollectItems({}, items);
    // Drops partially checked items as well as unchecked ones.
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const QStandardItem* item) { return item->checkState() != Qt::Checked; }),
                items.end());
    return items;
}

void GroupTreeCtrl::SetBranchState(const QModelIndex& index, Qt::CheckState state)
{
    // Clearing is always allowed, checking only where the filter permits it. A refused channel
    // keeps its state, and the walk goes on below it.
    if (state == Qt::Unchecked || index.flags().testFlag(Qt::ItemIsUserCheckable))
        GetItem(index)->setCheckState(state);
    for (int row = 0; row < m_filter->rowCount(index); ++row)
        SetBranchState(m_filter->index(row, 0, index), state);
}

// Counts shown children only. It is called for parents of a shown node, so there is at least one.
void GroupTreeCtrl::FollowChildren(const QModelIndex& index)
{
    std::set<Qt::CheckState> states;
    for (int row = 0; row < m_filter->rowCount(index); ++row)
        states.insert(GetItem(m_filter->index(row, 0, index))->checkState());
    // Checked and unchecked together make two states, hence partial. Children that are all partial
    // make one, which is partial too.
    GetItem(index)->setCheckState(states.size() == 1 ? *states.begin() : Qt::PartiallyChecked);
}

// An invalid index stands for the root, which has no item and is not collected itself.
void GroupTreeCtrl::CollectItems(const QModelIndex& index, std::vector<QStandardItem*>& items) const
{
    if (index.isValid())
        items.push_back(GetItem(index));
    for (int row = 0; row < m_filter->rowCount(index); ++row)
        CollectItems(m_filter->index(row, 0, index), items);
}

} // namespace VornComponent
