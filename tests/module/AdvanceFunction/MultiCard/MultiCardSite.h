/*
 * Shows the multi-card page on a host fixture and turns rules into one-line texts, so that a test
 * can compare what the store holds with what a controller holds. Both sides go through the same
 * formatter, so equal texts mean the same key, switch, counts, group names and methods. The
 * members themselves are only counted there, not named.
 */
#pragma once

#include "AdvanceFunction/MultiCard/MultiCardUnlockListWidget.h"
#include "support/HostFixture.h"

/// The multi-card page, and what the store and the controller of Main Gate hold.
struct MultiCardSite
{
    MultiCardSite() { Show(&page); }

    /// Stores a group of persons with consecutive numbers.
    void StoreGroup(const QString& name, int firstPerson, int count)
    {
        AcsMultiCardOpenDoorUserGroup_t group;
        group.id = host->Rules().GetTableKeyValue(Tolvane::MultiCardUserGroupTable);
        group.name = name;
        group.memberCount = count;
        // The numbers end before firstPerson + count: 11 and 49 give persons 11 to 59.
        for (int number = firstPerson; number < firstPerson + count; ++number) {
            Tolvane::AcsMultiCardOpenDoorUser& member = group.members.emplace_back();
            member.groupId = group.id;
            member.personNumber = number;
            member.personId = TestSite::PersonId(number);
        }
        QCOMPARE(host->Rules().AddMultiCardUserGroup(group), Tolvane::ResultOk);
    }

    QStringList Stored()
    {
        std::vector<AcsMultiCard_t> rules;
        host->Rules().QueryMultiCardInfo(100, 1, {}, rules);
        QStringList texts;
        for (AcsMultiCard_t& rule : rules) {
            // Describe counts the members of each group, so they are queried before the rule is
            // described.
            host->Rules().QueryUsersFromMultiCard(rule, true);
            texts << Describe(rule);
        }
        return texts;
    }

    QStringList Enforced(int64_t deviceId = TestSite::MainGate)
    {
        QStringList texts;
        for (const auto& [door, rule] : host->ControllerOf(deviceId).State().multiCardRules)
            texts << Describe(rule);
        return texts;
    }

    StandIn::Controller& Gate() { return host->ControllerOf(TestSite::MainGate); }

    /// For example "1|2 on: 2 of 3 Guards by 1".
    static QString Describe(const AcsMultiCard_t& rule)
    {
        QStringList groups;
        for (const AcsMultiCardOpenDoorUserGroup_t& group : rule.groups) {
            // The texts gathered so far give the index of the current group, so validCounts and
            // openMethods need an entry for each group.
            const int slot = groups.size();
            groups << QString("%1 of %2 %3 by %4")
                          .arg(rule.validCounts[slot])
                          .arg(group.members.size())
                          .arg(group.name)
                          .arg(rule.openMethods[slot]);
        }
        return QString("%1 %2: %3").arg(rule.key, rule.enabled ? "on" : "off", groups.join(", "));
    }

    // Declared before the page, so the fixture is built first and destroyed last, and the page
    // lives wholly within it.
    HostFixture host;
    MultiCardUnlockListWidget page;
};
