#pragma once

#include "Gestures.h"
#include "TestSite.h"
#include "WithoutJournal.h"
#include "services/Host.h"

#include <QTemporaryDir>
#include <QTranslator>

#include <deque>
#include <map>
#include <set>

namespace KvGUI {
class KvMessageBox;
}

/// The notice of a change that failed and left these controllers, named as listed, perhaps holding what no list shows.
/// A change with a failure text of its own shows that text first.
inline QString DifferingNotice(const QString& controllers, const QString& failure = {})
{
    if (!failure.isEmpty()) {
        return failure
               + QString("\n\nIt could not be taken back at %1, so the doors there may not do what the list shows. "
                         "Make the change again once the controller answers.")
                     .arg(controllers);
    }
    return QString("The change failed and could not be taken back at %1, so the doors there may not do what the list "
                   "shows. Make the change again once the controller answers.")
        .arg(controllers);
}

/// The notice of controllers whose answers no write of the module explains, named as listed.
inline QString DoubtedNotice(const QString& controllers)
{
    return QString("%1 gave answers that no change made here explains, so the doors there may not do what the lists "
                   "show. Each is given what the lists show again once it has been quiet for a moment.")
        .arg(controllers);
}

/// The notice of a controller that the client added back while it does not answer.
inline QString AddedBackNotice(const QString& controller)
{
    return QString("%1 was added again and does not answer yet, so its doors may still hold rules that the lists no "
                   "longer show. It is given what the lists show once it answers.")
        .arg(controller);
}

/// The text after a change that the store has taken and these controllers have not. Without the record of changes
/// under way, what they are owed does not outlast the program.
inline QString NotReachedNotice(const QString& done, const QString& controllers)
{
    const bool journal = qEnvironmentVariableIntValue("OSTREL_NO_JOURNAL") == 0;
    return done
           + QString("\n\nThese controllers have not taken it, so the doors there may not do what the list shows: %1. "
                     "They are given it when they answer again%2.")
                 .arg(controllers, journal ? "" : ", unless the program ends first");
}

/// The notice after controllers that missed what they were owed have been given it.
inline QString BroughtBack(const QString& controllers)
{
    return QString("Changes were left under way, by an end of the program or by a controller that did not answer. "
                   "These controllers have been given what the lists show again: %1.")
        .arg(controllers);
}

/// The toast of a change that the store and every controller it concerns have taken.
inline const QString ChangeAccepted =
    "The change has been saved, and every controller that it concerns has accepted it.";

/// The question before several rules are deleted: the kind's own, then how many go.
inline QString DeletingSeveral(const QString& question, int rules)
{
    return question + QString("\n\n%1 rule(s) will be deleted.").arg(rules);
}

/// True when a message names these controllers as perhaps holding what no list shows.
inline bool NamesDiffering(const QStringList& messages, const QString& controllers)
{
    return std::any_of(messages.begin(), messages.end(), [&](const QString& message) {
        return message.contains("the doors there may not do what the list shows") && message.contains(controllers);
    });
}

/// The stand-in client on a temporary folder, with the module's service table filled. Declare it before the widgets
/// under test, so that it outlives them.
///
/// With OSTREL_NO_JOURNAL=1 in the environment the module meets a client that keeps no record of changes under way.
///
/// It answers message boxes by clicking their buttons. A box that nobody expected fails the test, and so does an
/// expected one that never came, and any warning of Qt's.
class HostFixture : public QObject
{
    Q_OBJECT

public:
    enum Answer { Accept, Decline };

    explicit HostFixture(const QString& siteFile = OSTREL_TEST_SITE);
    /// On a folder that the test keeps, and that an earlier fixture may have used, in this process or another.
    HostFixture(const QString& siteFile, const QString& folder);
    ~HostFixture() override;

    /// The fixture stands for its host: `host->Data()`.
    StandIn::Host* operator->() { return m_host.get(); }
    StandIn::Host& operator*() { return *m_host; }

    /// Stops the host and starts it again on the same folder. No page may exist meanwhile.
    void Restart();
    /// Without this, texts appear as the sources spell them.
    void UseEnglish();
    /// Makes a controller that Silence() has silenced cost a fraction of a second. One that answers is waited for as
    /// long as in use, however slowly a loaded machine lets its answer come.
    void ShortenTimeouts();
    /// Makes the controller drop what it is sent, neither acting nor answering, or answer again. Call it between
    /// gestures, while nothing waits for a controller.
    void Silence(StandIn::Controller& controller, bool silent);
    /// Gives up on answers as soon as a silent controller is given up on, for a test that makes an answer go missing
    /// or come late in some other way. Call it between gestures.
    void Hurry(bool hurry);
    /// False when the module sees a client that keeps no record of changes under way.
    bool HasJournal() const { return m_journal; }
    /// Runs the event loop until the controllers have answered and the pages have heard of it.
    void Settle();
    /// Fails the test where a controller has received, since the host started, more writes than the module's line sent
    /// it: a write that went round the line. Those that the test set up itself do not count.
    void CompareWritesWithTheLine();

    /// A path in the temporary folder, for the test's own files.
    QString Path(const QString& name) const { return m_root + '/' + name; }
    /// What the client has written to its log so far.
    QByteArray Log() const;

    /// The next box must have this text. `meanwhile` runs while it is open.
    void ExpectPrompt(const QString& text, Answer answer = Accept, std::function<void()> meanwhile = {});
    /// From now on boxes that nobody expected are accepted too.
    void AcceptAllPrompts() { m_acceptAll = true; }

    /// The texts of the boxes since the last call.
    QStringList TakePrompts() { return std::exchange(m_prompts, {}); }
    /// The texts of the toasts since the last call; a file toast's text is followed by a line with its path.
    QStringList TakeToasts() { return std::exchange(m_toasts, {}); }
    const QStringList& Toasts() const { return m_toasts; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Expectation
    {
        QString text;
        Answer answer;
        std::function<void()> meanwhile;
    };

    void Start();
    void Stop();
    /// Brief only while a controller is silent, and only after ShortenTimeouts().
    void ApplyPatience();
    void AnswerBox(KvGUI::KvMessageBox* box);

    std::optional<QTemporaryDir> m_temporary;
    QString m_root;
    StandIn::Host::Options m_options;
    std::unique_ptr<StandIn::Host> m_host;
    bool m_journal;
    std::optional<DataManagerWithoutJournal> m_withoutJournal;
    /// At the start of the host: what each controller had received, and what the line had sent it.
    std::map<int64_t, std::pair<int, int>> m_writesAtStart;
    QTranslator m_english;
    std::deque<Expectation> m_expected;
    bool m_acceptAll = false;
    bool m_briefSilences = false;
    std::set<const StandIn::Controller*> m_silent;
    bool m_hurried = false;
    QStringList m_prompts;
    QStringList m_toasts;
};
