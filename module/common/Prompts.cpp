#include "Prompts.h"

#include "RunWithWaitDialog.h"
#include "changes/ControllerRollback.h"
#include "changes/Lookups.h"
#include "changes/OwedUndos.h"
#include "changes/Services.h"
#include "kit/KvMessageBox.h"
#include "kit/KvMessageNotify.h"

#include <QCoreApplication>
#include <QToolTip>

#include <algorithm>
#include <iterator>

using KvGUI::KvMessageBox;

namespace {

class Texts
{
    Q_DECLARE_TR_FUNCTIONS(ControllerRollback)

public:
    static QString Names(const std::vector<int64_t>& deviceIds)
    {
        QStringList names;
        for (const int64_t deviceId : deviceIds)
            names << DeviceName(deviceId);
        return names.join(", ");
    }

    static QString BroughtBack(const std::vector<int64_t>& deviceIds)
    {
        return tr("Changes were left under way, by an end of the program or by a controller that did not answer. "
                  "These controllers have been given what the lists show again: %1.")
            .arg(Names(deviceIds));
    }

    static QString Differing(const std::vector<int64_t>& deviceIds)
    {
        return tr("The change failed and could not be taken back at %1, so the doors there may not do what the list "
                  "shows. Make the change again once the controller answers.")
            .arg(Names(deviceIds));
    }

    /// Of controllers that answered what no write of this program explains, with no change of the operator's under way.
    static QString Doubted(const std::vector<int64_t>& deviceIds)
    {
        return tr("%1 gave answers that no change made here explains, so the doors there may not do what the lists "
                  "show. Each is given what the lists show again once it has been quiet for a moment.")
            .arg(Names(deviceIds));
    }

    /// Of controllers that the client added back, which do not answer yet.
    static QString AddedBack(const std::vector<int64_t>& deviceIds)
    {
        return tr("%1 was added again and does not answer yet, so its doors may still hold rules that the lists no "
                  "longer show. It is given what the lists show once it answers.")
            .arg(Names(deviceIds));
    }

    /// Follows a failure text of the change's own.
    static QString NotTakenBack(const std::vector<int64_t>& deviceIds)
    {
        return tr("It could not be taken back at %1, so the doors there may not do what the list shows. Make the "
                  "change again once the controller answers.")
            .arg(Names(deviceIds));
    }

    /// Of controllers at which the store owes an undo, such as a template place that it would not give back, which the
    /// next change settles.
    static QString PlacesOwed(const std::vector<int64_t>& deviceIds)
    {
        return tr("The store did not take all of it back, so the doors at %1 may not do what the list shows. Make the "
                  "change again once the store takes changes again.")
            .arg(Names(deviceIds));
    }

    static QString Accepted()
    {
        return tr("The change has been saved, and every controller that it concerns has accepted it.");
    }

    static QString Deleting(int rules) { return tr("%n rule(s) will be deleted.", nullptr, rules); }

    /// Follows the text of a change that the store has taken. What they are owed outlasts the program only where the
    /// client keeps the record of changes under way.
    static QString NotReached(const std::vector<int64_t>& deviceIds)
    {
        if (Services::Journal()) {
            return tr("These controllers have not taken it, so the doors there may not do what the list shows: %1. "
                      "They are given it when they answer again.")
                .arg(Names(deviceIds));
        }
        return tr("These controllers have not taken it, so the doors there may not do what the list shows: %1. They "
                  "are given it when they answer again, unless the program ends first.")
            .arg(Names(deviceIds));
    }
};

/// How far below the point that it is given Qt puts a tooltip.
constexpr int TipDrop = 16;

/// A controller that the client has deleted meanwhile holds nothing that could differ from the lists.
std::vector<int64_t> Known(const std::vector<int64_t>& deviceIds)
{
    std::vector<int64_t> known;
    std::copy_if(deviceIds.begin(), deviceIds.end(), std::back_inserter(known),
                 [](int64_t deviceId) { return FindDevice(deviceId).has_value(); });
    return known;
}

QString PromptTitle(const QWidget* owner)
{
    const QString title = QCoreApplication::translate(owner->metaObject()->className(), "Prompt");
    return title != QLatin1String("Prompt") ? title : QObject::tr("Prompt");
}

/// A box stands over its owner's window, so an editor that asks before it is shown lends it the window behind it.
QWidget* ShownOwner(QWidget* owner)
{
    QWidget* shown = owner;
    while (shown && !shown->isVisible())
        shown = shown->parentWidget();
    return shown ? shown : owner;
}

} // namespace

