#pragma once

#include <QString>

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
/// Names the controllers that a start has given what the lists show, after changes were left under way, and those that
/// it could not.
void ShowUnfinishedChanges(QWidget* owner, const UnfinishedChanges& unfinished);
void ShowToast(const QString& text);
/// Once the store and every controller that a change concerns have taken it, says so in a toast.
void ShowChangeAccepted();
/// Asks with OK and Cancel before deleting several rules, saying below the question how many.
[[nodiscard]] bool ConfirmDeleting(QWidget* owner, const QString& question, int rules);
/// A tooltip at the top-left corner of the field that is at fault.
void ShowFieldTip(QWidget* field, const QString& text);
