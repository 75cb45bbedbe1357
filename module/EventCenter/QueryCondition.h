#pragma once

#include "records/Events.h"

#include <QString>

/// An entry of the category filter, with the events that it offers.
struct CategoryChoice
{
    QString title;
    std::vector<int> codes;
    QString (*nameOf)(int code);
};

/// The first entry, "All", offers no events.
std::vector<CategoryChoice> CategoryChoices();

/// Admits the one event, or for EventCode::All every event of the category.
void AdmitEvents(EventLogQueryCond_t& condition, const CategoryChoice& category, int code);
/// Admits the controller or the door that a node of the device tree stands for. Other nodes add nothing.
void AdmitNode(EventLogQueryCond_t& condition, int nodeType, int64_t id);
