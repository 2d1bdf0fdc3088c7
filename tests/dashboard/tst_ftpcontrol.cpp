/*
 * Drives the FTP file browser widget through its public calls, its list and its up button, and
 * checks the rows, selected path, cursor and message boxes that result. Browser bundles one widget
 * with its recorders; its start sets address and root, connects, and only then hooks into the
 * client which that created. The tests alternate user actions with settlesOn, which runs the event
 * loop until the client is idle and the expected rows show. Real servers serve temporary folders
 * for the whole run, and scripted ones replay fixed replies where the exact commands or a broken
 * conversation matter.
 */
#include "PyFtpServer.h"
#include "ScriptedFtpServer.h"
#include "dashboard/CFtpControl.h"
#include "dialTestSupport.h"
#include "eventWait.h"
#include "ftp/QFtp.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using korvftp::QFtp;
using Reply = ScriptedFtpServer::Reply;

namespace {

// Creates the file or replaces its content. False means it could not be opened or took fewer bytes
// than given.
bool writeFile(const QString& path, const QByteArray& bytes = "G28\n")
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Shortens the wait for a server that has gone quiet to 1.5 seconds, so the tests of stalled
// servers end soon. The time limits of the waits in those tests have to stay longer than this.
korvftp::FtpLimits shortLimits()
{
    korvftp::FtpLimits limits;
    limits.inactivityMs = 1500;
    return limits;
}

// Closes every information box as it opens and keeps its text.
class BoxAnswerer : public QObject
{
public:
    // Polls every 5 ms, because a modal box may hold the caller in a nested event loop where the
    // test itself cannot go on but timers still fire.
    BoxAnswerer()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // Other modal widgets are left alone. The text is taken before done() closes the box,
            // and a closed box is no longer the active modal widget, so it is recorded once.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                QCOMPARE(box->windowTitle(), QStringLiteral("Korvalinder"));
                texts << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        m_timer.start();
    }
    QStringList texts;

private:
    QTimer m_timer;
};

// One browser with its list, up button and signals recorded. Every List the browser finishes
// leaves a snapshot of the rows it shows then (none when an empty listing sent it up at once).
struct Browser
{
    // The members are initialised in the order they are declared, not in the order of this list,
    // so control has to stay above the pointers and spies that are built from it.
    Browser()
        : list(control.findChild<QTreeWidget*>()),
          up(control.findChild<QPushButton*>()),
          connecting(&control, &CFtpControl::ConnectingFtp),
          buttons(&control, &CFtpControl::SetButtonsEnabled)
    {
        control.setFtpLimits(shortLimits());
        control.resize(400, 300);
        control.show();
    }
    // The client exists only after startFtpConnection, so watchClient comes last. Its signals
    // arrive once the event loop runs, so hooking in here misses no finished command.
    void start(quint16 port, const QString& root, const QString& password = PyFtpServer::password())
    {
        control.setParameters(QStringLiteral("127.0.0.1"), password, port);
        control.setRootPath(root);
        control.startFtpConnection();
        watchClient();
    }
    // Records the rows after each finished List and whether the client then went idle.
    void watchClient()
    {
        QFtp* ftp = client();
        // Directly connected slots run in the order they were connected, so this one sees the rows
        // after any slot that the control connected while starting.
        QObject::connect(ftp, &QFtp::commandFinished, &control, [this, ftp](int, bool) {
            if (ftp->currentCommand() == QFtp::List)
                listings << rows();
        });
        QObject::connect(ftp, &QFtp::done, &control, [this] { ++idle; });
    }
    // The newest client; a released one stays a child until its deferred deletion.
    QFtp* client() const
    {
        const QList<QFtp*> clients = control.findChildren<QFtp*>();
        return clients.isEmpty() ? nullptr : clients.last();
    }
    QStringList rows() const
    {
        QStringList names;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            names << list->topLevelItem(i)->text(0);
        return names;
    }
    // Waits until the client ran out of commands with these rows shown.
    bool settlesOn(const QStringList& expected)
    {
        return QTest::qWaitFor(
            [&] {
                return client() && !client()->hasPendingCommands() && client()->currentCommand() == QFtp::None
                       && rows() == expected;
            },
            10000);
    }
    void select(const QString& name)
    {
        // Exactly one row may carry the name, otherwise the test could act on the wrong one.
        const QList<QTreeWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
        QVERIFY(items.size() == 1);
        list->setCurrentItem(items.first());
    }
    void activate(const QString& name)
    {
        select(name);
        // Emitted by hand, because whether a single or a double click activates a row depends on
        // the platform's style. The control's slots have run by the time this returns.
        emit list->itemActivated(list->currentItem(), 0);
    }
    bool arrowCursor() const { return control.cursor().shape() == Qt::ArrowCursor; }

