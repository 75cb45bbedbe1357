#pragma once

#include "ControllerOutline.h"

#include <QSet>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

// The one-column check tree in which an editor shows a controller. What its items carry is the editor's business.

void SetUpCheckTree(QTreeWidget* tree);

using DescribeItem = std::function<void(QTreeWidgetItem& item, const ControllerNode& node)>;

/// Replaces the items by those of the outline, unchecked and expanded.
void FillCheckTree(QTreeWidget* tree, const std::optional<ControllerNode>& outline, const DescribeItem& describe);

/// Passes the item's state down to its descendants, unless it is partly checked, and makes its ancestors follow.
void SpreadCheckState(QTreeWidgetItem* item);
/// In tree order. An item without children is its own only leaf.
std::vector<QTreeWidgetItem*> LeavesOf(QTreeWidgetItem* item);
bool IsChecked(const QTreeWidgetItem* item);
void SetLeafChecked(QTreeWidgetItem* leaf, bool checked);
/// Checks exactly the leaves below the controller that carry one of the keys under the role.
void CheckLeaves(QTreeWidget* tree, int keyRole, const QSet<int>& keys);
