/*
 * Checks the web side of the route lookup: the parsing of replies, the request itself, and the
 * fall back to the database when the web side fails. Two local HTTPS servers play the web service,
 * one with a certificate the client is told to accept and one without. A TCP server that never
 * answers stands in for the database, so a fallback ends in one warning after its time-out. A test
 * sets the server's mode, then the lookup settings, then presses Connect through connectByUid()
 * and follows the status label, the boxes and the controller's requests.
 */
#include "boxRecorder.h"
#include "connectionFormFixtures.h"
#include "eventWait.h"
#include "printer/CHttpsWebservice.h"
#include "vpsWebServer.h"

#include <QMutex>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <memory>

using namespace connectionFormFixtures;

namespace {

using Routes = QVector<NetConnectionParam>;

QStringList routeTexts(const Routes& routes)
{
    QStringList list;
    for (const NetConnectionParam& r : routes)
        list << routeText(r);
    return list;
}

const QStringList kRoutes = {"80.1.2.3 26 51240 8085 51239", "80.1.2.3 21 51235 8080 51234",
                             "10.0.0.1 21 51235 8080 51234"};

// Every message line of the process while it lives.
QMutex g_logMutex;
QStringList g_log;
// Qt calls the handler on whichever thread logs, so the append is locked. The text is only stored,
// not passed on to the handler that was there before.
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    QMutexLocker lock(&g_logMutex);
    g_log << text;
}

} // namespace

class TestRouteLookupWeb : public QObject
{
    Q_OBJECT
private:
    // Members are destroyed in reverse order, so the folder with the certificates outlives both
    // servers started from it.
    QTemporaryDir m_certs;
    VpsWebServer m_trusted;
    VpsWebServer m_untrusted;
    std::unique_ptr<CConnectionForm> m_form;
    std::unique_ptr<ScriptedController> m_controller;

    // How long the status shows the web side's failure before the database is
    // asked, and then that the database is being asked: long enough for a
    // test on a busy machine to read each.
    static constexpr int kStatusShownS = 3;

    // A database server that accepts and never answers: the lookup's database side
    // stays busy for its time-out, then fails.
    QTcpServer m_silentDb;

    void useServer(const QString& webHost, int webTimeoutMs = kEventWaitMs)
    {
        RouteLookupServers servers;
        servers.webHost = webHost;
        servers.webTimeoutMs = webTimeoutMs;
        servers.dbHost = "127.0.0.1";
        servers.dbPort = m_silentDb.serverPort();
        // The same constant serves in seconds here and, times 1000, in milliseconds as the pause
        // before the database in connectByUid().
        servers.dbTimeoutS = kStatusShownS;
        RouteLookupServers::set(servers);
    }

    // Internet mode with the given UID; Connect pressed.
    void connectByUid(const QString& uid, int dbFallbackMs = kStatusShownS * 1000)
    {
        CGlobalSettings::useSshConnection = true;
        CGlobalSettings::UID = uid;
        CGlobalSettings::Password = "pw";
        m_form = std::make_unique<CConnectionForm>(false, true);
        CConnectionForm::Timings timings;
        timings.dbFallbackMs = dbFallbackMs;
        m_form->setTimings(timings);
        m_controller = std::make_unique<ScriptedController>(m_form.get());
        child<QPushButton>(m_form.get(), "pushButtonConnectWifi")->click();
    }
    QLabel* status() { return child<QLabel>(m_form.get(), "labelStatus"); }

