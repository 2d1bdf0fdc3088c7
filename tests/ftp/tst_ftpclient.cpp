/*
 * Drives the FTP client against a scripted server in the same process and compares what both sides
 * saw. A Session pairs one client with one server and records the client's signals. A typical test
 * queues the server's replies in the order in which the client will send its lines, then connects,
 * queues commands and waits by command id; while it waits, the event loop runs both sides. The
 * lines the server received and the recorded signals are the evidence. The ids expected in the
 * first test count from 1, so no other test may queue a command before it.
 */
#include "ScriptedFtpServer.h"
#include "eventWait.h"
#include "ftp/FtpDataTarget.h"
#include "ftp/QFtp.h"
#include "ftp/QFtpPI.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace korvftp;
using Reply = ScriptedFtpServer::Reply;
using Data = ScriptedFtpServer::Data;

namespace {

const QByteArray kEntryLine = "-rw-r--r-- 1 u g 12 Mar 05  2019 cube.gcode\r\n";

// The caps are small enough for a test to cross them: an endless line passes 4096 bytes and an
// endless listing 1000 entries long before the server's 64 MiB run out.
FtpLimits limits(int inactivityMs = 2000)
{
    FtpLimits l;
    l.inactivityMs = inactivityMs;
    l.maxLineLength = 4096;
    l.maxListEntries = 1000;
    return l;
}

// One client against one scripted server, with the client's signals recorded.
struct Session
{
    explicit Session(const FtpLimits& l = limits())
        : finished(&ftp, &QFtp::commandFinished), started(&ftp, &QFtp::commandStarted), done(&ftp, &QFtp::done)
    {
        ftp.setLimits(l);
        QObject::connect(&ftp, &QFtp::listInfo, [this](const QUrlInfo& i) { entries.append(i); });
        QObject::connect(&ftp, &QFtp::commandFinished, [this](int, bool) { entriesAtFinish = entries.size(); });
        server.setGreeting(Reply{{"220 ready\r\n"}, false, {}});
    }
    // Queues the connect and waits until it finished; the server's replies follow in order.
    bool connect()
    {
        const int id = ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port());
        const bool ok = waitFinished(id) && !failed(id);
        // Removes the connect's own done signal, so a test counts only those of its later
        // commands. The finished and started records keep theirs.
        done.clear();
        return ok;
    }
    bool waitFinished(int id)
    {
        // Runs the event loop, without which neither side makes progress, for at most 10 s; false
        // means that the command did not finish in that time.
        return QTest::qWaitFor([&] { return finishedIds().contains(id); }, 10000);
    }
    QList<int> finishedIds() const
    {
        QList<int> ids;
        for (const QList<QVariant>& args : finished)
            ids << args.at(0).toInt();
        return ids;
    }
    // False also stands for an id that has not finished, so the result means something only after
    // waitFinished() returned true for that id.
    bool failed(int id) const
    {
        for (const QList<QVariant>& args : finished)
            if (args.at(0).toInt() == id)
                return args.at(1).toBool();
        return false;
    }
    QList<QByteArray> sent() const { return server.received(); }

    // The declaration order matters: the spies are built from ftp and so must follow it, and as
    // members go in reverse order, the client is gone before its server.
    ScriptedFtpServer server;
    QFtp ftp;
    QSignalSpy finished;
    QSignalSpy started;
    QSignalSpy done;
    QList<QUrlInfo> entries;
    int entriesAtFinish = -1;
};

} // namespace

