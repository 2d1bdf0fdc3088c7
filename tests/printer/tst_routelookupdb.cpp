/*
 * Runs the connection form's route lookup against a real MariaDB server, with no web host set, so
 * that the database side answers. Each test points the static server settings at a port, stores a
 * UID in the global settings, builds the form and clicks its connect button. The outcome is read
 * from the status label, the message boxes BoxRecorder collects and the connection requests
 * ScriptedController keeps. Tests that need another server replace the settings init() made, and
 * cleanup() takes the form down again.
 */
#include "boxRecorder.h"
#include "connectionFormFixtures.h"
#include "eventWait.h"

#include <QProcess>
#include <QTcpServer>
#include <QtTest>

#include <memory>

using namespace connectionFormFixtures;

namespace {

const QString kFolder = QStringLiteral(KORV_MARIADB_DIR);

// Runs sql as the server's root; false when that failed.
bool rootSql(const QString& sql, QString* output = nullptr)
{
    QProcess client;
    // --no-defaults has to come first; it keeps option files of the machine from changing the
    // connection. -N leaves out the column names, so a count comes back as the bare number.
    client.start("mariadb", {"--no-defaults", "--socket=" + kFolder + "/sock", "-uroot", "-N", "-e", sql});
    if (!client.waitForFinished(20000) || client.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromUtf8(client.readAllStandardOutput()).trimmed();
    return true;
}

// Gives 0 when the file is missing or holds no number, which initTestCase turns into a failure
// before any test runs.
int fixturePort()
{
    QFile f(kFolder + "/port");
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toInt() : 0;
}

} // namespace

class TestRouteLookupDb : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<CConnectionForm> m_form;
    std::unique_ptr<ScriptedController> m_controller;

    void useDatabase(int port, int timeoutS = 10)
    {
        RouteLookupServers servers;
        servers.dbHost = "127.0.0.1";
        servers.dbPort = port;
        servers.dbTimeoutS = timeoutS;
        RouteLookupServers::set(servers);
    }

    // Internet mode, no web service: Connect goes to the database at once.
    void connectByUid(const QString& uid)
    {
        CGlobalSettings::useSshConnection = true;
        CGlobalSettings::UID = uid;
        CGlobalSettings::Password = "pw";
        m_form = std::make_unique<CConnectionForm>(false, true);
        CConnectionForm::Timings timings;
        // Shortens the pause the form makes before it asks the database.
        timings.dbFallbackMs = 10;
        m_form->setTimings(timings);
        m_controller = std::make_unique<ScriptedController>(m_form.get());
        child<QPushButton>(m_form.get(), "pushButtonConnectWifi")->click();
    }
    QLabel* status() { return child<QLabel>(m_form.get(), "labelStatus"); }
    QPushButton* connectButton() { return child<QPushButton>(m_form.get(), "pushButtonConnectWifi"); }

private slots:
    void initTestCase() { QVERIFY2(fixturePort() > 0, "the database fixture is not running"); }
    // Runs before each data row as well, so a port set by stoppedServer or silentServer does not
    // reach the next test.
    void init()
    {
        resetSettings();
        useDatabase(fixturePort());
    }
    // The controller was built on the form's pointer, so it goes first.
    void cleanup()
    {
        m_controller.reset();
        m_form.reset();
    }

