#pragma once

#include "records/MessageBus.h"

/// Deletes the template from the store and, once the store has taken that, disables its holiday plan at the controller
/// of the client's first door, the only one that is sent it. Answers the store's result.
int StoreTemplateDeletion(IHostMessageBus* bus, const VornLogic::AcsPlanTempletInfo_t& timeTemplate);