class TestFtpClient : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("KORVALINDER_LOOPBACK_ONLY", "1"); }

    // Runs first: no command record exists before it in this process.
    void idsAreProcessWideAndNeverReused()
    {
        // The ids come from one counter for both clients, and the 2 freed by abort() is not given
        // out again, so the next calls return 3 and 4. No event loop runs here, so nothing starts:
        // record 1 remains the current one, with 4 pending behind it.
        QFtp first;
        QFtp second;
        QCOMPARE(first.cd(QStringLiteral("a")), 1);
        QCOMPARE(first.cd(QStringLiteral("b")), 2);
        first.abort(); // drops record 2
        QCOMPARE(second.list(), 3);
        QCOMPARE(first.remove(QStringLiteral("c")), 4);
        QVERIFY(first.hasPendingCommands());
        QCOMPARE(first.currentCommand(), QFtp::Cd);
        QCOMPARE(first.currentId(), 1);
    }

    void commandStartsOnlyAfterTheQueuingCallReturned()
    {
        Session s;
        bool returned = false;
        bool startedEarly = false;
        QObject::connect(&s.ftp, &QFtp::commandStarted, [&] { startedEarly = !returned; });
        const int id = s.ftp.connectToHost(QStringLiteral("127.0.0.1"), s.server.port());
        returned = true;
        // The command is queued but not started. It already counts as the current one, and
        // hasPendingCommands() speaks only of commands behind that, so it is false.
        QVERIFY(s.started.isEmpty());
        QVERIFY(!s.ftp.hasPendingCommands());
        QVERIFY(s.waitFinished(id));
        QVERIFY(!startedEarly);
        QCOMPARE(s.started.count(), 1);
        QCOMPARE(s.ftp.state(), QFtp::Connected);
    }

    void loginLines_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("userLine");
        QTest::addColumn<QByteArray>("passLine");
        // A null string takes the anonymous default, while an empty one is sent as it is and
        // leaves only the blank after the keyword. A password with a blank in it goes out
        // unquoted.
        QTest::newRow("null") << QString() << QString() << QByteArray("USER anonymous\r\n")
                              << QByteArray("PASS anonymous@\r\n");
        QTest::newRow("empty") << QString("") << QString("") << QByteArray("USER \r\n") << QByteArray("PASS \r\n");
        QTest::newRow("given") << QString("rpc") << QString("a b") << QByteArray("USER rpc\r\n")
                               << QByteArray("PASS a b\r\n");
    }

    void loginLines()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QByteArray, userLine);
        QFETCH(QByteArray, passLine);
        Session s;
        s.server.addReply("331 Password required\r\n");
        s.server.addReply("230 Logged in\r\n");
        QVERIFY(s.connect());
        QSignalSpy states(&s.ftp, &QFtp::stateChanged);
        const int id = s.ftp.login(user, password);
        QVERIFY(s.waitFinished(id));
        QVERIFY(!s.failed(id));
        QCOMPARE(s.sent(), (QList<QByteArray>{userLine, passLine}));
        QCOMPARE(states.last().at(0).toInt(), int(QFtp::LoggedIn));
    }

    void loginAnsweredAtUserDropsThePassword()
    {
        Session s;
        // The 230 ends the login at USER. Were PASS still sent, it would use up the 250 and show
        // up in the received lines before CWD.
        s.server.addReply("230 No password needed\r\n");
        s.server.addReply("250 Directory changed\r\n");
        QVERIFY(s.connect());
        QSignalSpy states(&s.ftp, &QFtp::stateChanged);
        const int login = s.ftp.login(QStringLiteral("rpc"), QStringLiteral("secret"));
        const int cd = s.ftp.cd(QStringLiteral("/gcode"));
        QVERIFY(s.waitFinished(cd));
        QVERIFY(!s.failed(login) && !s.failed(cd));
        QCOMPARE(s.sent(), (QList<QByteArray>{"USER rpc\r\n", "CWD /gcode\r\n"}));
        QCOMPARE(states.count(), 1);
        QCOMPARE(states.at(0).at(0).toInt(), int(QFtp::LoggedIn));
    }

    void listLinesAndNamesGoUnquoted()
    {
        Session s;
        // Each list takes three lines, TYPE, PASV and LIST, so each round queues three replies.
        // The 150 and the 226 are two parts of the one reply to LIST.
        for (int i = 0; i < 2; ++i) {
            s.server.addReply("200 Type set\r\n");
            s.server.addReply(s.server.passiveReply());
            s.server.addReply(Reply{{"150 Here it comes\r\n", "226 Done\r\n"}, false, {}});
        }
        s.server.setData(Data{kEntryLine, true, 0, {}});
        QVERIFY(s.connect());
        s.ftp.list();
        const int id = s.ftp.list(QStringLiteral("/gcode/my prints"));
        QVERIFY(s.waitFinished(id));
        // One done for both lists: it comes when the queue has run empty, not after each command.
        QCOMPARE(s.done.count(), 1);
        QCOMPARE(s.done.at(0).at(0).toBool(), false);
        QCOMPARE(s.sent(), (QList<QByteArray>{"TYPE A\r\n", "PASV\r\n", "LIST\r\n", "TYPE A\r\n", "PASV\r\n",
                                              "LIST /gcode/my prints\r\n"}));
        QCOMPARE(s.entries.size(), 2);
        QCOMPARE(s.entries.at(0).name(), QStringLiteral("cube.gcode"));
        QCOMPARE(s.entries.at(0).size(), qint64(12));
    }

    // A name taken from a server's listing must not smuggle further commands onto the line.
    void argumentsWithLineBreaksOrNulWriteNothingAndFail()
    {
        Session s;
        // The only reply is meant for the NOOP at the end; a line written by one of the bad
        // commands would take it.
        s.server.addReply("200 NOOP ok\r\n");
        QVERIFY(s.connect());
        const QString nul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
        const QList<QPair<std::function<int()>, QString>> commands = {
            {[&] { return s.ftp.cd(QStringLiteral("x\r\nDELE /gcode/other.gcode")); }, "Changing directory failed:\n"},
            {[&] { return s.ftp.remove(QStringLiteral("x\nDELE y")); }, "Removing file failed:\n"},
            {[&] { return s.ftp.list(QStringLiteral("a\rb")); }, "Listing directory failed:\n"},
            {[&] { return s.ftp.login(nul, QStringLiteral("p")); }, "Login failed:\n"},
            {[&] { return s.ftp.login(QStringLiteral("rpc"), QStringLiteral("p\r\nDELE z")); }, "Login failed:\n"},
            {[&] { return s.ftp.rawCommand(QStringLiteral("NOOP\r\nDELE z")); }, ""},
            {[&] { return s.ftp.rename(QStringLiteral("a"), QStringLiteral("b\nc")); }, ""},
        };
        for (const auto& command : commands) {
            const int id = command.first();
            QVERIFY(s.waitFinished(id));
            QVERIFY(s.failed(id));
            QCOMPARE(s.ftp.error(), QFtp::UnknownError);
            QVERIFY2(s.ftp.errorString().startsWith(command.second), qPrintable(s.ftp.errorString()));
        }
        // Blanks and line ends around a raw command are cut off and one CRLF is added; only a
        // break within the text makes it fail.
        const int noop = s.ftp.rawCommand(QStringLiteral("  NOOP \r\n"));
        QVERIFY(s.waitFinished(noop));
        QVERIFY(!s.failed(noop));
        QCOMPARE(s.sent(), (QList<QByteArray>{"NOOP\r\n"}));
    }

    void abortOnAnIdleClientDoesNothing()
    {
        Session s;
        s.server.addReply("200 NOOP ok\r\n");
        QVERIFY(s.connect());
        QSignalSpy states(&s.ftp, &QFtp::stateChanged);
        // The connect has already finished, so the count may grow by one, the NOOP's; an abort
        // that finished or wrote something would show here or in the received lines.
        const int finishedBefore = s.finished.count();
        s.ftp.abort();
        const int noop = s.ftp.rawCommand(QStringLiteral("NOOP"));
        QVERIFY(s.waitFinished(noop));
        QCOMPARE(s.finished.count(), finishedBefore + 1);
        QVERIFY(states.isEmpty());
        QCOMPARE(s.sent(), (QList<QByteArray>{"NOOP\r\n"}));
    }

    // The inactivity time-out belongs to a running command, never to an idle connection.
    void idleConnectionOutlivesTheTimeOut()
    {
        Session s(limits(100));
        s.server.addReply("250 Directory changed\r\n");
        QVERIFY(s.connect());
        // Three times the time-out of 100 ms passes with no command running.
        QTest::qWait(300);
        QCOMPARE(s.ftp.state(), QFtp::Connected);
        const int cd = s.ftp.cd(QStringLiteral("/gcode"));
        QVERIFY(s.waitFinished(cd));
        QVERIFY(!s.failed(cd));
    }

    void deletingTheClientNeverSendsQuit()
    {
        ScriptedFtpServer server;
        server.setGreeting(Reply{{"220 ready\r\n"}, false, {}});
        {
            QFtp ftp;
            QSignalSpy finished(&ftp, &QFtp::commandFinished);
            ftp.connectToHost(QStringLiteral("127.0.0.1"), server.port());
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kEventWaitMs);
        }
        // What was sent before the close arrives before it, so once the connection is seen closed,
        // an empty record shows that no QUIT was written.
        QTRY_VERIFY_WITH_TIMEOUT(!server.clientConnected(), kEventWaitMs);
        QVERIFY(server.received().isEmpty());
    }

    void greetingOfThreeLinesIsOneReply()
    {
        ScriptedFtpServer server;
        // The first "220-" opens the reply and only "220 " ends it; "third" has no code and
        // belongs to the text. The second part comes 20 ms later, so the reply is not complete
        // when the first part is read. The expected text has the codes removed and the lines
        // joined by CRLF, with none at the end.
        server.setGreeting(Reply{{"220-first\r\n220-second\r\n", "third\r\n220 last\r\n"}, false, {}});
        QFtpPI pi;
        QSignalSpy replies(&pi, &QFtpPI::rawFtpReply);
        QSignalSpy finished(&pi, &QFtpPI::finished);
        pi.connectToHost(QStringLiteral("127.0.0.1"), server.port());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kEventWaitMs);
        QCOMPARE(replies.count(), 1);
        QCOMPARE(replies.at(0).at(0).toInt(), 220);
        QCOMPARE(replies.at(0).at(1).toString(), QStringLiteral("first\r\nsecond\r\nthird\r\nlast"));
    }

    void refusedOrMissingGreetingFailsTheConnect()
    {
        for (const bool greets : {true, false}) {
            Session s(limits(300));
            // An empty Reply has no parts, so the server accepts the connection and stays silent
            // until the client's 300 ms run out. The 421 is followed by a close instead.
            // Session::connect() is not used, as it would clear the done signal counted below.
            s.server.setGreeting(greets ? Reply{{"421 Too many users\r\n"}, true, {}} : Reply{});
            const int id = s.ftp.connectToHost(QStringLiteral("127.0.0.1"), s.server.port());
            QVERIFY(s.waitFinished(id));
            QVERIFY(s.failed(id));
            QCOMPARE(s.done.count(), 1);
            QCOMPARE(s.ftp.state(), QFtp::Unconnected);
            QCOMPARE(s.ftp.error(), greets ? QFtp::UnknownError : QFtp::ConnectionRefused);
            QCOMPARE(s.ftp.errorString(),
                     greets ? QStringLiteral("Connecting to host failed:\nConnection closed by host 127.0.0.1")
                            : QStringLiteral("Connecting to host failed:\nConnection timed out to host 127.0.0.1"));
        }
    }

    void hostsOtherThanTheLoopbackAddressAreRefused()
    {
        qputenv("KORVALINDER_LOOPBACK_ONLY", "1");

        Session s;
        const int id = s.ftp.connectToHost(QStringLiteral("localhost"), s.server.port());
        QVERIFY(s.waitFinished(id));
        QVERIFY(s.failed(id));
        QCOMPARE(s.ftp.error(), QFtp::ConnectionRefused);
        QCOMPARE(s.ftp.state(), QFtp::Unconnected);
        QVERIFY(!s.server.clientConnected());
    }

    void dataTargetIsTheControlPeer_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("port");
        // The port is the fifth number times 256 plus the sixth: 195 * 256 + 80 = 50000. It is
        // kept to 16 bits, so 256 * 256 + 1 = 65537 becomes 1. The address in the reply is not
        // used; the expected host is the one passed in.
        QTest::newRow("227 in parentheses") << 227 << "Entering Passive Mode (192,168,1,5,195,80)." << true << 50000;
        QTest::newRow("227 bare") << 227 << "Entering Passive Mode 192,168,1,5,195,80" << true << 50000;
        QTest::newRow("227 port wraps") << 227 << "=1,2,3,4,256,1" << true << 1;
        QTest::newRow("227 five numbers") << 227 << "(1,2,3,4,5)" << false << 0;
        // In a 229 reply the character after the parenthesis is the delimiter, whether | or
        // another. The rows that break off or hold no number must give an invalid target, not a
        // port read past the end.
        QTest::newRow("229") << 229 << "Entering Extended Passive Mode (|||6446|)" << true << 6446;
        QTest::newRow("229 other delimiter") << 229 << "Entering Extended Passive Mode (!!!6446!)" << true << 6446;
        QTest::newRow("229 without parenthesis") << 229 << "Entering Extended Passive Mode |||6446|" << false << 0;
        QTest::newRow("229 cut short") << 229 << "Extended (||" << false << 0;
        QTest::newRow("229 at the end") << 229 << "Extended (" << false << 0;
        QTest::newRow("229 no number") << 229 << "Extended (|||x|)" << false << 0;
        QTest::newRow("other code") << 200 << "(1,2,3,4,5,6)" << false << 0;
    }

    void dataTargetIsTheControlPeer()
    {
        QFETCH(int, code);
        QFETCH(QString, reply);
        QFETCH(bool, valid);
        QFETCH(int, port);
        const FtpDataTarget target = passiveDataTarget(code, reply, QStringLiteral("127.0.0.1"));
        QCOMPARE(target.valid, valid);
        if (valid) {
            QCOMPARE(target.host, QStringLiteral("127.0.0.1"));
            QCOMPARE(int(target.port), port);
        }
    }

    void passiveRepliesOfEveryShapeList_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<bool>("parentheses");
        QTest::newRow("loopback") << QByteArray("127,0,0,1") << true;
        QTest::newRow("without parentheses") << QByteArray("127,0,0,1") << false;
        // Without the client going to its control peer the loopback guard would refuse this.
        QTest::newRow("foreign address") << QByteArray("10,0,0,7") << true;
    }

    void passiveRepliesOfEveryShapeList()
    {
        QFETCH(QByteArray, address);
        QFETCH(bool, parentheses);
        Session s;
        // The port is the real one whatever address is named, so with 10,0,0,7 the listing works
        // only if the client takes the port from the reply and the host from its control
        // connection.
        QByteArray pasv = s.server.passiveReply(address);
        if (!parentheses)
            pasv.replace('(', ' ').replace(')', ' ');
        s.server.addReply("200 Type set\r\n");
        s.server.addReply(pasv);
        s.server.addReply(Reply{{"150 Here it comes\r\n", "226 Done\r\n"}, false, {}});
        s.server.setData(Data{kEntryLine + kEntryLine, true, 0, {}});
        QVERIFY(s.connect());
        const int id = s.ftp.list();
        QVERIFY(s.waitFinished(id));
        QVERIFY(!s.failed(id));
        QCOMPARE(s.entries.size(), 2);
    }

    void transferEndIsHeldUntilTheDataConnectionCloses()
    {
        Session s;
        s.server.addReply("200 Type set\r\n");
        s.server.addReply(s.server.passiveReply());
        // Both lines come in one part, so the 226 is there while the data connection stays open
        // for another 150 ms.
        s.server.addReply(Reply{{"150 Here it comes\r\n226 Done\r\n"}, false, {}});
        s.server.setData(Data{kEntryLine + "-rw-r--r-- 1 u g 3 Mar 05  2019 last.gcode", true, 150, {}});
        bool closed = false;
        bool closedFirst = false;
        QObject::connect(&s.server, &ScriptedFtpServer::dataClosed, [&] { closed = true; });
        QObject::connect(&s.ftp, &QFtp::commandFinished, [&] { closedFirst = closed; });
        QVERIFY(s.connect());
        const int id = s.ftp.list();
        QVERIFY(s.waitFinished(id));
        QVERIFY(!s.failed(id));
        QVERIFY(closedFirst);
        // The last line has no line end and is still listed, before the command ends.
        QCOMPARE(s.entriesAtFinish, 2);
        QCOMPARE(s.entries.last().name(), QStringLiteral("last.gcode"));
    }

    // A data connection opened by a passive reply out of turn, whose data comes when the
    // command has ended: the client closes it and passes nothing on.
    void dataWithNoCommandRunningIsDropped()
    {
        Session s;
        s.server.addReply("425 Use PASV first\r\n"); // the data is due from here on
        s.server.addReply(s.server.passiveReply());
        // The server does not close by itself here, so a dataClosed can only come from the client
        // closing its side.
        s.server.setData(Data{kEntryLine, false, 0, {}});
        QSignalSpy closed(&s.server, &ScriptedFtpServer::dataClosed);
        QSignalSpy progress(&s.ftp, &QFtp::dataTransferProgress);
        QSignalSpy readable(&s.ftp, &QFtp::readyRead);
        QVERIFY(s.connect());
        // The raw LIST makes the server want to send data before a data connection exists. The
        // passive reply to the CWD then lets the client open one, and the server writes the entry
        // as soon as it is accepted.
        QVERIFY(s.waitFinished(s.ftp.rawCommand(QStringLiteral("LIST"))));
        const int cd = s.ftp.cd(QStringLiteral("/gcode"));
        QVERIFY(s.waitFinished(cd));
        QVERIFY(!s.failed(cd));
        QVERIFY(closed.isEmpty());
        QVERIFY(closed.wait(kEventWaitMs));
        QVERIFY(progress.isEmpty());
        QVERIFY(readable.isEmpty());
    }

    void extendedPassiveAndItsFallback()
    {
        for (const bool refused : {false, true}) {
            Session s;
            // Makes the client ask with EPSV although the test connection is IPv4. When EPSV is
            // refused, PASV follows within the same command, so the refused round needs one reply
            // more.
            s.ftp.setControlTreatedAsIPv6(true);
            s.server.addReply("200 Type set\r\n");
            if (refused) {
                s.server.addReply("500 EPSV not understood\r\n");
                s.server.addReply(s.server.passiveReply());
            } else {
                s.server.addReply(s.server.extendedPassiveReply());
            }
            s.server.addReply(Reply{{"150 Here it comes\r\n", "226 Done\r\n"}, false, {}});
            s.server.setData(Data{kEntryLine, true, 0, {}});
            QVERIFY(s.connect());
            const int id = s.ftp.list();
            QVERIFY(s.waitFinished(id));
            QVERIFY(!s.failed(id));
            QCOMPARE(s.entries.size(), 1);
            const QList<QByteArray> expected = refused
                                                   ? QList<QByteArray>{"TYPE A\r\n", "EPSV\r\n", "PASV\r\n", "LIST\r\n"}
                                                   : QList<QByteArray>{"TYPE A\r\n", "EPSV\r\n", "LIST\r\n"};
            QCOMPARE(s.sent(), expected);
        }
    }

    void failingCdDropsTheListBehindIt()
    {
        Session s;
        s.server.addReply("550 No such directory\r\n");
        QVERIFY(s.connect());
        // From here only the cd may start; the list behind it is dropped without a started or
        // finished signal of its own, and the single done reports the error for the whole queue.
        s.started.clear();
        const int cd = s.ftp.cd(QStringLiteral("/missing"));
        s.ftp.list();
        QVERIFY(s.waitFinished(cd));
        QTRY_COMPARE_WITH_TIMEOUT(s.done.count(), 1, kEventWaitMs);
        QCOMPARE(s.done.at(0).at(0).toBool(), true);
        QCOMPARE(s.finished.count(), 2); // the connect and the cd
        QVERIFY(s.failed(cd));
        QCOMPARE(s.started.count(), 1);
        QCOMPARE(s.ftp.errorString(), QStringLiteral("Changing directory failed:\nNo such directory"));
        QCOMPARE(s.sent(), (QList<QByteArray>{"CWD /missing\r\n"}));
        QVERIFY(!s.ftp.hasPendingCommands());
        QCOMPARE(s.ftp.currentCommand(), QFtp::None);
    }

    // Every way a server can leave a listing unfinished ends the command, each with its text.
    void brokenListingsEndTheCommand_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        // The first number picks the server's script in the switch below. Time-outs and a refused
        // data connection are reported as ConnectionRefused, the other cases as UnknownError.
        QTest::newRow("control closed") << 0 << int(QFtp::UnknownError) << "Connection closed by host 127.0.0.1";
        QTest::newRow("data refused") << 1 << int(QFtp::ConnectionRefused) << "Connection refused for data connection";
        QTest::newRow("data never closes")
            << 2 << int(QFtp::ConnectionRefused) << "Connection timed out to host 127.0.0.1";
        QTest::newRow("passive reply never comes")
            << 3 << int(QFtp::ConnectionRefused) << "Connection timed out to host 127.0.0.1";
        QTest::newRow("endless line") << 4 << int(QFtp::UnknownError) << "Listing line too long";
        QTest::newRow("endless listing") << 5 << int(QFtp::UnknownError) << "Too many directory entries";
        QTest::newRow("no such file") << 6 << int(QFtp::UnknownError) << "ls: /x: No such file or directory\r\n";
    }

    void brokenListingsEndTheCommand()
    {
        QFETCH(int, kind);
        QFETCH(int, error);
        QFETCH(QString, text);
        // A short wait only where the wait's end is the outcome: a loaded machine must not end the others early.
        const bool timesOut = kind == 2 || kind == 3;
        Session s(limits(timesOut ? 400 : 10000));
        // These answer TYPE A and PASV. Kind 3 gets no second reply and needs no case in the
        // switch: the client waits for the answer to PASV until its time runs out.
        s.server.addReply("200 Type set\r\n");
        if (kind != 3)
            s.server.addReply(s.server.passiveReply());
        switch (kind) {
        case 0:
            s.server.addReply(Reply{{"150 Here it comes\r\n"}, true, {}});
            s.server.setData(Data{kEntryLine, false, 0, {}});
            break;
        // The passive reply already queued still names the port that now refuses.
        case 1: s.server.refuseData(); break;
        case 2:
            s.server.addReply(Reply{{"150 Here it comes\r\n", "226 Done\r\n"}, false, {}});
            // The 226 arrives, but the end is held for a data connection that never closes, so the
            // time-out decides.
            s.server.setData(Data{kEntryLine, false, 0, {}});
            break;
        case 4:
            s.server.addReply("150 Here it comes\r\n");
            s.server.setData(Data{"-rw-r--r-- 1 u g 12 Mar 05  2019 ", true, 0, "aaaaaaaaaaaaaaaa"});
            break;
        case 5:
            s.server.addReply("150 Here it comes\r\n");
            s.server.setData(Data{{}, true, 0, kEntryLine});
            break;
        case 6:
            s.server.addReply(Reply{{"150 Here it comes\r\n", "226 Done\r\n"}, false, {}});
            // The error comes as a line of the listing, not as a reply code: the 226 reports
            // success and the command must still fail.
            s.server.setData(Data{kEntryLine + "ls: /x: No such file or directory\r\n", true, 0, {}});
            break;
        }
        QVERIFY(s.connect());
        const int id = s.ftp.list(QStringLiteral("/x"));
        QVERIFY(s.waitFinished(id));
        QVERIFY(s.failed(id));
        QCOMPARE(int(s.ftp.error()), error);
        QCOMPARE(s.ftp.errorString(), QStringLiteral("Listing directory failed:\n") + text);
        // Kind 0 is left out because the entry and the close of the control connection arrive on
        // separate connections, in no fixed order. Kind 5 stops at maxListEntries, kinds 2 and 6
        // deliver their one good line, and the others never get a complete entry.
        if (kind != 0)
            QCOMPARE(s.entries.size(), kind == 5 ? 1000 : kind == 2 || kind == 6 ? 1 : 0);

        // A refused data connection leaves the control connection usable for the next command.
        if (kind == 1 || kind == 6) {
            s.server.addReply("250 Directory changed\r\n");
            const int cd = s.ftp.cd(QStringLiteral("/gcode"));
            QVERIFY(s.waitFinished(cd));
            QVERIFY(!s.failed(cd));
        }
    }

    void endlessMultiLineReplyFailsAtTheCap()
    {
        Session s;
        // A hyphen after the code keeps the reply open and no "250 " line follows, so the cap has
        // to end it. The expected text tells this from the 2000 ms time-out, and the state shows
        // that the control connection is given up as well.
        s.server.addReply(Reply{{"250-first\r\n"}, false, "250-more\r\n"});
        QVERIFY(s.connect());
        const int id = s.ftp.cd(QStringLiteral("/gcode"));
        QVERIFY(s.waitFinished(id));
        QVERIFY(s.failed(id));
        QCOMPARE(s.ftp.errorString(), QStringLiteral("Changing directory failed:\nReply too long"));
        QCOMPARE(s.ftp.state(), QFtp::Unconnected);
    }

    // Lines without a reply code count towards the reply they come before.
    void endlessUncodedLinesFailAtTheCap()
    {
        Session s;
        s.server.addReply(Reply{{"no code\r\n"}, false, "still no code\r\n"});
        QVERIFY(s.connect());
        const int id = s.ftp.cd(QStringLiteral("/gcode"));
        QVERIFY(s.waitFinished(id));
        QVERIFY(s.failed(id));
        QCOMPARE(s.ftp.errorString(), QStringLiteral("Changing directory failed:\nReply too long"));
        QCOMPARE(s.ftp.state(), QFtp::Unconnected);
    }

    // While the transfer's end waits for the data connection, control bytes do not pile up.
    void floodWhileTheTransferEndIsHeldFailsAtTheCap()
    {
        Session s;
        s.server.addReply("200 Type set\r\n");
        s.server.addReply(s.server.passiveReply());
        s.server.addReply(Reply{{"150 Here it comes\r\n226 Done\r\n"}, false, "226 Done again\r\n"});
        // With the data connection left open the 226 cannot end the list, so the lines repeated
        // behind it have to be counted while that end is held.
        s.server.setData(Data{kEntryLine, false, 0, {}});
        QVERIFY(s.connect());
        const int id = s.ftp.list();
        QVERIFY(s.waitFinished(id));
        QVERIFY(s.failed(id));
        QCOMPARE(s.ftp.errorString(), QStringLiteral("Listing directory failed:\nReply too long"));
        QCOMPARE(s.ftp.state(), QFtp::Unconnected);
    }

    // A reply that trickles in line by line does not renew the time-out.
    void timeOutRunsFromTheCommand()
    {
        Session s(limits(300));
        QList<QByteArray> parts;
        // The 41 parts, 20 ms apart, take 800 ms, with each gap far below the 300 ms limit. A
        // time-out renewed by each line would let the command succeed; one that runs from the
        // command ends it early.
        for (int i = 0; i < 40; ++i)
            parts << "250-still working\r\n";
        parts << "250 Directory changed\r\n";
        s.server.addReply(Reply{parts, false, {}});
        QVERIFY(s.connect());
        const int id = s.ftp.cd(QStringLiteral("/gcode"));
        QVERIFY(s.waitFinished(id));
        QVERIFY(s.failed(id));
        QVERIFY2(s.ftp.errorString().contains(QStringLiteral("Connection timed out")), qPrintable(s.ftp.errorString()));
    }

    void secondAbortWritesNothing()
    {
        Session s;
        s.server.addReply("200 Type set\r\n");
        s.server.addReply(s.server.passiveReply());
        s.server.addReply("150 Here it comes\r\n");
        // Two replies to one ABOR line: the 426 fails the list and supplies its error text, the
        // 226 answers the abort itself.
        s.server.addReply("426 Transfer aborted\r\n226 Abort successful\r\n");
        s.server.addReply("200 NOOP ok\r\n");
        s.server.setData(Data{kEntryLine, false, 0, {}});
        QVERIFY(s.connect());
        const int id = s.ftp.list();
        QTRY_COMPARE_WITH_TIMEOUT(s.entries.size(), 1, kEventWaitMs);
        s.ftp.abort();
        // A second ABOR line would take the reply meant for the NOOP and appear among the received
        // lines.
        s.ftp.abort();
        QVERIFY(s.waitFinished(id));
        QVERIFY(s.failed(id));
        QCOMPARE(s.ftp.errorString(), QStringLiteral("Listing directory failed:\nTransfer aborted"));
        // The abort's own reply is swallowed; the next command gets its own.
        const int noop = s.ftp.rawCommand(QStringLiteral("NOOP"));
        QVERIFY(s.waitFinished(noop));
        QVERIFY(!s.failed(noop));
        QCOMPARE(s.sent(), (QList<QByteArray>{"TYPE A\r\n", "PASV\r\n", "LIST\r\n", "ABOR\r\n", "NOOP\r\n"}));
    }

    // Random and mutated reply streams: every command ends, nothing crashes, and the reader
    // keeps within its caps (the sanitizers watch the memory).
    void randomReplyStreamsAlwaysEnd()
    {
        // The fixed seed gives the same streams in each run, so a failing round can be repeated.
        QRandomGenerator random(3601);
        // Whole replies, cut ones and bytes that are no reply at all. Both passive pieces name
        // port 1, and the last piece is longer than the 4096 bytes of maxLineLength.
        const QList<QByteArray> pieces = {"220 ready\r\n",
                                          "220-",
                                          "230 ok\r\n",
                                          "331 pass\r\n",
                                          "250 ok\r\n",
                                          "550 no\r\n",
                                          "150 go\r\n",
                                          "226 done\r\n",
                                          "227 (127,0,0,1,0,1)\r\n",
                                          "229 (|||1|)\r\n",
                                          "229 (\r\n",
                                          "421 bye\r\n",
                                          "202 no\r\n",
                                          "\r\n",
                                          "99\r\n",
                                          "2",
                                          "\n",
                                          "ABCD",
                                          "250 ",
                                          "\xff\xfe",
                                          "220-a\r\n220 b\r\n",
                                          QByteArray(5000, 'x')};
        for (int round = 0; round < 24; ++round) {
            Session s(limits(150));
            QByteArray stream;
            while (stream.size() < 400) {
                QByteArray piece = pieces.at(random.bounded(pieces.size()));
                // One piece in four, on average, gets one byte replaced by a random one, which may
                // hit a code, a hyphen or a line end.
                if (random.bounded(4) == 0 && !piece.isEmpty())
                    piece[random.bounded(piece.size())] = char(random.bounded(256));
                stream += piece;
            }
            // The cut may fall inside a line or a code; the rest follows 20 ms later.
            const int cut = random.bounded(stream.size());
            s.server.setGreeting(Reply{{stream.left(cut), stream.mid(cut)}, random.bounded(3) == 0, {}});
            // Four random replies for the lines of the login and the list; lines beyond them go
            // unanswered, and the 150 ms time-out has to end the command.
            for (int i = 0; i < 4; ++i)
                s.server.addReply(pieces.at(random.bounded(pieces.size())));
            // All three commands are queued before the event loop runs, so exactly one done is
            // due, whether the last one succeeds or a failure drops the rest.
            s.ftp.connectToHost(QStringLiteral("127.0.0.1"), s.server.port());
            s.ftp.login(QStringLiteral("rpc"), QStringLiteral("x"));
            s.ftp.list();
            QTRY_VERIFY_WITH_TIMEOUT(s.done.count() == 1, kEventWaitMs);
            QCOMPARE(s.ftp.currentCommand(), QFtp::None);
        }
    }
};

QTEST_GUILESS_MAIN(TestFtpClient)
#include "tst_ftpclient.moc"
