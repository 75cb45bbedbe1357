/*
 * Builds the module's four pages in a stack and switches between them. A click in the navigation
 * bar and a command in a custom event both end in OnToolListCurrentIndexChanged(), which marks the
 * entry in the bar and shows its page. The constructor sets up the form, then the pages, then the
 * bar, because each step uses what an earlier one made. A custom event can also ask for a recovery
 * sub-window, which is handed back through a pointer in the event.
 */
#include "OstrelMainWidget.h"
#include "ui_OstrelMainWidget.h"

#include "ACSConfig/ACSConfigWidget.h"
#include "AdvanceFunctionWidget.h"
#include "EventCenter/EventCenterWidget.h"
#include "TimeTemplate/PlanTempletListWidget.h"
#include "common/RunWithWaitDialog.h"
#include "common/Styling.h"
#include "kit/QRecoverSubWndBase.h"
#include "records/ModuleCustomEvent.h"
#include "util/QSystem.h"

namespace {

/// The number under which the client knows this module.
constexpr int ModuleIndex = 12;

// Joins the stem and a suffix for each state: "acs_time_template" gives "acs_time_template_n.png"
// for the normal image, and likewise "_h" for the active and "_d" for the selected one.
QIcon NavigationIcon(const QString& stem)
{
    const auto image = [&](const char* state) {
        return Plumwick::CommonFun::GetSkinPixmap(SkinFolder::Module, stem + state);
    };
    QIcon icon;
    icon.addPixmap(image("_n.png"), QIcon::Normal);
    icon.addPixmap(image("_h.png"), QIcon::Active);
    icon.addPixmap(image("_d.png"), QIcon::Selected);
    return icon;
}

/// Built inside the stack, so that it is not moved there afterwards.
template<class Page>
Page* AddPage(QStackedWidget* stack, const char* name)
{
    auto* page = new Page(stack);
    page->setObjectName(name);
    stack->addWidget(page);
    return page;
}

} // namespace

OstrelMainWidget::OstrelMainWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::OstrelMainWidget>())
{
    ApplyStyleSheet(this, "OstrelMainWidget.css", SkinFolder::Module);
    m_ui->setupUi(this);
    BuildPages();
    m_ui->TabList->SetShadeWidgetParent(this);
    m_ui->TabList->SetAutoType(true);
    InitNavigation();
}

OstrelMainWidget::~OstrelMainWidget()
{
    // This runs before the base class deletes its children, so the four pages still exist here.
    // The element type is spelled out because the pointers are of different classes.
    for (QWidget* page : std::initializer_list<QWidget*>{m_pPlanTempletListWidget, m_pACSConfigWidget,
                                                         m_pEventCenterWidget, m_pAdvanceFunctionWidget})
        KeepWhileWaitedFor(page);
}

void OstrelMainWidget::BuildPages()
{
    QStackedWidget* stack = m_ui->StackedWidget;
    m_pPlanTempletListWidget = AddPage<PlanTempletListWidget>(stack, "pPlanTempletListWidget");
    m_pACSConfigWidget = AddPage<ACSConfigWidget>(stack, "pACSConfigWidget");
    m_pEventCenterWidget = AddPage<EventCenterWidget>(stack, "pEventCenterWidget");
    m_pAdvanceFunctionWidget = AddPage<AdvanceFunctionWidget>(stack, "pAdvanceFunctionWidget");
}

void OstrelMainWidget::InitNavigation()
{
    Plumwick::CNavigationBarCtrl* bar = m_ui->TabList;
    bar->AddItem(TimeTemplateEntry, NavigationIcon("acs_time_template"), tr("Time Template"));
    bar->AddItem(AdvancedConfigEntry, NavigationIcon("acs_senior_management"), tr("Advanced Config"));
    bar->AddItem(AccessConfigEntry, NavigationIcon("acs_access_control"), tr("Access Config"));
    bar->AddItem(EventCenterEntry, NavigationIcon("acs_control_record"), tr("Event Center"));

    // Opens the first page by a direct call, without relying on a signal from the bar. The pages
    // must exist by now.
    OnToolListCurrentIndexChanged(TimeTemplateEntry);
    connect(bar, &Plumwick::CNavigationBarCtrl::SignalClickedItem, this,
            &OstrelMainWidget::OnToolListCurrentIndexChanged);
}

void OstrelMainWidget::OnToolListCurrentIndexChanged(int iIndex)
{
    m_ui->TabList->SetCurrentIndex(iIndex);
    // An index that is none of the four entries leaves the current page in place.
    switch (iIndex) {
    case TimeTemplateEntry:
        m_ui->StackedWidget->setCurrentWidget(m_pPlanTempletListWidget);
        break;
    case AdvancedConfigEntry:
        m_ui->StackedWidget->setCurrentWidget(m_pAdvanceFunctionWidget);
        break;
    case AccessConfigEntry:
        m_ui->StackedWidget->setCurrentWidget(m_pACSConfigWidget);
        m_pACSConfigWidget->RefreshCurrentDoor();
        break;
    case EventCenterEntry:
        // The filter is reset before the page comes up, and at every call, even if the page is
        // already the current one.
        m_pEventCenterWidget->ResetDepartmentFilter();
        m_ui->StackedWidget->setCurrentWidget(m_pEventCenterWidget);
        break;
    }
}

void OstrelMainWidget::customEvent(QEvent* event)
{
    // Custom events of other types are of other classes, so they must be turned away before the
    // cast.
    if (!event || event->type() != ModuleCustomEvent::EventType)
        return;

    const auto& request = *static_cast<ModuleCustomEvent*>(event);
    // The entries run from 0 to 3 and serve directly as commands: 2 opens Access Config.
    if (request.command >= TimeTemplateEntry && request.command <= EventCenterEntry)
        OnToolListCurrentIndexChanged(request.command);
    else if (request.command == ModuleCustomEvent::RecoverSubWindow)
        HandOverSubWindow(request);
    QWidget::customEvent(event);
}

void OstrelMainWidget::HandOverSubWindow(const ModuleCustomEvent& request) const
{
    // Without a pointer to fill, or outside recovery mode, nothing is created and the sender's
    // variable keeps its value. Unlike isVisible(), !isHidden() stays true while just a parent is
    // hidden.
    if (request.subWindow && QSystem::GetInstance()->GetRunMode() == QSystem::RecoveryMode)
        *request.subWindow =
            new QRecoverSubWndBase(request.windowNumber, ModuleIndex, "QRecoverSubWndBase", !isHidden());
}

void OstrelMainWidget::resizeEvent(QResizeEvent* event)
{
    m_ui->TabList->SizeChange();
    QWidget::resizeEvent(event);
}
