#include "kit/Skin.h"
#include "records/ModuleCustomEvent.h"
#include "services/Host.h"

#include <QJsonArray>
#include <QPluginLoader>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace KvPluginAPI;

namespace {

// A peer with nothing but a name, for checking how the plugin treats peers that are not its
// locator.
struct Peer : IAbstractFerrow
{
    explicit Peer(std::string name)
        : name(std::move(name))
    {
    }
    virtual ~Peer() = default;
    std::string GetName() const override { return name; }

    std::string name;
};

/// Offers the host's services, except one.
struct PartialLocator : Peer, IQorManager
{
    PartialLocator(StandIn::Host& host, QString lacking, std::string name)
        : Peer(std::move(name))
        , host(host)
        , lacking(std::move(lacking))
    {
    }

    IHostMessageBus* GetMessageBus() override { return Offer("bus", host.Bus()); }
    VornLogic::IDeviceManager* GetDeviceManager() override { return Offer("devices", host.Devices()); }
    IAcsDataManager* GetAcsDataManager() override { return Offer("data", host.Data()); }
    VornModel::ACSTreeModelExpand* GetTreeModelExpand() override { return Offer("expander", host.Expander()); }
    VornModel::ACSUserDataManager* GetUserDataManager() override { return Offer("users", host.Users()); }
    // Null in all tests that use this locator. The "bus" row still expects a page, so the page can
    // be built without this service.
    ILinkRecordManager* GetLinkRecordManager() override { return nullptr; }

    template<class Service>
    Service* Offer(const char* service, Service& offer) const
    {
        // Compares the label, not the type: with "users" lacking, only GetUserDataManager returns
        // null.
        return lacking == service ? nullptr : &offer;
    }

    StandIn::Host& host;
    QString lacking;
};

// Returns the class name of the page that is current once the command has been handled. sendEvent
// works synchronously, so there is nothing to wait for.
QString PageAfterCommand(QWidget* page, int command)
{
    ModuleCustomEvent event(command);
    QCoreApplication::sendEvent(page, &event);
    return page->findChild<QStackedWidget*>("StackedWidget")->currentWidget()->metaObject()->className();
}

} // namespace

class PluginTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KvGUI::InstallSkin();
        m_host.emplace(
            StandIn::Host::Options{m_folder.filePath("data"), m_folder.filePath("config"), OSTREL_TEST_SITE});
    }

    void init()
    {
        QPluginLoader loader(OSTREL_PLUGIN);
        // Qt creates a new root object once the previous one has been deleted. As cleanup deletes
        // it, no test sees peers or a UI left by another.
        m_plugin.reset(qobject_cast<IClientUIPluginAPI*>(loader.instance()));
        QVERIFY2(m_plugin, qPrintable(loader.errorString()));
    }

    void cleanup() { m_plugin.reset(); }
    void cleanupTestCase() { m_host.reset(); }

    void announcesItself()
    {
        // Read from the library without creating the plugin, so the key there has to be kept equal
        // to what GetPluginName returns.
        const QJsonObject metaData = QPluginLoader(OSTREL_PLUGIN).metaData();
        QCOMPARE(metaData["IID"].toString(), "org.qt-project.Qt.QStyleFactoryInterface");
        QCOMPARE(metaData["className"].toString(), "COstrelUIPlugin");
        QCOMPARE(metaData["MetaData"]["Keys"].toArray(), QJsonArray{"OstrelUI"});
        QCOMPARE(m_plugin->GetPluginName(), "OstrelUI");
    }

    void goesFromStartUpToTeardown()
    {
        // The trailing space makes this a different name. The plugin accepts such a peer, and null
        // as well, but refuses a peer that it already has.
        Peer lookalike("QorPluginManager ");
        QVERIFY(m_plugin->AddPeerPlugin(nullptr));
        QVERIFY(m_plugin->AddPeerPlugin(&lookalike));
        QVERIFY(m_plugin->AddPeerPlugin(m_host->Locator()));
        QVERIFY(!m_plugin->AddPeerPlugin(m_host->Locator()));

        QVERIFY(!m_plugin->GetUI());
        m_plugin->CreateUI();
        IAbstractUI* ui = m_plugin->GetUI();
        // A second call must keep the existing UI, since the client may already hold a pointer to
        // it.
        m_plugin->CreateUI();
        QCOMPARE(m_plugin->GetUI(), ui);

        IAbstractWidget* module = ui->CreateWidget();
        QCOMPARE(ui->CreateWidget(), module);
        QCOMPARE(ui->FindWidget("OstrelUI"), module);
        QVERIFY(!ui->FindWidget("ostrelui"));
        QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + '/' + module->GetIconPath()));

        // Has to be asked before GetMainWidget, which creates the page. Afterwards the caller owns
        // the page.
        QVERIFY(!module->HasMainWidget());
        std::unique_ptr<QWidget> page(module->GetMainWidget());
        QCOMPARE(module->GetMainWidget(), page.get());
        page->show();
        // -1 names no entry and leaves the first page in place, just as 4 below leaves the event
        // center.
        QCOMPARE(PageAfterCommand(page.get(), -1), "PlanTempletListWidget");
        QCOMPARE(PageAfterCommand(page.get(), 1), "AdvanceFunctionWidget");
        QCOMPARE(PageAfterCommand(page.get(), 2), "ACSConfigWidget");
        QCOMPARE(PageAfterCommand(page.get(), 3), "EventCenterWidget");
        QCOMPARE(PageAfterCommand(page.get(), 4), "EventCenterWidget");

        // The module notices that its page was deleted, and makes a new one on the next request.
        page.reset();
        QVERIFY(!module->HasMainWidget());
        page.reset(module->GetMainWidget());
        QVERIFY(module->HasMainWidget());

        // Calling it twice does no harm. The page belongs to the caller, so it outlives the UI and
        // still obeys commands.
        m_plugin->DestroyUI();
        m_plugin->DestroyUI();
        QVERIFY(!m_plugin->GetUI());
        QVERIFY(!m_plugin->AddPeerPlugin(&lookalike));
        QCOMPARE(PageAfterCommand(page.get(), 1), "AdvanceFunctionWidget");
    }

    void buildsAPageOnlyWithTheServicesItNeeds_data()
    {
        QTest::addColumn<QString>("locatorName");
        QTest::addColumn<QString>("lacking");
        QTest::addColumn<bool>("built");
        // The name differs only in case, yet the peer is not taken for the locator, so its
        // services go unused.
        QTest::newRow("no locator") << "qorpluginmanager" << QString() << false;
        for (const char* service : {"devices", "data", "expander", "users"})
            QTest::newRow(service) << "QorPluginManager" << service << false;
        QTest::newRow("bus") << "QorPluginManager" << QString("bus") << true;
    }

    void buildsAPageOnlyWithTheServicesItNeeds()
    {
        QFETCH(QString, locatorName);
        QFETCH(QString, lacking);
        QFETCH(bool, built);

        PartialLocator locator(*m_host, lacking, locatorName.toStdString());
        m_plugin->AddPeerPlugin(&locator);
        m_plugin->CreateUI();
        const std::unique_ptr<QWidget> page(m_plugin->GetUI()->CreateWidget()->GetMainWidget());
        QCOMPARE(page != nullptr, built);
        if (page)
            QCOMPARE(PageAfterCommand(page.get(), 2), "ACSConfigWidget");
        m_plugin->DestroyUI();
    }

    void takesTheFirstLocatorOfItsName()
    {
        // The host's complete locator comes second. If it were used the page would be built, so a
        // null page proves that the first one counts.
        PartialLocator first(*m_host, "devices", "QorPluginManager");
        QVERIFY(m_plugin->AddPeerPlugin(&first));
        QVERIFY(m_plugin->AddPeerPlugin(m_host->Locator()));
        m_plugin->CreateUI();
        QVERIFY(!m_plugin->GetUI()->CreateWidget()->GetMainWidget());
        m_plugin->DestroyUI();
    }

private:
    // Declared before the host, whose data and configuration lie in it, so that it is removed
    // last.
    QTemporaryDir m_folder;
    std::optional<StandIn::Host> m_host;
    std::unique_ptr<IClientUIPluginAPI> m_plugin;
};

QTEST_MAIN(PluginTest)
#include "PluginTest.moc"
