/*
 * Runs the built program as a child process, mostly on a virtual X display, and checks its
 * windows, its error output, its exit code and the files it leaves. Start() launches it in a
 * temporary home folder that lasts for the whole run, so what one test leaves there is still
 * present in the next, and the tests keep apart by naming different data folders. Display finds
 * the program's window over its own X connection and can ask it to close. Starts that must fail
 * end in VerifyRefusal(), which holds them all to the same form: one line of complaint and exit
 * code 1.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <xcb/xcb.h>

#include <csignal>
#include <cstring>
#include <memory>

namespace {

// In milliseconds. It is an upper bound and not a delay, since each wait ends as soon as its
// condition holds.
constexpr int Patience = 120000;
constexpr auto ModuleTitle = "Ostrel Access Control";

// Takes over a reply from xcb, which allocates it with malloc() and leaves the freeing to the
// caller. A null reply is fine, as unique_ptr does not call its deleter for null.
template<class Reply>
auto Own(Reply* reply)
{
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, std::free);
}

/// A virtual display, and the little of a window manager that it takes to close a window.
class Display
{
public:
    Display()
    {
        // With -displayfd the server picks a free display number itself and writes it to the given
        // descriptor, here its standard output, once it is ready for clients. Runs side by side
        // therefore do not collide.
        m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1366x768x24"});
        // Output may arrive in pieces, so this goes on until a whole line is there. It also ends
        // when the server exits or stays silent for too long.
        while (!m_server.canReadLine() && m_server.waitForReadyRead(Patience)) {
        }
        // A line "99\n" becomes ":99". If no line came, the name is a bare ":", which cannot be
        // connected to, and IsOpen() then returns false.
        m_name = ':' + m_server.readLine().trimmed();
        // xcb_connect() does not return null on failure but a connection in an error state, so
        // IsOpen() may query it and the destructor may disconnect it in either case.
        m_connection = xcb_connect(m_name.constData(), nullptr);
    }

    ~Display()
    {
        xcb_disconnect(m_connection);
        m_server.terminate();
        // Waiting here lets the server end by itself; a QProcess destroyed while its process runs
        // would kill it.
        m_server.waitForFinished();
    }

    bool IsOpen() const { return xcb_connection_has_error(m_connection) == 0; }
    QString Name() const { return m_name; }

    // Gives the first viewable child of the root window. No window manager runs on this display to
    // put frames around windows, so the program's top-level windows are direct children of the
    // root.
    xcb_window_t ShownWindow() const
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const auto tree = Own(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root), nullptr));
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const xcb_window_t window = xcb_query_tree_children(tree.get())[i];
            const auto attributes = Own(xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
            // A window may be destroyed between the listing and this query; its reply is then null
            // and the window is passed over.
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                return window;
        }
        // This is 0, so callers can test the result as a condition. TitleOf() gets no reply for it
        // and returns an empty text, which matches no expected title.
        return XCB_WINDOW_NONE;
    }

    QString TitleOf(xcb_window_t window) const
    {
        // The length counts units of four bytes, so 64 reads up to 256 bytes of title. Any
        // property type is accepted, because the bytes are decoded as UTF-8 in any case.
        const auto request =
            xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64);
        const auto reply = Own(xcb_get_property_reply(m_connection, request, nullptr));
        if (!reply)
            return {};
        return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                 xcb_get_property_value_length(reply.get()));
    }

    void AskToClose(xcb_window_t window) const
    {
        // The message a window manager sends when the user closes a window: type WM_PROTOCOLS with
        // WM_DELETE_WINDOW as its first value. The program can then close in its own way, whereas
        // destroying the window from outside would bypass that.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = Atom("WM_PROTOCOLS");
        message.data.data32[0] = Atom("WM_DELETE_WINDOW");
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        // xcb buffers requests, and nothing here waits for a reply that would push them out.
        // Without the flush the message could stay unsent.
        xcb_flush(m_connection);
    }

private:
    // Atom numbers are handed out by the server at run time, so they have to be asked for by name.
    // The 0 lets the server create an atom that does not exist yet.
    xcb_atom_t Atom(const char* name) const
    {
        const auto request = xcb_intern_atom(m_connection, 0, std::strlen(name), name);
        return Own(xcb_intern_atom_reply(m_connection, request, nullptr))->atom;
    }

    QProcess m_server;
    QByteArray m_name;
    xcb_connection_t* m_connection;
};

} // namespace

class ProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure in initTestCase() makes Qt Test skip the test functions, so a missing display
        // is reported once and not by each of them.
        QVERIFY(m_display.IsOpen());
        QFile file(m_home.filePath("a-file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The text is cut off on purpose: the same file serves as a malformed site and as a plain
        // file standing where a data folder is wanted.
        file.write("{ \"controllers\": [");
        // Opening a FIFO for reading normally blocks until someone writes to it. A program that
        // did not check the file type first would hang here until the wait runs out.
        QVERIFY(::mkfifo(QFile::encodeName(m_home.filePath("a-fifo")).constData(), 0600) == 0);
    }

    void opensTheDemoSiteAndClosesQuietly()
    {
        const auto program = Start({}, m_display.Name());
        // The second condition ends the wait early if the program dies, and the check after it
        // then shows what the program wrote to its error output.
        QTRY_VERIFY_WITH_TIMEOUT(m_display.TitleOf(m_display.ShownWindow()) == ModuleTitle
                                     || program->state() == QProcess::NotRunning,
                                 Patience);
        QVERIFY2(program->state() == QProcess::Running, program->readAllStandardError());

        // The first program is still running with the same home folder and the same default data
        // folder, so a second start has to be turned away.
        VerifyRefusal(*Start({}, m_display.Name()), "ostrel-host");

        m_display.AskToClose(m_display.ShownWindow());
        QVERIFY(program->waitForFinished(Patience));
        // Even one warning on the way out fails the test, because the error output has to be
        // empty.
        QCOMPARE(program->readAllStandardError(), QByteArray());
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
    }

    void closesOnAnEndingSignal_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP, the terminal closed") << SIGHUP;
    }

    // Left to its default action, each of these signals would kill the process and show as
    // CrashExit. A normal exit with code 0 proves that the program catches the signal and shuts
    // down in order.
    void closesOnAnEndingSignal()
    {
        QFETCH(int, signal);
        const auto program = Start({"--data", "signalled"}, m_display.Name());
        QTRY_VERIFY_WITH_TIMEOUT(m_display.TitleOf(m_display.ShownWindow()) == ModuleTitle
                                     || program->state() == QProcess::NotRunning,
                                 Patience);
        QVERIFY2(program->state() == QProcess::Running, program->readAllStandardError());
        // Confirms that the lock exists while the program runs; without this, its absence at the
        // end would prove nothing.
        QVERIFY(QFileInfo::exists(m_home.filePath("signalled/ostrel.lock")));

        QCOMPARE(::kill(static_cast<pid_t>(program->processId()), signal), 0);
        QVERIFY(program->waitForFinished(Patience));
        QCOMPARE(program->readAllStandardError(), QByteArray());
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
        QVERIFY(!QFileInfo::exists(m_home.filePath("signalled/ostrel.lock")));
    }

    /// At any moment of the start, from before the lock is taken to the first window.
    void anEndingSignalDuringTheStartLeavesNoLock()
    {
        for (const int delayMs : {5, 40, 100, 200, 400}) {
            const auto program = Start({"--data", "started"}, m_display.Name());
            // A process that failed to start has the id 0, and kill() with 0 would signal the
            // test's own process group.
            QVERIFY(program->waitForStarted(Patience));
            QTest::qSleep(delayMs);
            QCOMPARE(::kill(static_cast<pid_t>(program->processId()), SIGTERM), 0);
            QVERIFY(program->waitForFinished(Patience));
            QCOMPARE(program->readAllStandardError(), QByteArray());
            // Before main() nothing can note it, but nothing is locked yet either.
            QVERIFY(program->exitStatus() == QProcess::CrashExit || program->exitCode() == 0);
            QVERIFY2(!QFileInfo::exists(m_home.filePath("started/ostrel.lock")), qPrintable(QString::number(delayMs)));
        }
    }

    void showsHowFarTheSetUpOfASiteHasCome()
    {
        QFile site(m_home.filePath("busy.json"));
        QVERIFY(site.open(QIODevice::WriteOnly));
        // The 200000 events keep the set-up busy long enough for its window to be seen before the
        // main one replaces it.
        site.write(R"({"controllers": [{"id": 1, "name": "Gate", "doors": ["Front"]}], "persons": [{"count": 500}],
                       "events": {"count": 200000, "days": 30}})");
        // Closing writes out the buffered text, which has to be on disk before the program reads
        // the file.
        site.close();

        const auto program = Start({"--data", "busy", "--site", site.fileName()}, m_display.Name());
        QTRY_VERIFY_WITH_TIMEOUT(m_display.ShownWindow() || program->state() == QProcess::NotRunning, Patience);
        QCOMPARE(m_display.TitleOf(m_display.ShownWindow()), "Setting up the site \"busy\"");
        QTRY_VERIFY_WITH_TIMEOUT(m_display.TitleOf(m_display.ShownWindow()) == ModuleTitle
                                     || program->state() == QProcess::NotRunning,
                                 Patience);
        QVERIFY2(program->state() == QProcess::Running, program->readAllStandardError());

        m_display.AskToClose(m_display.ShownWindow());
        QVERIFY(program->waitForFinished(Patience));
        QCOMPARE(program->exitCode(), 0);
    }

    void answersQuestionsWithoutADisplay()
    {
        for (const auto& [option, answer] :
             {std::pair{"--help", "--site <demo|large|FILE>"}, {"--version", "ostrel-host 1."}}) {
            // The display name is empty, so both options must be answered before the program tries
            // to open a window.
            const auto program = Start({option}, {});
            QVERIFY(program->waitForFinished(Patience));
            QCOMPARE(program->exitCode(), 0);
            QVERIFY(program->readAllStandardOutput().contains(answer));
        }
    }

    void refusesInOneLine_data()
    {
        // Rows without a display show that the complaint comes before one is needed, or that the
        // offscreen platform does without it. Relative paths resolve against the temporary home,
        // the working directory of each start.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("hasDisplay");
        QTest::addColumn<QString>("mention");
        QTest::newRow("unknown option") << QStringList{"--colour"} << false << "Unknown option 'colour'.";
        QTest::newRow("unknown option, one dash") << QStringList{"-colour"} << false << "Unknown option 'colour'.";
        QTest::newRow("unknown language") << QStringList{"--language", "fr"} << false << "fr";
        QTest::newRow("no display")
            << QStringList() << false
            << "no display to open a window on. Start it with scripts/run, which opens one under Xvfb, or "
               "give it -platform offscreen";
        QTest::newRow("unknown platform") << QStringList{"-platform", "nosuchplatform"} << true
                                          << "Qt cannot load the platform \"nosuchplatform\"; it has ";
        QTest::newRow("folder below a file")
            << QStringList{"--data", "a-file/data"} << true
            << "a-file/data cannot be made, since " + m_home.filePath("a-file") + " is a file";
        QTest::newRow("folder that is a file") << QStringList{"--data", "a-file"} << true << "a-file is a file";
        QTest::newRow("malformed site") << QStringList{"--data", "new", "--site", "a-file"} << true << "a-file";
        QTest::newRow("a FIFO as the site")
            << QStringList{"--data", "new", "--site", "a-fifo"} << true << "a-fifo: it is not a regular file";
        // Qt opens the platform that it is told to, without a display, and the program goes on to its folder.
        QTest::newRow("Qt's options") << QStringList{"-platform", "offscreen", "-style",     "Fusion",
                                                     "-reverse",  "--data",    "a-file/data"}
                                      << false << "a-file/data";
        QTest::newRow("Qt's options, other spellings")
            << QStringList{"--data", "a-file/data", "--platform", "offscreen", "-style=Fusion", "--reverse"} << false
            << "a-file/data";
        QTest::newRow("Qt's option with its value joined")
            << QStringList{"--data", "a-file/data", "-platform=offscreen"} << false << "a-file/data";
        QTest::newRow("Qt's options and an unknown one")
            << QStringList{"-platform", "offscreen", "-reverse", "-colour"} << false << "Unknown option 'colour'.";
    }

    void refusesInOneLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, hasDisplay);
        QFETCH(QString, mention);
        VerifyRefusal(*Start(arguments, hasDisplay ? m_display.Name() : QString()), mention);
        // Matters for the rows that pass "new" as the data folder together with a site that is
        // refused: the site has to be checked before the folder is made.
        QVERIFY2(!QFileInfo::exists(m_home.filePath("new")), "A refused start leaves no data folder behind");
    }

    void saysThatAStyleIsUnknown()
    {
        // The unknown style only draws a warning and the start goes on. The plain file given as
        // the data folder then ends it, so that exactly two lines appear, in this order.
        const auto program = Start({"-platform", "offscreen", "-style", "nosuchstyle", "--data", "a-file"}, {});
        QVERIFY(program->waitForFinished(Patience));
        const QStringList lines = QString(program->readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].contains("no style \"nosuchstyle\", so the skin paints over Fusion"), qPrintable(lines[0]));
        QVERIFY2(lines[1].contains("a-file is a file"), qPrintable(lines[1]));
    }

    void namesAMissingPlugin()
    {
        const QDir installed = QFileInfo(OSTREL_PROGRAM).dir();
        QVERIFY(QFile::copy(OSTREL_PROGRAM, m_home.filePath("ostrel-host")));
        // The copy finds only these folders beside it, so the start gets as far as loading plugins
        // and fails there. The refusal has to name the library that it could not find.
        for (const char* folder : {"lib", "Skin", "translations"})
            QVERIFY(QFile::link(installed.filePath(folder), m_home.filePath(folder)));
        VerifyRefusal(*Start({}, m_display.Name(), m_home.filePath("ostrel-host")), "libOstrelUI.so");
    }

private:
    std::unique_ptr<QProcess> Start(const QStringList& arguments, const QString& display,
                                    const QString& file = OSTREL_PROGRAM)
    {
        // Built from nothing rather than from the test's own environment, so that Qt or locale
        // settings of the machine cannot change the outcome. HOME and XDG_RUNTIME_DIR point into
        // the temporary folder, which keeps the user's own files out of it.
        QProcessEnvironment environment;
        environment.insert("LSAN_OPTIONS", qEnvironmentVariable("LSAN_OPTIONS"));
        environment.insert("HOME", m_home.path());
        environment.insert("XDG_RUNTIME_DIR", m_home.path());
        environment.insert("DISPLAY", display);

        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment);
        program->setWorkingDirectory(m_home.path());
        program->start(file, arguments);
        // Returns without waiting for the process. If a check fails early, destroying the pointer
        // kills the program, so none outlives its test.
        return program;
    }

    static void VerifyRefusal(QProcess& program, const QString& mention)
    {
        QVERIFY(program.waitForFinished(Patience));
        const QString complaint = program.readAllStandardError();
        // Exactly one line break means one complete line: neither silence nor further messages
        // around the complaint will pass.
        QVERIFY2(complaint.count('\n') == 1 && complaint.contains(mention), qPrintable(complaint));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
    }

    QTemporaryDir m_home;
    Display m_display;
};

// The test itself opens no window, so it runs with a QCoreApplication and needs no display of its
// own.
QTEST_GUILESS_MAIN(ProgramTest)
#include "ProgramTest.moc"
