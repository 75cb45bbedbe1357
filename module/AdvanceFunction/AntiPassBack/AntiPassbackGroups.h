#pragma once

#include "AdvanceFunction/GroupArea.h"

class CAntiPassbackGroupCard final : public GroupCard
{
    Q_OBJECT

public:
    explicit CAntiPassbackGroupCard(QWidget* parent);

private:
    QString DefaultTitle() const override;
    void ShowTitle(const QString& name) override;
};

/// The way in and the way out of a route. The operator can neither add a card nor close one.
class CAntiPassbackGroupSelectWidget final : public GroupArea
{
    Q_OBJECT

public:
    explicit CAntiPassbackGroupSelectWidget(QWidget* parent = nullptr);

    static QString InGroupName() { return tr("In Group"); }
    static QString OutGroupName() { return tr("Out Group"); }

    /// Creates the two cards, and fills them from the first two groups. Call it once.
    void SetGroups(const Groups& groups);
    /// The readers of each card that has any.
    Groups GetGroups() const;
    /// A name that no card bears leaves none selected.
    void SelectGroupCardByName(const QString& name);

private:
    GroupCard* CreateCard(QWidget* parent) const override { return new CAntiPassbackGroupCard(parent); }
};
