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
///
/// A client built apart from the plugin knows these operations only by their place in the table of virtual functions,
/// counted from 0 with the destructor as one. Operations 2 to 56 each hand out one service; the plugin keeps the six
/// that have a name here, and asks for the others too, in the order the client expects, but drops the answers.
class IQorManager
{
public:
    static constexpr auto PeerName = "QorPluginManager";

    virtual ~IQorManager() = default;
    /// The client's own; the plugin never calls it.
    virtual void Operation1() {}
    virtual void* GetService2() { return nullptr; }
    virtual void* GetService3() { return nullptr; }
    virtual void* GetService4() { return nullptr; }
    virtual void* GetService5() { return nullptr; }
    virtual void* GetService6() { return nullptr; }
    virtual IHostMessageBus* GetMessageBus() = 0; ///< 7
    virtual void* GetService8() { return nullptr; }
    virtual VornLogic::IDeviceManager* GetDeviceManager() = 0; ///< 9
    virtual void* GetService10() { return nullptr; }
    virtual void* GetService11() { return nullptr; }
    virtual IAcsDataManager* GetAcsDataManager() = 0; ///< 12
    virtual void* GetService13() { return nullptr; }
    virtual void* GetService14() { return nullptr; }
    virtual VornModel::ACSTreeModelExpand* GetTreeModelExpand() = 0; ///< 15
    virtual VornModel::ACSUserDataManager* GetUserDataManager() = 0; ///< 16
    virtual void* GetService17() { return nullptr; }
    virtual void* GetService18() { return nullptr; }
    virtual void* GetService19() { return nullptr; }
    virtual void* GetService20() { return nullptr; }
    virtual void* GetService21() { return nullptr; }
    virtual void* GetService22() { return nullptr; }
    virtual void* GetService23() { return nullptr; }
    virtual void* GetService24() { return nullptr; }
    virtual void* GetService25() { return nullptr; }
    virtual void* GetService26() { return nullptr; }
    virtual void* GetService27() { return nullptr; }
    virtual ILinkRecordManager* GetLinkRecordManager() = 0; ///< 28
    virtual void* GetService29() { return nullptr; }
    virtual void* GetService30() { return nullptr; }
    virtual void* GetService31() { return nullptr; }
    virtual void* GetService32() { return nullptr; }
    virtual void* GetService33() { return nullptr; }
    virtual void* GetService34() { return nullptr; }
    virtual void* GetService35() { return nullptr; }
    virtual void* GetService36() { return nullptr; }
    virtual void* GetService37() { return nullptr; }
    virtual void* GetService38() { return nullptr; }
    virtual void* GetService39() { return nullptr; }
    virtual void* GetService40() { return nullptr; }
    virtual void* GetService41() { return nullptr; }
    virtual void* GetService42() { return nullptr; }
    virtual void* GetService43() { return nullptr; }
    virtual void* GetService44() { return nullptr; }
    virtual void* GetService45() { return nullptr; }
    virtual void* GetService46() { return nullptr; }
    virtual void* GetService47() { return nullptr; }
    virtual void* GetService48() { return nullptr; }
    virtual void* GetService49() { return nullptr; }
    virtual void* GetService50() { return nullptr; }
    virtual void* GetService51() { return nullptr; }
    virtual void* GetService52() { return nullptr; }
    virtual void* GetService53() { return nullptr; }
    virtual void* GetService54() { return nullptr; }
    virtual void* GetService55() { return nullptr; }
    virtual void* GetService56() { return nullptr; }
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
