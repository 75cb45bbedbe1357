#pragma once

#include <QDate>
#include <QMetaType>
#include <QString>

#include <cstdint>
#include <vector>

namespace VornModel {

struct PersonCard
{
    QString number;
};

struct _PERSON
{
    enum UserType : int { Normal = 0, Vip = 1, Visitor = 2, Patrol = 3, Blacklist = 4, Intimidate = 5 };

    uint32_t number = 0; ///< 0 when a look-up found nobody.
    QString id;
    QString name;
    QString telephone;
    QString photos; ///< File names, separated by "|".
    uint32_t departmentId = 0;
    QString cardNumber; ///< In its stored form.
    int userType = Normal;
    std::vector<PersonCard> cards;

    // Kept by the client for its other plugins.
    QDate birthday{1985, 3, 15};
    QDate validFrom{2000, 1, 1};
    QDate validUntil{2000, 1, 1};
    int visitsLeft = 200;
    int deviceRecord = -1;
};

struct _DepartmentnodeInfo
{
    static constexpr uint32_t TopId = 1;
    static constexpr int MaxLevel = 5;

    uint32_t id = 0;
    uint32_t parentId = 0; ///< 0 at the top level.
    QString name;
    QString parentPath; ///< The display text of the parent; empty at the top level.
    int level = 0;      ///< 1 at the top level.
};

using Department_NodeInfo_t = _DepartmentnodeInfo;

} // namespace VornModel

Q_DECLARE_METATYPE(VornModel::_DepartmentnodeInfo)
