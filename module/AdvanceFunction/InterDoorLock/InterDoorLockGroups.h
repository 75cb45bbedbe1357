#pragma once

#include "AdvanceFunction/GroupArea.h"

class CInterDoorLockGroupCard final : public GroupCard
{
    Q_OBJECT

public:
    explicit CInterDoorLockGroupCard(QWidget* parent);

private:
    QString DefaultTitle() const override;
    void ShowTitle(const QString& name) override;
};

/// Up to two groups of doors. It starts without a card; the operator adds them, and can close the second.
class CInterDoorLockGroupSelectWidget final : public GroupArea
{
    Q_OBJECT

public:
    explicit CInterDoorLockGroupSelectWidget(QWidget* parent = nullptr);

    /// Adds a card for each of the first two groups.
    void SetGroups(const Groups& groups);
    /// One entry for each card, even an empty one.
    Groups GetGroupRows() const;

    bool AddReader(const DoorGroupItem_t& item) override;

private:
    GroupCard* CreateCard(QWidget* parent) const override { return new CInterDoorLockGroupCard(parent); }
};
