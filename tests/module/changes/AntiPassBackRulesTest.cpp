/*
 * Checks how an anti-passback rule, given as groups of reader numbers, becomes a mask of doors, a
 * list of routes and a remark. RuleWith builds the input for these checks. Routes and Description
 * turn results into text, which is compared to the letter, spacing included.
 */
#include "changes/AntiPassBackRules.h"

#include <QTest>

namespace {

using Groups = std::vector<std::vector<int32_t>>;

AcsAntiPassBack_t RuleWith(const Groups& groups)
{
    AcsAntiPassBack_t rule;
    rule.bEnable = true;
    for (const std::vector<int32_t>& readers : groups)
        rule.vecDoorGroup.push_back({0, 0, static_cast<int32_t>(readers.size()), readers});
    return rule;
}

/// Each route as "in>out", by the first reader of each group.
QStringList Routes(const Groups& groups, int doorCount)
{
    QStringList texts;
    for (const OpenDoorRoute& route : BuildRoutes(RuleWith(groups), doorCount)) {
        QStringList ways;
        for (const OpenDoorRouteGroup& group : route.groups)
            ways << QString::fromStdString(group.readers.front());
        texts << ways.join('>');
    }
    return texts;
}

QString Description(const Groups& groups)
{
    AcsAntiPassBack_t rule = RuleWith(groups);
    BuildRuleDescription(rule);
    return rule.strRemark;
}

} // namespace

class AntiPassBackRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void marksTheDoorsOfItsReaders()
    {
        // With true, two readers share a door, so reader 5 marks bit (5 - 1) / 2 = 2; with false,
        // reader 2 has bit 1. Reader 70 marks nothing, and neither does the 3 after it in its
        // group.
        QCOMPARE(MarkRuleDoors(RuleWith({{1}, {2}}), true), DoorTable(0b1));
        QCOMPARE(MarkRuleDoors(RuleWith({{1}, {2}}), false), DoorTable(0b11));
        QCOMPARE(MarkRuleDoors(RuleWith({{1, 70, 3}, {5}, {8}}), true), DoorTable(0b1101));
    }

    void pairsGroupsIntoRoutes()
    {
        // Groups pair up in order and the last pair is repeated up to the door count. A group
        // without a partner is left out.
        QCOMPARE(Routes({{1}, {2}, {3}, {4}}, 4), QStringList({"1>2", "3>4", "3>4", "3>4"}));
        QCOMPARE(Routes({{1}, {2}, {3}, {4}}, 1), QStringList({"1>2", "3>4"}));
        QCOMPARE(Routes({{1}, {2}, {3}}, 2), QStringList({"1>2", "1>2"}));
        QCOMPARE(Routes({{1}}, 3), QStringList({"", "", ""}));
        QCOMPARE(Routes({{1}}, 1), QStringList());
        QCOMPARE(Routes({}, 3), QStringList());
    }

    void describesANewRule()
    {
        QCOMPARE(Description({{1, 2}, {3}}), "Reader1/2 andReader3 AntiPass; ");
        QCOMPARE(Description({{1}, {2}, {10}, {12}, {5}}),
                 "Reader1 andReader2 AntiPass; Reader10 andReader12 AntiPass; ");
        QCOMPARE(Description({{1}}), "");

        // A rule without groups gets a remark of its own and is switched off, where the lone group
        // above leaves the remark empty.
        AcsAntiPassBack_t rule = RuleWith({});
        BuildRuleDescription(rule);
        QCOMPARE(rule.strRemark, "No AntiPass");
        QVERIFY(!rule.bEnable);
    }
};

QTEST_GUILESS_MAIN(AntiPassBackRulesTest)
#include "AntiPassBackRulesTest.moc"
