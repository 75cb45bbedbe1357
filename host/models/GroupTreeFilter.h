#pragma once

#include "records/Devices.h"

#include <QSortFilterProxyModel>

#include <optional>

namespace VornComponent {

/// Which nodes of a device tree a GroupTreeCtrl shows, in what order, and which of them have a check box.
class GroupTreeFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    struct Settings
    {
        std::set<int> deviceWhiteList;
        std::set<int> deviceBlackList;
        std::set<int> channelWhiteList;
        std::set<int64_t> hiddenDevices;
        std::set<int64_t> hiddenChannels;
        bool hideAllChannels = false;

        bool sortByName = false;
        std::optional<int> topDeviceType;

        bool checkBoxes = false;
        bool checkOfflineChannels = true;
        const VornLogic::IDeviceManager* devices = nullptr;
    };

    explicit GroupTreeFilter(QObject* parent);

    template<class Change>
    void Configure(const Change& change)
    {
        change(m_settings);
        invalidateFilter(); // Unlike the next call, this tells the view which rows are new.
        invalidate();
    }

    void setSourceModel(QAbstractItemModel* model) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    /// A view set a check state. Changes made to the items themselves are not reported.
    void SignalChecked(const QModelIndex& index, bool checked);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    bool IsCheckable(const QModelIndex& index) const;
    bool HasShownChild(const QModelIndex& node) const;

    Settings m_settings;
    QVector<QMetaObject::Connection> m_sourceConnections;
};

} // namespace VornComponent
