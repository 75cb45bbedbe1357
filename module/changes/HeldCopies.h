#pragma once

#include "records/Rules.h"
#include "records/TimeTemplates.h"

#include <vector>

class QWidget;

// A controller holds no holiday and no user group of its own: it holds a copy of each inside the templates and the
// multi-card rules that use it. An edit of one is therefore stored first, and then each controller that holds a
// template or a rule that uses it is given that as the store now holds it. Should the program end in between, the next
// start does the same. Each answers the store's result; `missed` then has the controllers that have not taken what
// the store holds, offline ones included. Each of them stays owed it, and is given it when it answers again.

int StoreHolidayEdit(const AcsHolidayInfo_t& holiday, std::vector<int64_t>& missed);
/// `parent` is only handed on to the rule service.
int StoreUserGroupEdit(const AcsMultiCardOpenDoorUserGroup_t& group, QWidget* parent, std::vector<int64_t>& missed);
