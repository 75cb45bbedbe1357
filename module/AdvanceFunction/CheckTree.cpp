/*
 * Builds a check tree from a controller's outline and keeps its boxes consistent. The leaves hold
 * the choice, and the state of an item above them is worked out from its children, so a change to
 * a leaf goes through SetLeafChecked(), which updates the ancestors.
 */
#include "CheckTree.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {

void AddItem(QTreeWidgetItem* parent, const ControllerNode& node, const DescribeItem& describe)
{
    auto* item = new QTreeWidgetItem(parent, {node.name});
    item->setCheckState(0, Qt::Unchecked);
    // The item already hangs below its parent here, but has no children yet.
    describe(*item, node);
    for (const ControllerNode& child : node.children)
        AddItem(item, child, describe);
}

Qt::CheckState StateOfChildren(const QTreeWidgetItem* item)
{
    // Needs at least one child. Checked and unchecked children together give partly checked, and
    // so does a single partly checked one.
    const Qt::CheckState first = item->child(0)->checkState(0);
    for (int index = 1; index < item->childCount(); ++index) {
        if (item->child(index)->checkState(0) != first)
            return Qt::PartiallyChecked;
    }
    return first;
}

} // namespace

void SetUpCheckTree(QTreeWidget* tree)
{
    tree->setHeaderHidden(true);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(false);
    tree->header()->setMinimumSectionSize(190);
    tree->setAnimated(true);
}

void FillCheckTree(QTreeWidget* tree, const std::optional<ControllerNode>& outline, const DescribeItem& describe)
{
    tree->clear();
    if (outline)
        AddItem(tree->invisibleRootItem(), *outline, describe);
    tree->expandAll();
}

void SpreadCheckState(QTreeWidgetItem* item)
{
    // Read before the loop, as SetLeafChecked() changes this very item: with two unchecked leaves
    // below a newly checked item, it turns partly checked after the first and checked again after
    // the second.
    const Qt::CheckState state = item->checkState(0);
    if (state == Qt::PartiallyChecked)
        return;
    for (QTreeWidgetItem* leaf : LeavesOf(item))
        SetLeafChecked(leaf, state == Qt::Checked);
}

std::vector<QTreeWidgetItem*> LeavesOf(QTreeWidgetItem* item)
{
    if (item->childCount() == 0)
        return {item};

    std::vector<QTreeWidgetItem*> leaves;
    for (int index = 0; index < item->childCount(); ++index) {
        const std::vector<QTreeWidgetItem*> below = LeavesOf(item->child(index));
        leaves.insert(leaves.end(), below.begin(), below.end());
    }
    return leaves;
}

bool IsChecked(const QTreeWidgetItem* item)
{
    return item->checkState(0) == Qt::Checked;
}

void SetLeafChecked(QTreeWidgetItem* leaf, bool checked)
{
    leaf->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    // From the bottom up, since each state is taken from the level below.
    for (QTreeWidgetItem* ancestor = leaf->parent(); ancestor; ancestor = ancestor->parent())
        ancestor->setCheckState(0, StateOfChildren(ancestor));
}

void CheckLeaves(QTreeWidget* tree, int keyRole, const QSet<int>& keys)
{
    QTreeWidgetItem* controller = tree->topLevelItem(0);
    // LeavesOf() would return a childless controller itself, and its own box would then be set by
    // key.
    if (!controller || controller->childCount() == 0)
        return;
    for (QTreeWidgetItem* leaf : LeavesOf(controller))
        SetLeafChecked(leaf, keys.contains(leaf->data(0, keyRole).toInt()));
}
