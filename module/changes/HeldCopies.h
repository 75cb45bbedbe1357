#pragma once

#include "records/Rules.h"
#include "records/TimeTemplates.h"

#include <vector>

// A controller holds no holiday and no user group of its own: it holds a copy of each inside the templates and the
// multi-card rules that use it. An edit of one is therefore stored first, and then each controller that holds a
// template or a rule that uses it is given that as the store now holds it. Should the program end in between, the next
// start does the same, where the client keeps the record of changes under way. Each answers the store's result;
// `missed` then has the controllers that have not taken what the store holds, offline ones included. Each of them
// stays owed it, and is given it when it comes back online; after a restart, only where the client keeps that record.

int StoreHolidayEdit(const AcsHolidayInfo_t& holiday, std::vector<int64_t>& missed);
int StoreUserGroupEdit(const AcsMultiCardOpenDoorUserGroup_t& group, std::vector<int64_t>& missed);
/// Takes persons whom the client has deleted out of every user group, and then gives each controller of a rule whose
/// groups held one of them that rule as the store now holds it, so that its doors no longer count them. The client
/// takes them out of the first-card rules in the store itself; every first-card rule then goes to its controller as
/// stored, since the store no longer tells which of them held the persons. The result is that of the user groups.
int StorePersonsRemoval(const std::vector<ulong>& personNumbers, std::vector<int64_t>& missed);
/// The same as a job of its own on the controllers' lines, for the client's notification, which no wait dialog runs.
/// Only on a worker.
int RemoveDeletedPersons(const std::vector<ulong>& personNumbers, std::vector<int64_t>& missed);
