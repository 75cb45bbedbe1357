#include "COstrelWidget.h"

#include "PeerPluginRegistry.h"
#include "PutBackOnReturn.h"
#include "changes/ControllerRollback.h"
#include "common/Prompts.h"
#include "common/RunWithWaitDialog.h"
#include "shell/HostServiceTable.h"

#include <QTimer>

namespace OstrelUI {

namespace {

/// The controllers may be slow or silent, so the page is shown first and the wait dialog keeps it answering.
void PutBackBehindWait(OstrelMainWidget* page)
{
    if (!HasChangesUnderWay())
        return;
    UnfinishedChanges unfinished;
    if (RunWithWaitDialog(page, [&unfinished] { unfinished = PutBackUnfinishedChanges(); }))
        ShowUnfinishedChanges(page, unfinished);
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

    m_page = new OstrelMainWidget;
    new PutBackOnReturn(m_page);
    // Once the client shows the page, which needs the client's own start to end first.
    if (!std::exchange(m_hasPutBack, true))
        QTimer::singleShot(0, m_page, [page = m_page] { PutBackBehindWait(page); });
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
