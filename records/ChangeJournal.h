#pragma once

#include <QByteArray>

#include <cstdint>
#include <string>
#include <vector>

/// A change that has begun at a controller and not yet ended in the store: what it takes to give that controller what
/// the store holds, should the program end in between.
struct ChangeUnderWay
{
    int64_t id = 0;
    int64_t deviceId = 0;
    std::string kind;  ///< Which kind of thing the change concerns: a rule of some kind, a template ...
    QByteArray record; ///< That thing as the change sent it, in the form that its kind reads.
};

/// What a client may offer beside IAcsDataManager, implemented by the same object: a record of the changes under way,
/// kept with the client's data, so that a start after a crash can give each controller that such a change touched
/// what the store holds. A client without it is asked for nothing of this; a change that fails while the program
/// runs is put back all the same, and a controller that misses its way back is given it when it comes back online.
/// Only what would outlast the program is left as it was: a change cut off by a crash, and what a controller is still
/// owed when the program ends. Safe from any thread.
class IAcsChangeJournal
{
public:
    virtual ~IAcsChangeJournal();

    /// Counts the template's users on the controller anew, from the rules and doors stored: a template that none of
    /// them uses has no place, and one that is used keeps its place, or takes `place` again while that is free. For a
    /// change that was cut off between moving a place and storing what uses it. 0 on success; refused when a used
    /// template is left without a place.
    virtual int SettleTemplatePlace(uint32_t templateId, int64_t deviceId, int place) = 0;

    /// Answers the id of the change's record, 0 when it could not be written.
    virtual int64_t BeginChange(int64_t deviceId, const std::string& kind, const QByteArray& record) = 0;
    /// 0 once the record is gone; succeeds, with nothing to do, when there is no such record.
    virtual int EndChange(int64_t changeId) = 0;
    /// Oldest first; the list's content is replaced.
    virtual void GetChangesUnderWay(std::vector<ChangeUnderWay>& changes) const = 0;
};
