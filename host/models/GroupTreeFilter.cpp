/*
 * Decides from one set of settings which source rows are shown, in what order, and which can be
 * checked. The filter and sort overrides receive indexes of the source model, while flags(),
 * data() and setData() receive the proxy's; the helpers below read only roles and serve both.
 * Devices and channels are judged by their own data, any other node by what is below it.
 */
#include "GroupTreeFilter.h"

#include "TreeRoles.h"
#include "util/NaturalOrder.h"

namespace VornComponent {

namespace {

int TypeOf(const QModelIndex& node)
{
    return node.data(TreeRole::NodeType).toInt();
}

int64_t IdOf(const QModelIndex& node)
{
    return node.data(TreeRole::NodeId).toLongLong();
}

// An empty list admits every kind; the first entry turns it into a list of the only kinds
// admitted.
bool Admits(const std::set<int>& whiteList, int kind)
{
    return whiteList.empty() || whiteList.count(kind) != 0;
}

} // namespace

GroupTreeFilter::GroupTreeFilter(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

void GroupTreeFilter::setSourceModel(QAbstractItemModel* model)
{
    // The exchange empties the list before anything else happens, so a replaced model no longer
    // reaches this filter, also when the new one is null.
    for (const QMetaObject::Connection& connection : std::exchange(m_sourceConnections, {}))
        disconnect(connection);
    QSortFilterProxyModel::setSourceModel(model);
    if (!model)
        return;

    // Without a sort column the base class would never call lessThan().
    sort(0);
    // Made after the base class has made its own connections, so these handlers run once it has
    // dealt with the change.
    m_sourceConnections = {
        // A group comes and goes with its children, which the base class does not expect.
        connect(model, &QAbstractItemModel::rowsInserted, this, &GroupTreeFilter::invalidateFilter),
        connect(model, &QAbstractItemModel::rowsRemoved, this, &GroupTreeFilter::invalidateFilter),
        // The base class forgets a deleted model without telling the view.
        connect(model, &QObject::destroyed, this, [this] { setSourceModel(nullptr); }),
    };
}

// The settings alone decide this flag; what the item itself says is overridden.
Qt::ItemFlags GroupTreeFilter::flags(const QModelIndex& index) const
{
    return QSortFilterProxyModel::flags(index).setFlag(Qt::ItemIsUserCheckable, IsCheckable(index));
}

QVariant GroupTreeFilter::data(const QModelIndex& index, int role) const
{
    QVariant value = QSortFilterProxyModel::data(index, role);
    if (role != Qt::CheckStateRole)
        return value;
    // An item that never had a check state gives 0, which is Qt::Unchecked, and so still gets an
    // empty box. An invalid value draws none.
    return m_settings.checkBoxes ? QVariant(value.toInt()) : QVariant();
}

bool GroupTreeFilter::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The source is changed first, so whoever hears the signal finds the new state in the item.
    const bool changed = QSortFilterProxyModel::setData(index, value, role);
    if (changed && role == Qt::CheckStateRole)
        emit SignalChecked(index, value.toInt() == Qt::Checked);
    return changed;
}

bool GroupTreeFilter::filterAcceptsRow(int row, const QModelIndex& parent) const
{
    const QModelIndex node = sourceModel()->index(row, 0, parent);
    switch (TypeOf(node)) {
    // A device does not depend on its channels: it stays when all of them are hidden. A kind on
    // both lists is hidden.
    case NodeType::Device: {
        const int kind = node.data(TreeRole::DeviceKind).toInt();
        return Admits(m_settings.deviceWhiteList, kind) && m_settings.deviceBlackList.count(kind) == 0
               && m_settings.hiddenDevices.count(IdOf(node)) == 0;
    }
    case NodeType::Channel:
        return !m_settings.hideAllChannels && m_settings.hiddenChannels.count(IdOf(node)) == 0
               && Admits(m_settings.channelWhiteList, node.data(TreeRole::ChannelKind).toInt());
    default:
        return HasShownChild(node);
    }
}

bool GroupTreeFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Node types come first, in numeric order. Within devices the top type gives false, which
    // sorts before true; while no top type is set, no device matches it.
    const auto rank = [this](const QModelIndex& node) {
        const bool isTop =
            TypeOf(node) == NodeType::Device && node.data(TreeRole::DeviceKind).toInt() == m_settings.topDeviceType;
        return std::pair(TypeOf(node), !isTop);
    };
    if (rank(left) != rank(right))
        return rank(left) < rank(right);

    // What is below a device stays in the order in which it is wired.
    const bool byName = m_settings.sortByName && (TypeOf(left) == NodeType::Group || TypeOf(left) == NodeType::Device);
    const int order = byName ? CompareNaturally(left.data().toString(), right.data().toString()) : 0;
    // Equal names, and nodes not sorted by name, fall back to their rows in the source.
    return order != 0 ? order < 0 : left.row() < right.row();
}

bool GroupTreeFilter::IsCheckable(const QModelIndex& index) const
{
    if (!m_settings.checkBoxes || !index.isValid())
        return false;
    // Only channels can be refused, and only when offline ones are barred and there is a manager
    // to ask.
    if (m_settings.checkOfflineChannels || !m_settings.devices || TypeOf(index) != NodeType::Channel)
        return true;

    ChannelInfo channel;
    // Any answer but 0 means the channel's device is not known, and the channel cannot be checked.
    return m_settings.devices->GetChannelInfo(IdOf(index), channel) == 0
           && m_settings.devices->IsDeviceOnline(channel.deviceId);
}

// Recurses through filterAcceptsRow() and stops at the first hit, so a group whose devices are all
// hidden goes too.
bool GroupTreeFilter::HasShownChild(const QModelIndex& node) const
{
    for (int row = 0; row < sourceModel()->rowCount(node); ++row) {
        if (filterAcceptsRow(row, node))
            return true;
    }
    return false;
}

} // namespace VornComponent
