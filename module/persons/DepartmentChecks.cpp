/*
 * Passes a check mark down to everything below an item, then works out each ancestor from its
 * direct children.
 */
#include "DepartmentChecks.h"

#include <QStandardItem>

namespace OstrelUI {

namespace {

void SetBranchState(QStandardItem* branch, Qt::CheckState state)
{
    branch->setCheckState(state);
    for (int row = 0; row < branch->rowCount(); ++row)
        SetBranchState(branch->child(row), state);
}

/// Each child already stands for its own descendants.
Qt::CheckState CalcCheckState(const QStandardItem* parent)
{
    // Needs at least one child, which the parent of an existing item has. Two checked children and
    // an unchecked one give partially checked.
    const Qt::CheckState first = parent->child(0)->checkState();
    for (int row = 1; row < parent->rowCount(); ++row) {
        if (parent->child(row)->checkState() != first)
            return Qt::PartiallyChecked;
    }
    return first;
}

} // namespace

void UpdateCheckState(QStandardItem* item, bool checked)
{
    SetBranchState(item, checked ? Qt::Checked : Qt::Unchecked);
    // Goes from the bottom up, as each ancestor reads a state that the step before has just
    // settled.
    for (QStandardItem* ancestor = item->parent(); ancestor; ancestor = ancestor->parent())
        ancestor->setCheckState(CalcCheckState(ancestor));
}

} // namespace OstrelUI
