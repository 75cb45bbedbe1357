#pragma once

#include "AdvanceFunction/RuleTablePage.h"

/// The table of multi-card rules. A rule whose door is gone is removed from the store when it is listed.
class MultiCardUnlockListView final : public RuleTablePage<MultiCardUnlockListView, AcsMultiCard_t>
{
    Q_OBJECT

public:
    explicit MultiCardUnlockListView(QWidget* parent = nullptr);

signals:
    void SgnDeleteItem(const Tolvane::AcsMultiCard_t& rule, const QString& key);
    void SgnModifyItem(const Tolvane::AcsMultiCard_t& rule);
    void SgnEnableItem(const Tolvane::AcsMultiCard_t& rule);

private:
    bool FillDisplayNames(AcsMultiCard_t& rule) const override;
    void DiscardOrphan(const AcsMultiCard_t& rule) override;
    QList<QStandardItem*> MakeCells(const AcsMultiCard_t& rule) const override;
};
