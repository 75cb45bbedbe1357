/*
 * Checks how templates new to a controller are given places beside those already there, with
 * lambdas standing in for the lookup of the first free place.
 */
#include "changes/DoorTemplates.h"

#include <QTest>

class DoorTemplatesTest : public QObject
{
    Q_OBJECT

private slots:
    void NewTemplatesGetFreePlacesOfTheirOwn()
    {
        const auto firstFree = [](uint32_t) { return 2; };
        const DoorTemplateIds wanted{7, 8, NoTemplateId, 7, 21};

        const auto places = ChoosePlaces({{20, 1}, {21, 3}, {22, 4}}, wanted, firstFree);

        // Place 2 goes to 7; 3 and 4 are taken, so 8 gets 5.
        QCOMPARE(places.value(), (TemplatePlaceMap{{20, 1}, {7, 2}, {21, 3}, {22, 4}, {8, 5}}));
        QCOMPARE(DownloadText(wanted, *places), "7,2;8,5;7,2;21,3;");
    }

    void ThereMustBeRoomForAllTogether()
    {
        const auto lastPlace = [](uint32_t) { return 128; };
        const auto full = [](uint32_t) { return 0; };

        // The repeated 7 needs one place, 128; an 8 beside it finds none after that.
        QVERIFY(ChoosePlaces({}, {7, 7}, lastPlace));
        QVERIFY(!ChoosePlaces({}, {7, 8}, lastPlace));
        QVERIFY(ChoosePlaces({{7, 1}}, {7}, full));
        QVERIFY(!ChoosePlaces({{7, 1}}, {8}, full));
    }
};

QTEST_APPLESS_MAIN(DoorTemplatesTest)
#include "DoorTemplatesTest.moc"
