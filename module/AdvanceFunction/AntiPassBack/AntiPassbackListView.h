#pragma once

#include "AdvanceFunction/RuleTablePage.h"
#include "models/QorTableView.h"

/// The table of anti-passback rules, with a pager of its own. A rule whose controller is unknown gets no row.
class AntiPassbackListView final
    : public RuleTablePage<AntiPassbackListView, AcsAntiPassBack_t, VornComponent::QorTableView>
{
    Q_OBJECT

public:
    explicit AntiPassbackListView(QWidget* parent);

    /// In place: the boxes stay checked.
    void RenameDevice(int64_t deviceId, const QString& name);

signals:
    void SgnDeleteItem(const Tolvane::AcsAntiPassBack_t& rule, int id);
    void SgnModifyItem(const Tolvane::AcsAntiPassBack_t& rule);
    void SgnEnableItem(const Tolvane::AcsAntiPassBack_t& rule);

private:
    bool FillDisplayNames(AcsAntiPassBack_t& rule) const override;
    void DiscardOrphan(const AcsAntiPassBack_t& /*rule*/) override {}
    QList<QStandardItem*> MakeCells(const AcsAntiPassBack_t& rule) const override;
    /// Says so when its controller follows another rule.
    static QStandardItem* MakeNameCell(const AcsAntiPassBack_t& rule);
};
