#include "records/Notifications.h"
#include "shell/HostServiceTable.h"
#include "shell/PeerPluginRegistry.h"

#include <QTest>

#include <array>
#include <cstring>
#include <type_traits>

using namespace KvPluginAPI;

namespace {

constexpr int FirstService = 2;
constexpr int LastService = 56;

/// A client's locator that hands out, for each operation, a mark of that operation's number, and notes the order in
/// which it is asked. The numbers of the named operations are the client's, written down here apart from the header.
struct MarkingLocator final : IAbstractFerrow, IQorManager
{
    std::string GetName() const override { return PeerName; }

    template<class Service = void>
    static Service* Mark(int operation)
    {
        return reinterpret_cast<Service*>(&marks.at(operation));
    }

    template<class Service = void>
    Service* Answer(int operation)
    {
        asked.push_back(operation);
        return Mark<Service>(operation);
    }

    // A member function for each operation that has no name; its parts cannot be put in parentheses.
    // NOLINTBEGIN(bugprone-macro-parentheses)
#define OSTREL_MARKED(n)                                                                                               \
    void* GetService##n() override                                                                                     \
    {                                                                                                                  \
        return Answer(n);                                                                                              \
    }
    OSTREL_MARKED(2)
    OSTREL_MARKED(3)
    OSTREL_MARKED(4)
    OSTREL_MARKED(5)
    OSTREL_MARKED(6)
    OSTREL_MARKED(8)
    OSTREL_MARKED(10)
    OSTREL_MARKED(11)
    OSTREL_MARKED(13)
    OSTREL_MARKED(14)
    OSTREL_MARKED(17)
    OSTREL_MARKED(18)
    OSTREL_MARKED(19)
    OSTREL_MARKED(20)
    OSTREL_MARKED(21)
    OSTREL_MARKED(22)
    OSTREL_MARKED(23)
    OSTREL_MARKED(24)
    OSTREL_MARKED(25)
    OSTREL_MARKED(26)
    OSTREL_MARKED(27)
    OSTREL_MARKED(29)
    OSTREL_MARKED(30)
    OSTREL_MARKED(31)
    OSTREL_MARKED(32)
    OSTREL_MARKED(33)
    OSTREL_MARKED(34)
    OSTREL_MARKED(35)
    OSTREL_MARKED(36)
    OSTREL_MARKED(37)
    OSTREL_MARKED(38)
    OSTREL_MARKED(39)
    OSTREL_MARKED(40)
    OSTREL_MARKED(41)
    OSTREL_MARKED(42)
    OSTREL_MARKED(43)
    OSTREL_MARKED(44)
    OSTREL_MARKED(45)
    OSTREL_MARKED(46)
    OSTREL_MARKED(47)
    OSTREL_MARKED(48)
    OSTREL_MARKED(49)
    OSTREL_MARKED(50)
    OSTREL_MARKED(51)
    OSTREL_MARKED(52)
    OSTREL_MARKED(53)
    OSTREL_MARKED(54)
    OSTREL_MARKED(55)
    OSTREL_MARKED(56)
#undef OSTREL_MARKED
    // NOLINTEND(bugprone-macro-parentheses)

    IHostMessageBus* GetMessageBus() override
    {
        return Answer<IHostMessageBus>(7);
    }
    VornLogic::IDeviceManager* GetDeviceManager() override
    {
        return Answer<VornLogic::IDeviceManager>(9);
    }
    IAcsDataManager* GetAcsDataManager() override
    {
        return Answer<IAcsDataManager>(12);
    }
    VornModel::ACSTreeModelExpand* GetTreeModelExpand() override
    {
        return Answer<VornModel::ACSTreeModelExpand>(15);
    }
    VornModel::ACSUserDataManager* GetUserDataManager() override
    {
        return Answer<VornModel::ACSUserDataManager>(16);
    }
    ILinkRecordManager* GetLinkRecordManager() override
    {
        return Answer<ILinkRecordManager>(28);
    }

