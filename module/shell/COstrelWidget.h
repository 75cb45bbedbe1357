#pragma once

#include "OstrelMainWidget.h"
#include "records/PluginApi.h"

#include <QIcon>
#include <QPointer>

class PeerPluginRegistry;

namespace OstrelUI {

/// Describes the module's page to the client and builds it on request. It is no QWidget itself.
class COstrelWidget : public QObject, public KvPluginAPI::IAbstractWidget
{
    Q_OBJECT

public:
    /// Fills the service table, from the peers that are registered by now.
    explicit COstrelWidget(const PeerPluginRegistry* peers, QObject* parent = nullptr);

    std::string GetName() const override { return "OstrelUI"; }
    QWidget* GetMainWidget() override;
    QString GetTitle() const override;
    QIcon GetIcon() const override { return {}; }
    QString GetDescription() const override;
    QString GetIconPath() const override { return QStringLiteral("./Skin/DustyBlue/OstrelUI/log.png"); }
    QString GetIconPathAlt() const override { return GetIconPath(); }
    QString GetTabKey() const override { return QStringLiteral("OstrelTabName"); }
    QIcon GetIconAlt() const override { return {}; }
    QString GetTitleAlt() const override { return GetTitle(); }
    QIcon GetIconAlt2() const override { return {}; }
    QVariant GetUserData() const override { return {}; }
    bool HasMainWidget() const override { return !m_page.isNull(); }

    void CloseMainWidget();

private:
    QPointer<OstrelMainWidget> m_page; ///< The client's, which may delete it at any time.
    bool m_hasPutBack = false;         ///< The changes left under way are put back once, after the first page shows.
};

} // namespace OstrelUI
