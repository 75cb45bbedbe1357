#pragma once

#include "AdvanceFunction/RuleTablePage.h"

/// The table of inter-door lock rules. A rule whose controller is gone is removed from the store when it is listed.
class InterDoorLockListView final : public RuleTablePage<InterDoorLockListView, AcsMultiDoorLock_t>
{
    Q_OBJECT

public:
    explicit InterDoorLockListView(QWidget* parent = nullptr);

    /// Also selects the first row.
    void SetData(std::vector<AcsMultiDoorLock_t> rules);
    std::vector<uint32_t> GetCheckedIds() const { return GetCheckedIDs(); }

signals:
    void SgnDeleteItem(const Tolvane::AcsMultiDoorLock_t& rule, int id);
    void SgnModifyItem(const Tolvane::AcsMultiDoorLock_t& rule);
    void SgnEnableItem(const Tolvane::AcsMultiDoorLock_t& rule);

private:
    bool FillDisplayNames(AcsMultiDoorLock_t& rule) const override;
    void DiscardOrphan(const AcsMultiDoorLock_t& rule) override;
    QList<QStandardItem*> MakeCells(const AcsMultiDoorLock_t& rule) const override;
};