    static inline std::array<std::max_align_t, LastService + 1> marks;
    std::vector<int> asked;
};

/// Calls an operation as a client compiled apart from the plugin does: by its place in the table of virtual
/// functions, where under the Itanium C++ ABI the destructor takes two entries.
void* CallByPlace(IQorManager* locator, int operation)
{
    using Entry = void* (*)(IQorManager*);
    const Entry* table = *reinterpret_cast<const Entry* const*>(locator);
    return table[operation + 1](locator);
}

/// The place of a virtual operation in its class's table, counted as the client counts them: from 0, with a virtual
/// destructor, which comes first, as one. Under the Itanium C++ ABI a pointer to a virtual member function holds 1 plus
/// the offset of its entry, and a virtual destructor takes two entries.
template<class Class, class Operation>
int PlaceOf(Operation Class::*operation)
{
    ptrdiff_t entry = 0;
    std::memcpy(&entry, &operation, sizeof entry);
    const int index = int((entry - 1) / ptrdiff_t(sizeof(void*)));
    return std::has_virtual_destructor_v<Class> ? index - 1 : index;
}

using Places = std::vector<std::pair<const char*, int>>;

/// The operations are in the client's order, from its first place on.
void ExpectPlaces(const char* interface, const Places& places, int first)
{
    for (int clients = first; clients < first + int(places.size()); ++clients) {
        const auto& [operation, place] = places[clients - first];
        QVERIFY2(place == clients,
                 qPrintable(QString("%1::%2 is at %3, not at %4").arg(interface, operation).arg(place).arg(clients)));
    }
}

} // namespace

class LocatorTest : public QObject
{
    Q_OBJECT

private slots:
    void eachServiceComesFromItsOwnPlace()
    {
#ifndef __GXX_ABI_VERSION
        QSKIP("The places are counted for the Itanium C++ ABI");
#endif
        MarkingLocator locator;
        for (int operation = FirstService; operation <= LastService; ++operation) {
            QVERIFY2(CallByPlace(&locator, operation) == MarkingLocator::Mark(operation),
                     qPrintable(QString("operation %1 is out of its place").arg(operation)));
        }
        locator.asked.clear();

        PeerPluginRegistry peers;
        QVERIFY(peers.Add(&locator));
        HostServiceTable table;
        QVERIFY(peers.LoadHostServices(&table));
        QCOMPARE(table.m_pMessageBus, MarkingLocator::Mark<IHostMessageBus>(7));
        QCOMPARE(table.m_pDeviceManager, MarkingLocator::Mark<VornLogic::IDeviceManager>(9));
        QCOMPARE(table.m_pAcsDataManager, MarkingLocator::Mark<IAcsDataManager>(12));
        QCOMPARE(table.m_pTreeModelExpand, MarkingLocator::Mark<VornModel::ACSTreeModelExpand>(15));
        QCOMPARE(table.m_pUserDataManager, MarkingLocator::Mark<VornModel::ACSUserDataManager>(16));
        QCOMPARE(table.m_pLinkRecordManager, MarkingLocator::Mark<ILinkRecordManager>(28));

        const std::vector<int> clientsOrder{25, 21, 2,  3,  4,  5,  6,  7,  8,  25, 26, 19, 20, 30, 31, 21,
                                            22, 34, 32, 33, 35, 36, 23, 24, 37, 38, 27, 28, 29, 39, 40, 41,
                                            9,  13, 14, 17, 18, 12, 10, 11, 15, 43, 48, 47, 16, 53, 52};
        QCOMPARE(locator.asked, clientsOrder);
    }