    // The lookup of uid ended on the database side, which has no server here: one warning.
    void expectDatabaseFallback(BoxRecorder& boxes)
    {
        // A check that fails in this helper returns only from the helper. The calling test is
        // marked failed but runs on.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, kEventWaitMs);
        QVERIFY(boxes.texts.first().startsWith("Unable to connect to the database. ("));
        QVERIFY(m_controller->requests.isEmpty());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(makeCertificate(m_certs.path(), "trusted"));
        QVERIFY(makeCertificate(m_certs.path(), "untrusted"));
        // Only the first certificate is added, so a connection to m_untrusted has to fail over its
        // certificate. The files must exist before they are read here and before the servers
        // start.
        CHttpsWebservice::setExtraCaCertificates(QSslCertificate::fromPath(m_certs.filePath("trusted.pem")));
        QVERIFY(m_trusted.start(m_certs.path(), "trusted"));
        QVERIFY(m_untrusted.start(m_certs.path(), "untrusted"));
        QVERIFY(m_silentDb.listen(QHostAddress("127.0.0.1"), 0));
    }
    void init() { resetSettings(); }
    // The controller holds on to the form it was built with, so it is released first.
    void cleanup()
    {
        m_controller.reset();
        m_form.reset();
    }

    void parseReply_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("routes");
        QTest::newRow("quoted") << R"({"vps":["x","10.0.0.1","80.1.2.3","21","51235","8080","51234"]})" << kRoutes;
        QTest::newRow("bare") << "[x,10.0.0.1,80.1.2.3,21,51235,8080,51234]" << kRoutes;
        QTest::newRow("blanks") << "[ x, 10.0.0.1 , 80.1.2.3, 21 , 51235, 8080, 51234 ]" << kRoutes;
        // In the raw string \n is a backslash and an n, two characters, as a reply with escaped
        // breaks holds them; they must not end up in the address.
        QTest::newRow("escaped line break")
            << R"(["x","10.0.0.1\n","80.1.2.3\n","21","51235","8080","51234"])" << kRoutes;
        // A null is accepted in the first place only, whose value appears in none of the routes;
        // "null later" below is refused.
        QTest::newRow("null first") << "[null,10.0.0.1,80.1.2.3,21,51235,8080,51234]" << kRoutes;
        // A port that is no number counts as 0, and the first route still adds its 5, which gives
        // 5, 0 and 0.
        QTest::newRow("no number") << "[x,10.0.0.1,80.1.2.3,ftp,51235,8080,51234]"
                                   << QStringList{"80.1.2.3 5 51240 8085 51239", "80.1.2.3 0 51235 8080 51234",
                                                  "10.0.0.1 0 51235 8080 51234"};
        // The port is read as 0 before the 5 is added; 2147483647 + 5 would not fit in an int.
        QTest::newRow("port out of range")
            << "[x,10.0.0.1,80.1.2.3,2147483647,51235,8080,51234]"
            << QStringList{"80.1.2.3 5 51240 8085 51239", "80.1.2.3 0 51235 8080 51234", "10.0.0.1 0 51235 8080 51234"};
        // Each sum is checked on its own: 65530 + 5 is 65535 and stays, 65531 + 5 and 65535 + 5
        // pass the last port and become 0, and 1 + 5 gives 6.
        QTest::newRow("last ports") << "[x,10.0.0.1,80.1.2.3,65530,65531,65535,1]"
                                    << QStringList{"80.1.2.3 65535 0 0 6", "80.1.2.3 65530 65531 65535 1",
                                                   "10.0.0.1 65530 65531 65535 1"};
        QTest::newRow("six values") << "[x,10.0.0.1,80.1.2.3,21,51235,8080]" << QStringList();
        QTest::newRow("null later") << "[x,10.0.0.1,80.1.2.3,21,null,8080,51234]" << QStringList();
        QTest::newRow("no brackets") << "x,10.0.0.1,80.1.2.3,21,51235,8080,51234" << QStringList();
        QTest::newRow("no closing bracket") << "[x,10.0.0.1,80.1.2.3,21,51235,8080,51234" << QStringList();
        QTest::newRow("empty") << "" << QStringList();
    }
    void parseReply()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, routes);
        Routes parsed;
        // An empty expected list marks a reply that must be refused: the parser then returns 1 and
        // leaves no routes behind, while 0 means success.
        QCOMPARE(CConnectionForm::parseVpsReply(reply, &parsed), routes.isEmpty() ? 1 : 0);
        QCOMPARE(routeTexts(parsed), routes);
        // None of the routes is flagged as local, not even the one with the address 10.0.0.1.
        for (const NetConnectionParam& r : qAsConst(parsed))
            QVERIFY(!r.bLocal);
    }

    void webReplyStartsFirstRoute_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("quoted") << "quoted";
        QTest::newRow("blanks after commas") << "plain";
        QTest::newRow("escaped line break") << "escaped";
        QTest::newRow("one redirect") << "redirect";
    }
    void webReplyStartsFirstRoute()
    {
        QFETCH(QString, mode);
        m_trusted.setMode(mode);
        useServer(m_trusted.host());
        connectByUid("K-1");
        auto* button = child<QPushButton>(m_form.get(), "pushButtonConnectWifi");
        // The click returns while the lookup is still running, so the button is already locked and
        // the status shows the web step.
        QVERIFY(!button->isEnabled());
        QCOMPARE(status()->text(), QString("Connecting to the web server..."));
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->requests.size(), 1, kEventWaitMs);
        QCOMPARE(m_controller->requests.first().host, QString("80.1.2.3"));
        QCOMPARE(m_controller->requests.first().rpcPort, 51240);
        QCOMPARE(routeTexts(m_form->routes()), kRoutes);
        QCOMPARE(CGlobalSettings::UID, QString("K-1"));
        const QList<QJsonObject> seen = m_trusted.requests();
        // The server counts the redirected request and the one that follows it, so a redirect
        // gives two. The loop below checks that the UID and the content type survive the second
        // trip.
        QCOMPARE(seen.size(), mode == "redirect" ? 2 : 1);
        for (const QJsonObject& request : seen) {
            QCOMPARE(request.value("uid").toString(), QString("K-1"));
            QCOMPARE(request.value("type").toString(), QString("application/json"));
        }
        QCOMPARE(seen.first().value("path").toString(), QString("/webservices/vps.php"));
    }

    void uidReachesServerIntact()
    {
        // These characters have a meaning of their own in form data or a URL: unescaped, & and #
        // would cut the value short, + would come back as a blank and % would start an escape.
        const QString uid = "a&b#c+d e%f";
        m_trusted.setMode("quoted");
        useServer(m_trusted.host());
        connectByUid(uid);
        QTRY_COMPARE_WITH_TIMEOUT(m_controller->requests.size(), 1, kEventWaitMs);
        QCOMPARE(m_trusted.requests().first().value("uid").toString(), uid);
    }

    // Each web failure reads as such, then the database is asked once.
    void webFailureFallsBackToDatabase_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("untrusted");
        QTest::addColumn<int>("requests");
        // -1 leaves the number of requests unchecked in this row.
        QTest::newRow("untrusted certificate") << "quoted" << true << -1;
        QTest::newRow("server error") << "error500" << false << 1;
        QTest::newRow("six values") << "six" << false << 1;
        QTest::newRow("null value") << "null" << false << 1;
        // The first request plus the redirects the client may follow, after which it gives up.
        QTest::newRow("redirect loop") << "loop" << false << 1 + CHttpsWebservice::kMaxRedirects;
        // One request in all: the step down from https must end the web side, not be followed.
        QTest::newRow("redirect to http") << "tohttp" << false << 1;
        QTest::newRow("stall") << "stall" << false << 1;
        QTest::newRow("oversized body") << "big" << false << 1;
    }
    void webFailureFallsBackToDatabase()
    {
        QFETCH(QString, mode);
        QFETCH(bool, untrusted);
        QFETCH(int, requests);
        VpsWebServer& server = untrusted ? m_untrusted : m_trusted;
        server.setMode(mode);
        // Only the stall waits for the time-out, long enough for its request to
        // arrive on a busy machine; the others must fail on their own.
        useServer(server.host(), mode == "stall" ? 5000 : kEventWaitMs);
        BoxRecorder boxes;
        connectByUid("K-1");
        // connectByUid() builds the form, so the spy can be attached only after it.
        QSignalSpy progress(m_form.get(), &CConnectionForm::GettingSshPortProgress);
        // The two status texts have to appear in this order. Each stays for about three seconds,
        // so the polling cannot easily miss one.
        QTRY_COMPARE_WITH_TIMEOUT(status()->text(), QString("Unable to retrieve parameters from the web server"),
                                  kEventWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(status()->text(), QString("Connecting to the database..."), kEventWaitMs);
        expectDatabaseFallback(boxes);
        QCOMPARE(status()->text(), QString("Unable to connect to the database"));
        QVERIFY(!m_form->lookupRunning());
        // One database worker: one report of it.
        QTest::qWait(300);
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(progress.count(), 1);
        QVERIFY(child<QPushButton>(m_form.get(), "pushButtonConnectWifi")->isEnabled());
        if (requests >= 0)
            QCOMPARE(server.requests().size(), requests);
    }

    void fallbackWaitsBeforeDatabase()
    {
        m_untrusted.setMode("quoted");
        useServer(m_untrusted.host());
        BoxRecorder boxes;
        // Timed from the press: the web side's refusal comes at once, and a late
        // look at the status must not shorten the wait measured.
        QElapsedTimer timer;
        timer.start();
        connectByUid("K-1", 1500);
        QTRY_COMPARE_WITH_TIMEOUT(status()->text(), QString("Unable to retrieve parameters from the web server"),
                                  kEventWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(status()->text(), QString("Connecting to the database..."), kEventWaitMs);
        // Allows 100 ms less than the 1500 asked for, because a coarse Qt timer may fire up to 5%
        // early, here 75 ms.
        QVERIFY(timer.elapsed() >= 1400);
        expectDatabaseFallback(boxes);
    }

    void noHostSendsNothing()
    {
        m_trusted.setMode("quoted");
        RouteLookupServers::set(RouteLookupServers());
        // Connections left waiting by earlier tests would look like one made by this lookup, so
        // they are taken out first. The caller may delete the sockets the server hands out.
        while (m_silentDb.hasPendingConnections())
            delete m_silentDb.nextPendingConnection();
        BoxRecorder boxes;
        connectByUid("K-1");
        expectDatabaseFallback(boxes);
        QVERIFY(!m_silentDb.hasPendingConnections());
        QVERIFY(m_trusted.requests().isEmpty());
    }

    void logHoldsNoSecrets()
    {
        g_log.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
        // Switches on all messages of these categories; otherwise a secret could stay out of the
        // log merely because its line was filtered.
        QLoggingCategory::setFilterRules("korv.printer.*=true");
        RouteLookupServers servers;
        servers.webHost = m_trusted.host();
        servers.dbHost = "127.0.0.1";
        servers.dbPort = 1;
        RouteLookupServers::set(servers);
        // Two modes that fail on the web side and go on to the database, and one that succeeds, so
        // both paths write their lines. A round ends with a warning or a connection request.
        for (const QString mode : {"error500", "tohttp", "quoted"}) {
            m_trusted.setMode(mode);
            BoxRecorder boxes;
            connectByUid("K-1");
            QTRY_VERIFY_WITH_TIMEOUT(!boxes.texts.isEmpty() || !m_controller->requests.isEmpty(), kEventWaitMs);
            // Takes down this round's form and controller before the next round builds new ones.
            cleanup();
        }
        // Put back before the checks, as a failed one returns at once and would leave the
        // collecting handler installed.
        qInstallMessageHandler(previous);
        QMutexLocker lock(&g_logMutex);
        const QString all = g_log.join('\n');
        // These three lines must be there: they prove that the log was collected, without which
        // the absences checked next would mean nothing.
        QVERIFY(all.contains("ErrorNo: "));
        QVERIFY(all.contains("PASSWORD=***"));
        QVERIFY(all.contains("Try to connect to "));
        QVERIFY(!all.contains("LM7041"));
        QVERIFY(!all.contains(RouteLookupAccess::dbPassword));
    }
};

QTEST_MAIN(TestRouteLookupWeb)
#include "tst_routelookupweb.moc"
