#pragma once

#include <QDate>

namespace KvGUI {
class KvDateTimeCalendar;
}

namespace VornComponent {
class GroupTreeCtrl;
}

class QStandardItemModel;

// The two controls that the page and its Draw Record dialog have in common.

/// Ten years.
inline constexpr int LongestRangeDays = 3652;

/// Shows the whole days from the first one to today.
void PresetRange(KvGUI::KvDateTimeCalendar* picker, QDate firstDay);

/// Shows the access controllers by name, with check boxes that their parents and children follow.
void SetUpControllerTree(VornComponent::GroupTreeCtrl* tree, QStandardItemModel* model);