    BoxAnswerer boxes;
    CFtpControl control;
    QTreeWidget* list;
    QPushButton* up;
    QSignalSpy connecting;
    QSignalSpy buttons;
    QList<QStringList> listings;
    int idle = 0;
};

// What the real server's gcode folder shows, in the order of its listing. It includes trash.gcode,
// which init writes again before each test.
const QStringList kGcodeRows{"empty", "my print.gcode", "old.gcode", "sub", "trash.gcode"};

} // namespace

// The storage browser against a real FTP server and against scripted, hostile ones.
class TestFtpControl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("KORVALINDER_LOOPBACK_ONLY", "1");
        DialTest::initResources();
        const QDir storage(m_storage.path());
        // gcode holds files, a filled folder and an empty one; sd holds two partitions, with a
        // file in the first only.
        QVERIFY(storage.mkpath("gcode/sub") && storage.mkpath("gcode/empty") && storage.mkpath("sd/PART1")
                && storage.mkpath("sd/PART2"));
        QVERIFY(writeFile(storage.filePath("gcode/my print.gcode")) && writeFile(storage.filePath("gcode/old.gcode"))
                && writeFile(storage.filePath("gcode/sub/inner.gcode"))
                && writeFile(storage.filePath("sd/PART1/cube.gcode")));
        // This server has an empty gcode folder, while the one on m_empty has no folder at all.
        // The two cases end differently: one finds gcode listed in "/", the other finds nothing.
        QVERIFY(QDir(m_emptyGcode.path()).mkpath("gcode"));
        // The first entry spells out std::pair so that the type of the list can be deduced; the
        // others follow it.
        for (auto [server, dir] :
             {std::pair{&m_server, &m_storage}, {&m_emptyGcodeServer, &m_emptyGcode}, {&m_emptyServer, &m_empty}})
            QVERIFY2(server->start(dir->path()), qPrintable(server->errorText()));
    }

    // Runs before each test function and each data row. removesTheSelectedFileOnly deletes this
    // file, and the tests after it still expect it among kGcodeRows.
    void init() { QVERIFY(writeFile(QDir(m_storage.path()).filePath("gcode/trash.gcode"))); }

    void findsTheFirstPartitionUnderSd()
    {
        Browser b;
        b.start(m_server.port(), QStringLiteral("/sd"));
        QVERIFY(b.settlesOn({"cube.gcode"}));
        // Two listings finish: that of /sd, and then that of the partition the browser entered by
        // itself.
        QCOMPARE(b.listings, (QList<QStringList>{{"PART1", "PART2"}, {"cube.gcode"}}));
        // The test selected nothing, so the browser picked the row itself after the listing.
        QCOMPARE(b.control.selectedFilePath(), QStringLiteral("/sd/PART1/cube.gcode"));
        QVERIFY(b.up->isEnabled() && b.list->isEnabled() && b.arrowCursor());
        QCOMPARE(b.connecting.first().first().toBool(), true);
        QCOMPARE(b.connecting.last().first().toBool(), false);
        QCOMPARE(b.buttons.last().first().toBool(), true);
        // The up button leads back to the root, where the search does not start again.
        b.up->click();
        QVERIFY(b.settlesOn({"PART1", "PART2"}));
        QVERIFY(!b.up->isEnabled());
        QVERIFY(b.boxes.texts.isEmpty());
    }

    void browsesFoldersUpAndDown()
    {
        Browser b;
        b.start(m_server.port(), QStringLiteral("/gcode"));
        QVERIFY(b.settlesOn(kGcodeRows));
        QVERIFY(!b.up->isEnabled());
        b.select("sub");
        // A folder gives an empty path and switches the buttons off, so no file action can be
        // aimed at it.
        QCOMPARE(b.control.selectedFilePath(), QString());
        QCOMPARE(b.buttons.last().first().toBool(), false);

        // A file row changes nothing.
        b.activate("old.gcode");
        QCOMPARE(b.control.selectedFilePath(), QStringLiteral("/gcode/old.gcode"));
        // Checked at once, before the event loop runs again, so a command started by the
        // activation would still show here.
        QCOMPARE(b.client()->currentCommand(), QFtp::None);
        QCOMPARE(b.rows(), kGcodeRows);

        b.activate("sub");
        QVERIFY(b.up->isEnabled());
        QVERIFY(b.settlesOn({"inner.gcode"}));
        QCOMPARE(b.control.selectedFilePath(), QStringLiteral("/gcode/sub/inner.gcode"));
        b.up->click();
        QVERIFY(b.settlesOn(kGcodeRows));
        QVERIFY(!b.up->isEnabled());

        // An empty folder sends the browser straight back to its parent.
        b.activate("empty");
        QVERIFY(b.settlesOn(kGcodeRows));
        // The last two snapshots tell the visit: no rows for the empty folder, then the parent's
        // rows again.
        QCOMPARE(b.listings.mid(b.listings.size() - 2), (QList<QStringList>{{}, kGcodeRows}));
        QVERIFY(!b.up->isEnabled() && b.arrowCursor());
        QVERIFY(b.boxes.texts.isEmpty());
    }

    void removesTheSelectedFileOnly()
    {
        Browser b;
        b.start(m_server.port(), QStringLiteral("/gcode"));
        QVERIFY(b.settlesOn(kGcodeRows));
        b.select("sub");
        // With a folder selected the call starts no command; the disk check at the end confirms
        // that sub is still there.
        b.control.removeFile();
        QCOMPARE(b.client()->currentCommand(), QFtp::None);
        b.select("trash.gcode");
        b.control.removeFile();
        QStringList left = kGcodeRows;
        left.removeOne("trash.gcode");
        QVERIFY(b.settlesOn(left));
        QVERIFY(!QFile::exists(QDir(m_storage.path()).filePath("gcode/trash.gcode")));
        QVERIFY(QDir(m_storage.path()).exists("gcode/sub"));
    }

    void emptyRootEndsAtTheListingOfSlash()
    {
        Browser b;
        b.start(m_emptyGcodeServer.port(), QStringLiteral("/gcode"));
        QVERIFY(b.settlesOn({"gcode"}));
        // The empty /gcode leaves no rows and sends the browser up to "/", whose listing holds the
        // gcode folder. There the up button is off, so the walk ends.
        QCOMPARE(b.listings, (QList<QStringList>{{}, {"gcode"}}));
        QVERIFY(!b.up->isEnabled());
        QVERIFY(b.boxes.texts.isEmpty());
    }

    // An empty or failing "/" is the end: no endless walk up, one box per failure.
    void emptyOrFailingSlashEnds()
    {
        Browser b;
        b.start(m_emptyServer.port(), QStringLiteral("/gcode"));
        // The placeholder row stands for a folder with nothing to show. The list is disabled with
        // it, so it cannot be chosen like a file.
        QVERIFY(b.settlesOn({"<empty>"}));
        // Two listings finish and no third: the first leaves no rows, the second leaves the
        // placeholder.
        QCOMPARE(b.listings, (QList<QStringList>{{}, {"<empty>"}}));
        QTRY_COMPARE_WITH_TIMEOUT(b.boxes.texts.size(), 1, kEventWaitMs);
        QVERIFY(b.boxes.texts.first().startsWith("Changing directory failed:\n"));
        QVERIFY(!b.up->isEnabled() && !b.list->isEnabled() && b.arrowCursor());
    }

    // A refused password: one box that says so, and nothing more is asked.
    void refusedPassword()
    {
        ScriptedFtpServer server;
        server.setGreeting(Reply{{"220 ready\r\n"}, false, {}});
        // The first two replies answer the user name and the password. The four after them are
        // spares: a client that went on asking would get an answer, and its commands would show up
        // in received().
        for (const char* reply : {"331 Password required\r\n", "530 Login incorrect\r\n", "530 Not logged in\r\n",
                                  "530 Not logged in\r\n", "530 Not logged in\r\n", "530 Not logged in\r\n"})
            server.addReply(reply);
        Browser b;
        b.start(server.port(), QStringLiteral("/gcode"), QStringLiteral("wrong"));
        // The client's release and the box may come in either order, so both are awaited.
        QTRY_VERIFY_WITH_TIMEOUT(!b.client() && !b.boxes.texts.isEmpty(), kEventWaitMs);
        QCOMPARE(b.boxes.texts, QStringList{"The printer refused the password."});
        // Nothing is asked after the refusal; releasing the client may still abort.
        QList<QByteArray> received = server.received();
        if (received.size() == 3 && received.last() == "ABOR\r\n")
            received.removeLast();
        QCOMPARE(received, (QList<QByteArray>{"USER rpc\r\n", "PASS wrong\r\n"}));
        QCOMPARE(b.connecting.last().first().toBool(), false);
        QVERIFY(b.rows().isEmpty() && !b.list->isEnabled() && b.arrowCursor());
    }

    // Names show as UTF-8 where their bytes are UTF-8, else as Latin-1; commands
    // send the listed bytes back, and the selection names the file as shown.
    void namesInOtherEncodings()
    {
        // The literal is split because a hex escape takes in each hex digit that follows: unsplit,
        // the b and e of "berall" would become part of \x9c. The a of "and" below needs the same
        // split.
        const QByteArray folder = "\xc3\x9c"
                                  "berall"; // UTF-8
        const QByteArray utf8File = "\xc3\xb1"
                                    "and"
                                    "\xc3\xba"
                                    ".gcode";
        const QByteArray latin1File = "caf\xe9.gcode";
        ScriptedFtpServer server;
        server.setGreeting(Reply{{"220 ready\r\n"}, false, {}});
        server.addReply("331 Password required\r\n");
        server.addReply("230 Logged in\r\n");
        // One listing takes three answers, in this order: the transfer type, the passive address,
        // and the start and end of the transfer.
        const auto listing = [&server] {
            server.addReply("200 Type set\r\n");
            server.addReply(server.passiveReply());
            server.addReply(Reply{{"150 Here it comes\r\n", "226 Done\r\n"}, false, {}});
        };
        server.addReply("250 Directory changed\r\n");
        listing();
        server.addReply("250 Directory changed\r\n");
        listing();
        server.addReply("250 Deleted\r\n");
        listing();
        // The same bytes answer all three listings, so the root, the folder and the view after the
        // deletion show the same rows.
        server.setData(ScriptedFtpServer::Data{"drwxr-xr-x 1 u g 0 Mar 05  2019 " + folder
                                                   + "\r\n"
                                                     "-rw-r--r-- 1 u g 12 Mar 05  2019 "
                                                   + utf8File
                                                   + "\r\n"
                                                     "-rw-r--r-- 1 u g 12 Mar 05  2019 "
                                                   + latin1File + "\r\n",
                                               true,
                                               0,
                                               {}});
        const QString shownFolder = QString::fromUtf8(folder);
        const QString shownFile = QString::fromUtf8(utf8File);
        // In caf\xe9.gcode the byte e9 is followed by a full stop, which is not valid UTF-8, so
        // the name is read as Latin-1 and shows an e with an acute accent. The rows keep the order
        // of the listing.
        const QStringList rows{shownFolder, shownFile, QStringLiteral("caf\u00e9.gcode")};

        Browser b;
        b.start(server.port(), QStringLiteral("/gcode"));
        QVERIFY(b.settlesOn(rows));
        b.activate(shownFolder);
        // The rows look the same before and after the folder change, so the number of finished
        // listings shows that the second one has come.
        QTRY_COMPARE_WITH_TIMEOUT(b.listings.size(), 2, kEventWaitMs);
        QVERIFY(b.settlesOn(rows));
        b.select(shownFile);
        QCOMPARE(b.control.selectedFilePath(), "/gcode/" + shownFolder + "/" + shownFile);
        b.control.removeFile();
        QTRY_COMPARE_WITH_TIMEOUT(b.listings.size(), 3, kEventWaitMs);
        const QList<QByteArray> sent = server.received();
        // Compared as bytes: the folder and the file go back to the server just as it listed them.
        QVERIFY(sent.contains("CWD " + folder + "\r\n"));
        QVERIFY(sent.contains("DELE " + utf8File + "\r\n"));
        QVERIFY(b.boxes.texts.isEmpty());
    }

    void reconnectKeepsOneClient()
    {
        Browser b;
        b.start(m_server.port(), QStringLiteral("/gcode"));
        // Restarts before the event loop has run, so the first client has finished no command yet.
        b.control.startFtpConnection();
        b.watchClient();
        QVERIFY(b.settlesOn(kGcodeRows));
        // The replaced client stays a child until its deferred deletion, so the count is awaited
        // and not checked at once.
        QTRY_COMPARE_WITH_TIMEOUT(b.control.findChildren<QFtp*>().size(), 1, kEventWaitMs);
        // A single snapshot shows that only the new client finished a listing.
        QCOMPARE(b.listings, (QList<QStringList>{kGcodeRows}));
    }

    void stopReleasesTheClient()
    {
        {
            // Without a client: only the root path and the list go.
            Browser b;
            b.control.setRootPath(QStringLiteral("/gcode"));
            b.control.stopFtpConnection();
            QVERIFY(!b.client() && b.rows().isEmpty() && b.arrowCursor());
            QCOMPARE(b.control.selectedFilePath(), QString());
        }
        Browser b;
        b.start(m_server.port(), QStringLiteral("/sd"));
        // Stopped right when the search is due to enter the first partition.
        QObject::connect(b.client(), &QFtp::commandFinished, &b.control, [&b](int, bool) {
            if (b.listings.size() == 1)
                b.control.stopFtpConnection();
        });
        QTRY_VERIFY_WITH_TIMEOUT(!b.client(), kEventWaitMs);
        QVERIFY(b.rows().isEmpty() && !b.list->isEnabled() && !b.up->isEnabled() && b.arrowCursor());
        // Restarting needs the root path again.
        b.control.setRootPath(QStringLiteral("/gcode"));
        b.control.startFtpConnection();
        b.watchClient();
        QVERIFY(b.settlesOn(kGcodeRows));
    }

    // Broken servers end in a box and the arrow cursor, never in an endless wait.
    void brokenServersEndTheWait_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("never greets") << "silent";
        QTest::newRow("421 and close") << "421";
        QTest::newRow("data never closes") << "stall";
    }
    void brokenServersEndTheWait()
    {
        QFETCH(QString, kind);
        // For the silent kind nothing more is set up: no greeting comes, and the inactivity limit
        // ends the wait.
        ScriptedFtpServer server;
        if (kind == "421")
            server.setGreeting(Reply{{"421 Too many users\r\n"}, true, {}});
        if (kind == "stall") {
            server.setGreeting(Reply{{"220 ready\r\n"}, false, {}});
            // These answer the user name, password, folder change, transfer type, passive request
            // and listing in turn. The closing 226 is left out and the data connection stays open,
            // so the listing hangs halfway.
            for (const QByteArray& reply : {QByteArray("331 Password required\r\n"), QByteArray("230 Logged in\r\n"),
                                            QByteArray("250 Directory changed\r\n"), QByteArray("200 Type set\r\n"),
                                            server.passiveReply(), QByteArray("150 Here it comes\r\n")})
                server.addReply(reply);
            server.setData(ScriptedFtpServer::Data{{}, false, 0, {}});
        }
        Browser b;
        b.start(server.port(), QStringLiteral("/gcode"));
        if (kind == "stall") {
            // A stalled listing fails after login, so the client stays and the placeholder shows.
            // The other two kinds never get a usable connection and lose the client.
            QVERIFY(b.settlesOn({"<empty>"}));
            QTRY_COMPARE_WITH_TIMEOUT(b.boxes.texts.size(), 1, kEventWaitMs);
            QVERIFY(b.boxes.texts.first().startsWith("Listing directory failed:\n"));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!b.client(), kEventWaitMs);
            QTRY_COMPARE_WITH_TIMEOUT(b.boxes.texts, QStringList{"Unable to connect to the FTP server."}, kEventWaitMs);
            QCOMPARE(b.connecting.last().first().toBool(), false);
            QVERIFY(!b.list->isEnabled());
        }
        QVERIFY(b.arrowCursor());
    }

    // Names that are no single child never show and never reach a command.
    void hostileNamesAreIgnored()
    {
        ScriptedFtpServer server;
        server.setGreeting(Reply{{"220 ready\r\n"}, false, {}});
        server.addReply("331 Password required\r\n");
        server.addReply("230 Logged in\r\n");
        // Two rounds, for /sd and for the partition below it. Both get the same listing.
        for (int cd = 0; cd < 2; ++cd) {
            server.addReply("250 Directory changed\r\n");
            server.addReply("200 Type set\r\n");
            server.addReply(server.passiveReply());
            server.addReply(Reply{{"150 Here it comes\r\n", "226 Done\r\n"}, false, {}});
        }
        QByteArray listing;
        for (const QByteArray& name :
             {QByteArray("."), QByteArray(".."), QByteArray("a/b"), QByteArray("evil\rDELE cube.gcode"),
              QByteArray("nul\0x", 5), QByteArray("PART1")})
            listing += "drwxr-xr-x 1 u g 0 Mar 05  2019 " + name + "\r\n";
        listing += "-rw-r--r-- 1 u g 12 Mar 05  2019 cube.gcode\r\n";
        server.setData(ScriptedFtpServer::Data{listing, true, 0, {}});

        Browser b;
        b.start(server.port(), QStringLiteral("/sd"));
        QTRY_COMPARE_WITH_TIMEOUT(b.listings.size(), 2, kEventWaitMs);
        QVERIFY(b.settlesOn({"PART1", "cube.gcode"}));
        // The whole conversation is compared, so any extra command fails the test. PART1 is
        // entered although five other folder names come before it, and the second listing, which
        // shows PART1 again, starts no further search.
        QCOMPARE(server.received(),
                 (QList<QByteArray>{"USER rpc\r\n", "PASS korv-test\r\n", "CWD /sd\r\n", "TYPE A\r\n", "PASV\r\n",
                                    "LIST\r\n", "CWD PART1\r\n", "TYPE A\r\n", "PASV\r\n", "LIST\r\n"}));
        b.select("cube.gcode");
        QCOMPARE(b.control.selectedFilePath(), QStringLiteral("/sd/PART1/cube.gcode"));
        QVERIFY(b.boxes.texts.isEmpty());
    }

private:
    // Members are destroyed in reverse order, so declaring the folders first lets the servers go
    // before the folders they serve are removed.
    QTemporaryDir m_storage;
    QTemporaryDir m_emptyGcode;
    QTemporaryDir m_empty;
    PyFtpServer m_server;
    PyFtpServer m_emptyGcodeServer;
    PyFtpServer m_emptyServer;
};

// Widgets need a QApplication, which this macro creates when Qt Test is built with widget support.
QTEST_MAIN(TestFtpControl)
#include "tst_ftpcontrol.moc"
