#include "COstrelWidget.h"

#include "ACSConfig/DoorWayBack.h"
#include "AdvanceFunction/RulePutBack.h"
#include "PeerPluginRegistry.h"
#include "common/Prompts.h"
#include "common/TemplatePlaces.h"
#include "shell/HostServiceTable.h"

#include <QTimer>

namespace OstrelUI {

namespace {

/// Gives the controllers that a change left behind at the last end of the program what the store holds, before any
/// page lists it.
UnfinishedChanges PutBackWhatTheLastRunLeft()
{
    return PutBackUnfinishedChanges({&TemplatePlaceWayBack, &RuleWayBack<AcsAntiPassBack_t>,
                                     &RuleWayBack<AcsMultiDoorLock_t>, &RuleWayBack<AcsFirstEnterCard_t>,
                                     &RuleWayBack<AcsMultiCard_t>, &TemplateWayBack, &DoorWayBack});
}

} // namespace

COstrelWidget::COstrelWidget(const PeerPluginRegistry* peers, QObject* parent)
    : QObject(parent)
{
    peers->LoadHostServices(&g_HostServiceTable);
}

QWidget* COstrelWidget::GetMainWidget()
{
    if (m_page || !g_HostServiceTable.HasRequiredServices())
        return m_page;

    const UnfinishedChanges unfinished =
        std::exchange(m_hasPutBack, true) ? UnfinishedChanges() : PutBackWhatTheLastRunLeft();
    m_page = new OstrelMainWidget;
    if (!unfinished.broughtBack.empty() || !unfinished.differing.empty()) {
        // Said once the client shows the page, which needs the client's own start to end first.
        QTimer::singleShot(0, m_page, [page = m_page, unfinished] { ShowUnfinishedChanges(page, unfinished); });
    }
    return m_page;
}

QString COstrelWidget::GetTitle() const
{
    return QObject::tr("OSTREL-MODULE");
}

QString COstrelWidget::GetDescription() const
{
    return tr("ostrel details");
}

void COstrelWidget::CloseMainWidget()
{
    if (m_page)
        m_page->OnModuleClose();
}

} // namespace OstrelUI
