#pragma once

#include "records/Rules.h"

#include <QVector>

/// One entry of a group card: a reader of a door, or a door of a controller. Numbers are in decimal.
struct DoorGroupItem_t
{
    QString ownerKey; ///< The door's index, or the controller's id.
    QString ownerName;
    QString code; ///< The reader's number, or the door's index.
    QString name;
};

using ReaderGroupItem_t = DoorGroupItem_t;

inline AcsDoorGroup_t MakeDoorGroup(uint32_t ruleId, const QVector<DoorGroupItem_t>& items)
{
    AcsDoorGroup_t group{0, ruleId, items.size(), {}};
    for (const DoorGroupItem_t& item : items)
        group.numbers.push_back(item.code.toInt());
    return group;
}

Q_DECLARE_METATYPE(DoorGroupItem_t)
