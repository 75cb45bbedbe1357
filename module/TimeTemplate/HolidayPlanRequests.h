#pragma once

#include "records/MessageBus.h"

// The holiday day of a template on its way to the controllers. They do not answer.

/// Leaves the request without doors.
void FillHolidayPlanRequest(RbSdk::DevSetACSHolidayPlan* request, const VornLogic::AcsPlanTempletInfo_t& timeTemplate,
                            bool enable);

/// Goes to one controller only: that of the client's first door.
void DisableHolidayPlan(IHostMessageBus& bus, const VornLogic::AcsPlanTempletInfo_t& timeTemplate);

/// Goes to every device, for as many of its doors as a request holds.
void ApplyHolidayPlan(IHostMessageBus& bus, const VornLogic::AcsPlanTempletInfo_t& timeTemplate);
