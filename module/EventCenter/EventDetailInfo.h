#pragma once

#include <QString>

struct EventDetailInfo_t
{
    QString time;
    QString source;
    QString event;
    QString priority;
    QString remark;
    QString personId;
    QString cardNumber;  ///< In its stored form.
    QString picturePath; ///< Empty for an event without a picture.
};
