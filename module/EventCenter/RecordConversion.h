#pragma once

#include "AccessRecords.h"

// Each turns a batch into what the event store takes, with the door, the direction and the person of every record.

std::vector<DrawRecordInfo_t> ConvertRecords(const QVector<AccessCardRec_t>& records);
/// Drops the lines that are malformed or report no known alarm.
std::vector<DrawRecordInfo_t> ConvertRecords(const QVector<AccessLogRec_t>& records);
std::vector<DrawRecordInfo_t> ConvertRecords(const QVector<AccessAlarmRec_t>& records);
