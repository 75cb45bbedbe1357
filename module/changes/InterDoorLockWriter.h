#pragma once

#include "ControllerReplies.h"
#include "RuleChange.h"
#include "records/Rules.h"

#include <QString>

#include <set>
#include <vector>
class ControllerRollback;

/// Carries a change of an inter-door lock rule to its controller and only then stores it: an ordinary rule as a
/// download, an AB lock as its device-level configuration, whose answers the page counts into `replies`. It touches no
/// widget, so that it can run behind the wait dialog.
class InterDoorLockWriter
{
public:
    static constexpr int NotDownloaded = -1;

    explicit InterDoorLockWriter(ControllerReplies& replies);

    /// Answers 0, NotDownloaded or the store's refusal. An AB lock that the rule replaces is switched off once the rule
    /// is in force, and gives its template place back. After a failure `differing` has the controllers that could not
    /// be given back what the store holds.
    int Save(const AcsMultiDoorLock_t& rule, int mode, bool& storeRefused, std::vector<int64_t>& differing);
    /// True when the controller took the rule as it is now and the store kept it; `taken` when the controller did.
    ChangeResult Switch(const AcsMultiDoorLock_t& rule);
    /// True when the rule is gone, by this call or before it. With a rollback, its controller drops the rule first.
    bool Delete(uint32_t ruleId, ControllerRollback* rollback);
    /// The rules that their controllers have dropped leave the store even when another controller refuses; one that
    /// the store keeps goes back to its controller.
    SeveralDeleted DeleteSeveral(std::vector<uint32_t> ruleIds);
    /// For rules that no controller holds any more. False when the store refused one of them.
    bool RemoveWithoutDownload(const std::vector<uint32_t>& ruleIds);

    /// The controllers that refused the rule, by name as they were called when it was sent, in the order met; an
    /// empty name for a list of rules refused as a whole.
    std::vector<QString> TakeRefusals();

    /// Each sends AB locks to their controllers, waits for the answers and stores nothing; a refusal is kept for
    /// TakeRefusals(). True when every controller took its lock.
    bool SendAbLock(const AcsMultiDoorLock_t& rule);
    bool SendAbLocks(const std::vector<AcsMultiDoorLock_t>& rules);

private:
    using Rules = std::vector<AcsMultiDoorLock_t>;

    /// False when a write failed; `held` then has the rules that the controllers may still hold. Names the ways back
    /// in the rollback before each write.
    bool DownloadDeletions(const std::vector<uint32_t>& ruleIds, std::set<uint32_t>& held,
                           ControllerRollback& rollback);
    bool Download(const AcsMultiDoorLock_t& rule);
    bool WriteAbLocks(const Rules& rules);

    ControllerReplies& m_replies;
    std::vector<QString> m_refusals; ///< Written by a change's task, read once it has ended.
};
