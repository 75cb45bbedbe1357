#pragma once

class QStandardItem;

namespace OstrelUI {

/// Gives a department or a person, and all below it, the state; then makes its ancestors follow.
void UpdateCheckState(QStandardItem* item, bool checked);

} // namespace OstrelUI