    /// The client calls its data manager by place too; what a client may offer beside it must not move an operation.
    void theDataManagerKeepsItsPlaces()
    {
#ifndef __GXX_ABI_VERSION
        QSKIP("The places are counted for the Itanium C++ ABI");
#endif
        // The client's order, written down apart from the header.
#define OSTREL_PLACE(operation) std::pair(#operation, PlaceOf(&IAcsDataManager::operation))
        const Places places{
            OSTREL_PLACE(AddObserver),
            OSTREL_PLACE(RemoveObserver),
            OSTREL_PLACE(GetNewID),
            OSTREL_PLACE(QueryTimeTemplates),
            OSTREL_PLACE(GetAllTimeTemplates),
            OSTREL_PLACE(GetTimeTemplateByID),
            OSTREL_PLACE(IsTimeTemplateUsed),
            OSTREL_PLACE(AddTimeTemplate),
            OSTREL_PLACE(ModifyTimeTemplate),
            OSTREL_PLACE(SetTimeTemplateUpdateTime),
            OSTREL_PLACE(DeleteTimeTemplate),
            OSTREL_PLACE(QueryHolidays),
            OSTREL_PLACE(IsHolidayUsed),
            OSTREL_PLACE(AddHoliday),
            OSTREL_PLACE(ModifyHoliday),
            OSTREL_PLACE(DeleteHoliday),
            OSTREL_PLACE(GetDeviceTimeTemplates),
            OSTREL_PLACE(GetTemplateIndexOnDevice),
            OSTREL_PLACE(IsDeviceTemplateFull),
            OSTREL_PLACE(AddTemplateToDevice),
            OSTREL_PLACE(RemoveTemplateFromDevice),
            OSTREL_PLACE(GetDoorTimeTemplates),
            OSTREL_PLACE(SetDoorTimeTemplates),
            OSTREL_PLACE(GetDoorSuperPassword),
            OSTREL_PLACE(SaveDoorSuperPassword),
            OSTREL_PLACE(SetDoorAntiPassBackEnable),
            OSTREL_PLACE(SetOpenDoorRoute),
            OSTREL_PLACE(SetDeviceAntiPassBack),
            OSTREL_PLACE(SetInterDoorLock),
            OSTREL_PLACE(StartDrawCardRec),
            OSTREL_PLACE(StartDrawLog),
            OSTREL_PLACE(StartDrawLogWyv),
            OSTREL_PLACE(StopDrawCardRec),
            OSTREL_PLACE(StopDrawLog),
            OSTREL_PLACE(StopDrawLogWyv),
            OSTREL_PLACE(AddAccessRecords),
            OSTREL_PLACE(QueryAccessRecords),
        };
#undef OSTREL_PLACE
        ExpectPlaces("IAcsDataManager", places, 1);
    }

    /// The bus, the objects that travel on it and the observers that the client calls: the client calls each of them
    /// by place, and the destructor, where there is one, is its first.
    void theBusAndTheCallbacksKeepTheirPlaces()
    {
#ifndef __GXX_ABI_VERSION
        QSKIP("The places are counted for the Itanium C++ ABI");
#endif
        QVERIFY(std::has_virtual_destructor_v<IHostMessageBus>);
        ExpectPlaces("IHostMessageBus",
                     {{"Subscribe", PlaceOf(&IHostMessageBus::Subscribe)},
                      {"Unsubscribe", PlaceOf(&IHostMessageBus::Unsubscribe)},
                      {"Reserved3", PlaceOf(&IHostMessageBus::Reserved3)},
                      {"RequestDeviceConfig", PlaceOf(&IHostMessageBus::RequestDeviceConfig)},
                      {"SetDeviceConfig", PlaceOf(&IHostMessageBus::SetDeviceConfig)},
                      {"SendDeviceConfig", PlaceOf(&IHostMessageBus::SendDeviceConfig)},
                      {"SendDeviceConfigDirect", PlaceOf(&IHostMessageBus::SendDeviceConfigDirect)}},
                     1);

        QVERIFY(std::has_virtual_destructor_v<RbSdk::IDevConfigEx>);
        ExpectPlaces("IDevConfigEx", {{"Clone", PlaceOf(&RbSdk::IDevConfigEx::Clone)}}, 1);

        // A forwarded bus message's object is called at its operation 1.
        QVERIFY(std::has_virtual_destructor_v<IHostBusObject>);
        ExpectPlaces("IHostBusObject", {{"OnMessage", PlaceOf(&IHostBusObject::OnMessage)}}, 1);

        // The observer has no destructor in its table: the client never deletes one.
        QVERIFY(!std::has_virtual_destructor_v<VornLogic::IVornLogicObserver>);
        ExpectPlaces("IVornLogicObserver",
                     {{"Notify", PlaceOf(&VornLogic::IVornLogicObserver::Notify)},
                      {"NotifyEvent", PlaceOf(&VornLogic::IVornLogicObserver::NotifyEvent)}},
                     0);
    }
};

QTEST_APPLESS_MAIN(LocatorTest)
#include "LocatorTest.moc"
