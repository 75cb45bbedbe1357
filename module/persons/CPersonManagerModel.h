#pragma once

#include "kit/ItemViews.h"
#include "records/UserDataManager.h"

#include <memory>

struct PersonQueryCond_t
{
    int pageSize = 100;
    int pageNumber = 1;     ///< Counted from 1.
    bool selectAll = false; ///< The page's rows start checked.
};

namespace OstrelUI {

class CPersonManagerModelPrivate;

/// The persons who match a filter. The client is asked once for each filter; rows are made a page at a time, from the
/// result in memory. The first item of a row carries the PersonRole values.
class CPersonManagerModel : public KvGUI::KvStandardItemModel
{
    Q_OBJECT

public:
    enum Column { CheckColumn, IdColumn, NameColumn, DepartmentColumn, OperationColumn };

    explicit CPersonManagerModel(QObject* parent = nullptr);
    ~CPersonManagerModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// Ignored while the model has a manager.
    virtual void SetUserManager(VornModel::ACSUserDataManager* manager);
    virtual void ClearUserManager();

    /// Replaces the rows with the requested page of a new result. Department 0 only removes the rows, and keeps the
    /// old result. `filterId` is the id of a door, or 0.
    void SetQuery(uint departmentId, const std::string& keyword, uint64_t filterId, uint filterMode);
    /// Appends the page, or with `storeOnly` just makes it the one that the next SetQuery() shows.
    void Query(const PersonQueryCond_t& request, bool storeOnly);
    /// The whole result, with the pages that have no rows yet.
    void GetAllPersons(std::vector<VornModel::_PERSON>& persons) const;

signals:
    /// After each page, even an empty one.
    void SignalNotifyModelFinished();
    /// After each row.
    void SignalNotifyPersonChange();

private:
    void AppendPage();

    std::unique_ptr<CPersonManagerModelPrivate> m_d;
};

} // namespace OstrelUI