void ShowNotice(QWidget* owner, const QString& text)
{
    if (IsDismissed(owner))
        return g_HostServiceTable.AddNotification(QObject::tr("Prompt"), text, HostServiceTable::Text);
    KvMessageBox::ShowInformation(ShownOwner(owner), PromptTitle(owner), text, KvMessageBox::Yes);
}

bool Confirm(QWidget* owner, const QString& question)
{
    if (IsDismissed(owner))
        return false;
    return KvMessageBox::ShowInformation(ShownOwner(owner), PromptTitle(owner), question,
                                         KvMessageBox::Ok | KvMessageBox::Cancel)
           == KvMessageBox::Ok;
}

void ShowChangeFailure(QWidget* owner, const QString& failure, const std::vector<int64_t>& differing)
{
    const std::vector<int64_t> known = Known(differing);
    if (known.empty()) {
        if (!failure.isEmpty())
            ShowNotice(owner, failure);
    } else if (std::all_of(known.begin(), known.end(), &OwedUndos::IsOwedAt)) {
        // The controllers answered; it is the store that refused.
        ShowNotice(owner, failure.isEmpty() ? Texts::PlacesOwed(known) : failure + "\n\n" + Texts::PlacesOwed(known));
    } else {
        ShowNotice(owner, failure.isEmpty() ? Texts::Differing(known) : failure + "\n\n" + Texts::NotTakenBack(known));
    }
}

void ShowNotReached(QWidget* owner, const QString& done, const std::vector<int64_t>& missed)
{
    if (const std::vector<int64_t> known = Known(missed); !known.empty())
        ShowNotice(owner, done + "\n\n" + Texts::NotReached(known));
}

void NotifyNotReached(const QString& done, const std::vector<int64_t>& missed)
{
    if (const std::vector<int64_t> known = Known(missed); !known.empty())
        g_HostServiceTable.AddNotification(QObject::tr("Prompt"), done + "\n\n" + Texts::NotReached(known),
                                           HostServiceTable::Text);
}

void ShowUnfinishedChanges(QWidget* owner, const UnfinishedChanges& unfinished)
{
    QStringList paragraphs;
    if (!unfinished.broughtBack.empty())
        paragraphs << Texts::BroughtBack(unfinished.broughtBack);
    if (const std::vector<int64_t> differing = Known(unfinished.differing); !differing.empty())
        paragraphs << Texts::Differing(differing);
    if (!paragraphs.isEmpty())
        ShowNotice(owner, paragraphs.join("\n\n"));
}

void ShowDoubted(QWidget* owner, const std::vector<int64_t>& deviceIds)
{
    if (const std::vector<int64_t> known = Known(deviceIds); !known.empty())
        ShowNotice(owner, Texts::Doubted(known));
}

void ShowAddedBack(QWidget* owner, const std::vector<int64_t>& deviceIds)
{
    if (const std::vector<int64_t> known = Known(deviceIds); !known.empty())
        ShowNotice(owner, Texts::AddedBack(known));
}

void ShowToast(const QString& text)
{
    KvGUI::KvSingleton<KvGUI::KvMessageNotify>::Instance()->AddTextNotification(text);
}

void ShowChangeAccepted()
{
    ShowToast(Texts::Accepted());
}

void ShowChangeAccepted(QWidget* owner, const QStringList& consequences)
{
    if (consequences.isEmpty())
        ShowChangeAccepted();
    else
        ShowNotice(owner, Texts::Accepted() + "\n\n" + consequences.join("\n\n"));
}

bool ConfirmDeleting(QWidget* owner, const QString& question, int rules)
{
    return Confirm(owner, question + "\n\n" + Texts::Deleting(rules));
}

void ShowFieldTip(QWidget* field, const QString& text, TipPlace place)
{
    // Qt puts a tooltip a little below the point that it is given.
    const QPoint corner = place == TipPlace::Below ? QPoint(0, field->height() - TipDrop) : QPoint(0, 0);
    QToolTip::showText(field->mapToGlobal(corner), text, field);
}
