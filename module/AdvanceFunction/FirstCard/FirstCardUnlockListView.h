#pragma once

#include "AdvanceFunction/RuleTablePage.h"

/// The table of first-card rules. A rule whose door is gone is removed from the store when it is listed.
class FirstCardUnlockListView final : public RuleTablePage<FirstCardUnlockListView, AcsFirstEnterCard_t>
{
    Q_OBJECT

public:
    explicit FirstCardUnlockListView(QWidget* parent = nullptr);

signals:
    void SgnDeleteItem(const Tolvane::AcsFirstEnterCard_t& rule, int id);
    void SgnModifyItem(const Tolvane::AcsFirstEnterCard_t& rule);
    void SgnEnableItem(const Tolvane::AcsFirstEnterCard_t& rule);

private:
    bool FillDisplayNames(AcsFirstEnterCard_t& rule) const override;
    void DiscardOrphan(const AcsFirstEnterCard_t& rule) override;
    QList<QStandardItem*> MakeCells(const AcsFirstEnterCard_t& rule) const override;
};
