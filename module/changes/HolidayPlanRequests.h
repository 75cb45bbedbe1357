#pragma once

#include "records/MessageBus.h"

// The holiday day of a template on its way to the controllers. The bus hands a request on and reports nothing back,
// and no controller answers one, so what a controller made of it cannot be known and nothing can be put back.

/// Leaves the request without doors.
void FillHolidayPlanRequest(RbSdk::DevSetACSHolidayPlan* request, const VornLogic::AcsPlanTempletInfo_t& timeTemplate,
                            bool enable);

/// Goes to every device, for as many of its doors as a request holds. Nothing without a bus.
void ApplyHolidayPlan(IHostMessageBus* bus, const VornLogic::AcsPlanTempletInfo_t& timeTemplate);
