/*
 * Exercises the LAN scan on two levels: the scan thread alone, and the form that starts, cancels
 * and destroys it. Most cases replace address lookup and connection probe with lambdas, so a scan
 * walks a whole 254-host network without sending anything; the last case opens real loopback
 * sockets. runScan logs what one thread did in a ScanLog, and the cases filter that log by prefix
 * or compare positions in it. The form cases pass the same hooks in a LanScanSetup, which has to
 * be set before onScan, and take scanner() turning null as the end of the scan.
 */
#include "eventWait.h"
#include "printer/CScaningLanForm.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <memory>

namespace {

// What one scan did, in order: "probe <address> <timeout>", "legend <text>",
// "progress <n>", "ip <address>", "done". Filled on the scan's thread.
struct ScanLog
{
    // Needed while the scan's thread is writing. The cases also read events directly, without the
    // lock, which is sound only after runScan has waited for that thread.
    QMutex mutex;
    QStringList events;
    void add(const QString& event)
    {
        QMutexLocker lock(&mutex);
        events << event;
    }
    QStringList filtered(const QString& prefix)
    {
        QMutexLocker lock(&mutex);
        QStringList list;
        // qAsConst keeps the loop from detaching the implicitly shared list, which would copy it.
        for (const QString& event : qAsConst(events))
            if (event.startsWith(prefix))
                list << event.mid(prefix.size());
        return list;
    }
};

// Runs a whole scan over the given own addresses with an instant probe that
// answers true for the addresses in found.
void runScan(const QStringList& own, ScanLog& log, const QStringList& found = {})
{
    CLanScaning scan(51235, true, 200);
    scan.setAddressProvider([own] { return own; });
    scan.setProbe([&log, found](const QString& address, int, int timeout) {
        log.add(QString("probe %1 %2").arg(address).arg(timeout));
        return found.contains(address);
    });
    scan.setEndPause(0);
    // These connections have no context object, so the lambdas run directly on the emitting
    // thread. That keeps signals and probes in their true order and needs no event loop here.
    QObject::connect(&scan, &CLanScaning::SetLegend, [&](QString s) { log.add("legend " + s); });
    QObject::connect(&scan, &CLanScaning::SetProgress, [&](int v) { log.add(QString("progress %1").arg(v)); });
    QObject::connect(&scan, &CLanScaning::SetIP, [&](QString s) { log.add("ip " + s); });
    QObject::connect(&scan, &CLanScaning::ScanigDone, [&] { log.add("done"); });
    scan.start();
    // A failed QVERIFY leaves only this helper; the calling case is marked as failed but runs on.
    QVERIFY(scan.wait(kEventWaitMs));
}

QStringList hostsOf(const QString& prefix, int skip)
{
    QStringList list;
    for (int host = 1; host <= 254; ++host)
        if (host != skip)
            list << QString("%1.%2 200").arg(prefix).arg(host);
    return list;
}

// The name and the type must both match a widget of the form, otherwise findChild returns null.
template <class T>
T* child(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QString::fromLatin1(name));
}

} // namespace

class TestLanScan : public QObject
{
    Q_OBJECT
private slots:
    void addressFilter_data()
    {
        QTest::addColumn<QStringList>("all");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("one") << QStringList{"192.168.1.23"} << QStringList{"192.168.1.23"};
        QTest::newRow("system order") << QStringList{"192.168.10.5", "192.168.1.7"}
                                      << QStringList{"192.168.10.5", "192.168.1.7"};
        QTest::newRow("one per network") << QStringList{"10.0.0.5", "10.0.0.9", "10.0.1.9"}
                                         << QStringList{"10.0.0.5", "10.0.1.9"};
        QTest::newRow("loopback and IPv6") << QStringList{"127.0.0.1", "fe80::1", "127.5.5.5", "::1"} << QStringList{};
    }
    void addressFilter()
    {
        QFETCH(QStringList, all);
        QFETCH(QStringList, kept);
        QCOMPARE(CLanScaning::filterAddresses(all), kept);
    }

