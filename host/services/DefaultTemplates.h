#pragma once

#include "store/TemplateTables.h"

namespace StandIn {

/// The four templates that every store starts with, under the ids 1 to 4.
std::vector<TimeTemplate> DefaultTemplates();

/// A default template's stored name is a translation key; any other name is shown as it is.
std::string TemplateDisplayName(uint32_t templateId, const std::string& storedName);

} // namespace StandIn
