#pragma once

#include <QStringList>

#include <vector>

class QWidget;
struct UnfinishedChanges;

// The ways in which the module speaks to the operator. A box is titled "Prompt", in the context of its owner's class.

void ShowNotice(QWidget* owner, const QString& text);
/// Asks with OK and Cancel. Anything can happen while the question is open: a table may be rebuilt, a rule may go.
[[nodiscard]] bool Confirm(QWidget* owner, const QString& question);
/// Shows the failure and, when controllers may have been left holding what the lists do not show, names them after it.
/// Without a failure text, nothing is shown unless controllers differ.
void ShowChangeFailure(QWidget* owner, const QString& failure, const std::vector<int64_t>& differing);
/// After a change that the store has taken, names the controllers that have not taken it yet, if any.
void ShowNotReached(QWidget* owner, const QString& done, const std::vector<int64_t>& missed);
/// The same in a notification of the client's, for a change that the client began, so that no box comes up over
/// whatever page is in front.
void NotifyNotReached(const QString& done, const std::vector<int64_t>& missed);
/// Names the controllers that a start has given what the lists show, after changes were left under way, and those that
/// it could not.
void ShowUnfinishedChanges(QWidget* owner, const UnfinishedChanges& unfinished);
/// Names the controllers whose answers no write explains, which the module is about to give what the lists show.
void ShowDoubted(QWidget* owner, const std::vector<int64_t>& deviceIds);
/// Names the controllers that the client added back while they do not answer, which are owed what the lists show.
void ShowAddedBack(QWidget* owner, const std::vector<int64_t>& deviceIds);
void ShowToast(const QString& text);
/// Once the store and every controller that a change concerns have taken it, says so in a toast.
void ShowChangeAccepted();
/// The same, but when the change has brought about more than it says, such as a rule that is no longer in force, in a
/// box that says that after it.
void ShowChangeAccepted(QWidget* owner, const QStringList& consequences);
/// Asks with OK and Cancel before deleting several rules, saying below the question how many.
[[nodiscard]] bool ConfirmDeleting(QWidget* owner, const QString& question, int rules);
/// A tooltip at the top-left corner of the field that is at fault, or below it, where the operator is to type into it.
enum class TipPlace { TopLeft, Below };
void ShowFieldTip(QWidget* field, const QString& text, TipPlace place = TipPlace::TopLeft);
