#pragma once

#include <QWidget>

#include <memory>

struct ModuleCustomEvent;
class ACSConfigWidget;
class AdvanceFunctionWidget;
class EventCenterWidget;
class PlanTempletListWidget;

namespace Ui {
class OstrelMainWidget;
}

/// The module's top-level page: the navigation bar and, beside it, the page of the chosen entry.
class OstrelMainWidget : public QWidget
{
    Q_OBJECT

public:
    /// The entries of the bar, which are also the commands of a ModuleCustomEvent.
    enum Entry { TimeTemplateEntry, AdvancedConfigEntry, AccessConfigEntry, EventCenterEntry };

    explicit OstrelMainWidget(QWidget* parent = nullptr);
    ~OstrelMainWidget() override;

    /// Called at teardown. The page has nothing to save.
    virtual int OnModuleClose() { return 0; }

public slots:
    void OnToolListCurrentIndexChanged(int iIndex);

protected:
    void customEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildPages();
    void InitNavigation();
    void HandOverSubWindow(const ModuleCustomEvent& request) const;

    std::unique_ptr<Ui::OstrelMainWidget> m_ui;
    PlanTempletListWidget* m_pPlanTempletListWidget = nullptr;
    ACSConfigWidget* m_pACSConfigWidget = nullptr;
    EventCenterWidget* m_pEventCenterWidget = nullptr;
    AdvanceFunctionWidget* m_pAdvanceFunctionWidget = nullptr;
};