    void oneNetworkSkipsOwnHost()
    {
        ScanLog log;
        runScan({"fe80::1", "192.168.1.23"}, log, {"192.168.1.40", "192.168.1.200"});
        QCOMPARE(log.filtered("probe "), hostsOf("192.168.1", 23));
        const QStringList legends = log.filtered("legend ");
        // 254 hosts less the own one are 253 legends, and the closing "Done" makes 254.
        QCOMPARE(legends.size(), 254);
        QCOMPARE(legends.first(), QString("Scaning... (192.168.1.1)"));
        QVERIFY(!legends.contains("Scaning... (192.168.1.23)"));
        QCOMPARE(legends.last(), QString("Done"));
        QCOMPARE(log.filtered("ip "), QStringList({"192.168.1.40", "192.168.1.200"}));
        // The first progress comes after the second host; the bar ends at 100.
        const int first = log.events.indexOf("progress 1");
        QCOMPARE(log.events.at(first - 1), QString("probe 192.168.1.2 200"));
        QCOMPARE(log.filtered("progress ").first(), QString("1"));
        QCOMPARE(log.filtered("progress ").last(), QString("100"));
        QCOMPARE(log.events.last(), QString("done"));
    }

    void networksInSystemOrderEachOnce()
    {
        ScanLog log;
        // The third address adds no network. It is also probed like any other host, since only the
        // address kept for a network, here .5, is skipped.
        runScan({"192.168.10.5", "192.168.1.7", "192.168.10.77"}, log);
        QCOMPARE(log.filtered("probe "), hostsOf("192.168.10", 5) + hostsOf("192.168.1", 7));
        // Half way after the first network.
        const int half = log.events.indexOf("progress 50");
        // indexOf gives -1 for a missing event, so this check also proves that "progress 50" was
        // reported at all.
        QVERIFY(half > log.events.indexOf("probe 192.168.10.254 200"));
        QVERIFY(half < log.events.indexOf("probe 192.168.1.1 200"));
        QCOMPARE(log.filtered("progress ").last(), QString("100"));
    }

    void noNetworkFails()
    {
        ScanLog log;
        runScan({"127.0.0.1", "127.5.5.5", "fe80::1"}, log);
        // The whole log is compared: no probe and no progress, yet "done" still comes, so a
        // receiver waiting for the end is not left hanging.
        QCOMPARE(log.events, QStringList({"legend Failed: there are no LAN or WLAN connections.", "done"}));
    }

    void probeTimeoutsFollowFastBox()
    {
        for (const bool fast : {true, false}) {
            CScaningLanForm form(4242);
            QList<int> seen;
            QMutex mutex;
            LanScanSetup setup;
            setup.addresses = [] { return QStringList{"10.1.2.3"}; };
            // Runs on the scan's thread and borrows seen and mutex; the wait for scanner() to turn
            // null ends that use before they go out of scope.
            setup.probe = [&](const QString&, int port, int timeout) {
                QMutexLocker lock(&mutex);
                seen << port << timeout;
                return false;
            };
            setup.fastTimeoutMs = 7;
            setup.slowTimeoutMs = 9;
            setup.endPauseMs = 0;
            form.setScanSetup(setup);
            child<QCheckBox>(&form, "checkBoxFastScaninng")->setChecked(fast);
            QSignalSpy done(&form, &QDialog::finished);
            form.onScan();
            QTRY_VERIFY_WITH_TIMEOUT(!form.scanner(), kEventWaitMs);
            QMutexLocker lock(&mutex);
            // Each probe appends two numbers, so the first pair is the first probe: 4242 with 7
            // when fast, 4242 with 9 otherwise. 253 probes leave 506 entries.
            QCOMPARE(seen.mid(0, 2), QList<int>({4242, fast ? 7 : 9}));
            QCOMPARE(seen.size(), 2 * 253);
        }
    }

    void listShowsEarlierScan()
    {
        CScaningLanForm form(51235);
        auto* list = child<QListWidget>(&form, "listWidget");
        auto* scan = child<QPushButton>(&form, "pushButtonScan");
        auto* select = child<QPushButton>(&form, "pushButtonSelect");
        QVERIFY(!select->isEnabled());
        form.setIPList({"10.0.0.2", "10.0.0.9", "10.0.0.4", "10.0.0.9"});
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(form.selectedIP(), QString("10.0.0.2"));
        QCOMPARE(scan->text(), QString("Rescan"));
        QVERIFY(select->isEnabled());
        // The address stands at rows 1 and 3, and the later one is selected. An address not in the
        // list then leaves the selection alone.
        form.setCurrentIP("10.0.0.9");
        QCOMPARE(list->currentRow(), 3);
        form.setCurrentIP("10.0.0.77");
        QCOMPARE(list->currentRow(), 3);
        QCOMPARE(form.selectedIP(), QString("10.0.0.9"));
        // A found address goes to the end without moving the selection.
        form.setIP("10.0.0.50");
        QCOMPARE(list->count(), 5);
        QCOMPARE(list->item(4)->text(), QString("10.0.0.50"));
        QCOMPARE(list->currentRow(), 3);
        QCOMPARE(form.ipList().last(), QString("10.0.0.50"));
        form.setIPList({});
        QCOMPARE(scan->text(), QString("Scan"));
        QVERIFY(!select->isEnabled());
        // With nothing selected the dialog must not be accepted; a QDialog's result stays Rejected
        // until it is.
        form.onSelect();
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(form.selectedIP().isEmpty());
    }

