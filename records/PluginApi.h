#pragma once

#include <QString>
#include <QVariant>
#include <QtPlugin>

#include <string>

class IAcsDataManager;
class IHostMessageBus;
class ILinkRecordManager;
class QIcon;
class QWidget;

namespace VornLogic {
class IDeviceManager;
}

namespace VornModel {
class ACSTreeModelExpand;
class ACSUserDataManager;
} // namespace VornModel

/// What a plugin and the client offer each other. The client calls these operations by position, on its UI thread,
/// so their order is part of the contract.
namespace KvPluginAPI {

/// Another plugin of the client.
class IAbstractFerrow
{
public:
    virtual std::string GetName() const = 0;

protected:
    ~IAbstractFerrow() = default;
};

/// The client's service locator, offered by the peer named `PeerName`. It keeps owning what it answers, and answers
/// null for a service that it lacks.
class IQorManager
{
public:
    static constexpr auto PeerName = "QorPluginManager";

    virtual ~IQorManager() = default;
    virtual IHostMessageBus* GetMessageBus() = 0;
    virtual VornLogic::IDeviceManager* GetDeviceManager() = 0;
    virtual IAcsDataManager* GetAcsDataManager() = 0;
    virtual VornModel::ACSTreeModelExpand* GetTreeModelExpand() = 0;
    virtual VornModel::ACSUserDataManager* GetUserDataManager() = 0;
    virtual ILinkRecordManager* GetLinkRecordManager() = 0;
};

/// One top-level page of a plugin, and what the client shows about it.
class IAbstractWidget
{
public:
    virtual ~IAbstractWidget() = default;
    virtual std::string GetName() const = 0;
    /// The page, built on demand and owned by the client from then on; null when it cannot be built.
    virtual QWidget* GetMainWidget() = 0;
    virtual QString GetTitle() const = 0;
    virtual QIcon GetIcon() const = 0;
    virtual QString GetDescription() const = 0;
    virtual QString GetIconPath() const = 0;
    virtual QString GetIconPathAlt() const = 0;
    virtual QString GetTabKey() const = 0;
    virtual QIcon GetIconAlt() const = 0;
    virtual QString GetTitleAlt() const = 0;
    virtual QIcon GetIconAlt2() const = 0;
    virtual QVariant GetUserData() const = 0;
    virtual bool HasMainWidget() const = 0;
};

class IAbstractUI
{
public:
    virtual ~IAbstractUI() = default;
    virtual IAbstractWidget* CreateWidget() = 0;
    virtual IAbstractWidget* FindWidget(const std::string& name) const = 0;
};

struct IPluginAPI
{
    virtual ~IPluginAPI() = default;
    virtual std::string GetPluginName() const = 0;
};

class IClientUIPluginAPI : public IPluginAPI
{
public:
    /// The access right that an operator needs for the plugin's pages.
    virtual std::string GetRightName() const { return "Default Right"; }
    virtual bool AddPeerPlugin(IAbstractFerrow* peer) = 0;
    virtual bool FirstBoolQuery() const = 0;
    virtual bool SecondBoolQuery() const = 0;
    virtual void VoidHook() = 0;
    virtual void CreateUI() = 0;
    virtual void DestroyUI() = 0;
    virtual IAbstractUI* GetUI() const = 0;
};

} // namespace KvPluginAPI

Q_DECLARE_INTERFACE(KvPluginAPI::IClientUIPluginAPI, "com.KvPluginAPI.IClientUIPluginAPI(1.0)")
