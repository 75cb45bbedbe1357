#include "RuleService.h"

namespace Tolvane {

namespace {
RightManagerAnalyse* g_service = nullptr;
}

RightManagerAnalyse* RightManagerAnalyse::GetInstance()
{
    return g_service;
}

void RightManagerAnalyse::Install(RightManagerAnalyse* service)
{
    g_service = service;
}

} // namespace Tolvane