    void knownUidGivesThreeRoutes()
    {
        connectByUid("K-1");
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->requests.size(), 1, kEventWaitMs);
        QCOMPARE(m_controller->requests.first().host, QString("80.1.2.3"));
        QCOMPARE(m_controller->requests.first().rpcPort, 51240);
        QStringList routes;
        for (const NetConnectionParam& r : m_form->routes())
            routes << routeText(r);
        // One record gives three routes. The first uses the public address with each port raised
        // by 5 (21 to 26, 51235 to 51240, 8080 to 8085, 51234 to 51239), the second the plain
        // ports, the third the local address.
        QCOMPARE(routes, QStringList({"80.1.2.3 26 51240 8085 51239", "80.1.2.3 21 51235 8080 51234",
                                      "10.0.0.1 21 51235 8080 51234"}));
        QCOMPARE(status()->text(), QString("Connecting to the machine..."));
        QCOMPARE(CGlobalSettings::UID, QString("K-1"));
    }

    void failuresWarn_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("warning");
        const QString code1 = "Unable to retrieve parameters from the database\nUID or pwd aren't correct:\n- Check "
                              "the UID: You can find it, on the label on the back of the machine\n- Password by "
                              "default is UID of the machine, you can check also on the machine on: Setting-Parameter";
        QTest::newRow("unknown") << "K-2" << code1;
        // The UID must travel as plain data. Pasted into the statement it would close the string
        // and drop the table, and the row count at the end of failuresWarn would then not be 1.
        QTest::newRow("quote in UID") << "x'); DROP TABLE routes; --" << code1;
    }
    void failuresWarn()
    {
        QFETCH(QString, uid);
        QFETCH(QString, warning);
        BoxRecorder boxes;
        connectByUid(uid);
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts, QStringList({warning}), kEventWaitMs);
        QCOMPARE(boxes.titles, QStringList({"Warning"}));
        QCOMPARE(status()->text(), QString("Unable to retrieve parameters from the database"));
        QVERIFY(connectButton()->isEnabled());
        // isHidden() tells whether the bar itself was hidden; isVisible() would also be false
        // merely because the form is not on screen.
        QVERIFY(child<QProgressBar>(m_form.get(), "progressBar")->isHidden());
        QVERIFY(m_controller->requests.isEmpty());
        QString count;
        QVERIFY(rootSql("select count(*) from trelvane_registration.routes", &count));
        QCOMPARE(count, QString("1"));
    }

    void droppedProcedure()
    {
        QVERIFY(rootSql("drop procedure trelvane_registration.vps_upnp"));
        BoxRecorder boxes;
        connectByUid("K-1");
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, kEventWaitMs);
        // The procedure goes back before the text is checked, because a failed check returns at
        // once and would leave the later tests without it.
        QProcess restore;
        restore.setStandardInputFile(QStringLiteral(KORV_PROCEDURE_SQL));
        restore.start("mariadb", {"--no-defaults", "--socket=" + kFolder + "/sock", "-uroot"});
        QVERIFY(restore.waitForFinished(20000) && restore.exitCode() == 0);
        QVERIFY2(boxes.texts.first().startsWith("Unable to retrieve parameters from the database (")
                     && boxes.texts.first().contains("vps_upnp does not exist"),
                 qPrintable(boxes.texts.first()));
        QVERIFY(boxes.texts.first().endsWith(")."));
    }

    void stoppedServer()
    {
        // Listening on port 0 yields a free port; once closed, its number is one where no server
        // is expected to answer.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress("127.0.0.1"), 0));
        const int port = closed.serverPort();
        closed.close();
        useDatabase(port);
        BoxRecorder boxes;
        connectByUid("K-1");
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, kEventWaitMs);
        const QRegularExpression text(
            "^Unable to connect to the database\\. \\((\\d+)\\)\\.\\nCheck your firewall, put "
            "Korvalinder Zozevod in \"allowed application\"\\.$");
        QVERIFY2(text.match(boxes.texts.first()).hasMatch(), qPrintable(boxes.texts.first()));
        QCOMPARE(status()->text(), QString("Unable to connect to the database"));
    }

    // A server that accepts and never answers: the lookup ends at the time-out, and
    // a dialog closed meanwhile does not wait longer.
    void silentServer()
    {
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress("127.0.0.1"), 0));
        useDatabase(silent.serverPort(), 1);
        BoxRecorder boxes;
        QElapsedTimer timer;
        timer.start();
        connectByUid("K-1");
        // Waiting for the running lookup makes sure the next steps meet it at work, not before its
        // start.
        QTRY_VERIFY_WITH_TIMEOUT(m_form->lookupRunning(), kEventWaitMs);
        QVERIFY(!connectButton()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, kEventWaitMs);
        QVERIFY(boxes.texts.first().startsWith("Unable to connect to the database. ("));
        QVERIFY(timer.elapsed() < 8000);

        connectByUid("K-1");
        QTRY_VERIFY_WITH_TIMEOUT(m_form->lookupRunning(), kEventWaitMs);
        timer.restart();
        // Closes the form in the middle of the lookup. QtTest calls cleanup() again after the
        // test, which then finds both pointers empty.
        cleanup();
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    }
};

QTEST_MAIN(TestRouteLookupDb)
#include "tst_routelookupdb.moc"