    // A scan that finds one address, is refused every way of closing, and is cancelled.
    void cancelKeepsFoundAddresses()
    {
        CScaningLanForm form(51235);
        QSemaphore release;
        LanScanSetup setup;
        setup.addresses = [] { return QStringList{"10.1.2.3"}; };
        // Host 1 is found at once and host 2 blocks on the semaphore, which pins the scan at a
        // known point while the form is examined.
        setup.probe = [&](const QString& address, int, int) {
            if (address == "10.1.2.1")
                return true;
            release.acquire();
            return false;
        };
        const int endPauseMs = 10000;
        setup.endPauseMs = endPauseMs;
        form.setScanSetup(setup);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.onScan();
        auto* legend = child<QLabel>(&form, "label");
        QTRY_COMPARE_WITH_TIMEOUT(legend->text(), QString("Scaning... (10.1.2.2)"), kEventWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(form.ipList(), QStringList({"10.1.2.1"}), kEventWaitMs);

        auto* close = child<QPushButton>(&form, "pushButton");
        QVERIFY(!close->isEnabled());
        form.onClose();
        QVERIFY(!form.close());
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(form.isVisible());

        form.onCancel();
        QVERIFY(!child<QPushButton>(&form, "pushButtonCancel")->isEnabled());
        // One token is enough because a cancelled scan starts no further probe; another one would
        // block on the empty semaphore and "Canceled" would not appear.
        release.release(1);
        QTRY_COMPARE_WITH_TIMEOUT(legend->text(), QString("Canceled"), kEventWaitMs);
        // A cancel during the closing pause does not wait for the pause.
        QElapsedTimer timer;
        timer.start();
        // Only this call is timed. Sitting out the pause would take about 10 s, far over the limit
        // of 5 s.
        form.scanner()->cancel();
        QVERIFY2(timer.elapsed() < endPauseMs / 2, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(form.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!form.scanner(), kEventWaitMs);
        QVERIFY(legend->isHidden());
        QVERIFY(close->isEnabled());
        QCOMPARE(form.ipList(), QStringList({"10.1.2.1"}));
        QVERIFY(child<QPushButton>(&form, "pushButtonSelect")->isEnabled());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(form.close());
    }

    void destructionDuringScanIsQuick()
    {
        // Held by pointer so that reset() below runs the destructor at a chosen moment and can be
        // timed.
        auto form = std::make_unique<CScaningLanForm>(51235);
        QSemaphore started;
        LanScanSetup setup;
        setup.addresses = [] { return QStringList{"10.1.2.3"}; };
        // Sleeps for its time-out like a connection to a silent host; the semaphore tells the test
        // that the thread is inside a probe.
        setup.probe = [&](const QString&, int, int timeout) {
            started.release();
            QThread::msleep(timeout);
            return false;
        };
        setup.fastTimeoutMs = 300;
        setup.endPauseMs = 20000;
        form->setScanSetup(setup);
        form->onScan();
        QVERIFY(started.tryAcquire(1, 5000));
        QElapsedTimer timer;
        timer.start();
        form.reset();
        // One probe's time-out, not the closing pause.
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    }

    void realProbeOnLoopback()
    {
        QTcpServer server;
        // Port 0 lets the system pick a free port.
        QVERIFY(server.listen(QHostAddress("127.0.0.1"), 0));
        QVERIFY(CLanScaning::connectProbe("127.0.0.1", server.serverPort(), 2000));
        // Read before close(), after which the server no longer reports a port. The probe then
        // meets a port where nothing listens.
        const quint16 port = server.serverPort();
        server.close();
        QVERIFY(!CLanScaning::connectProbe("127.0.0.1", port, 2000));
    }
};

QTEST_MAIN(TestLanScan)
#include "tst_lanscan.moc"
