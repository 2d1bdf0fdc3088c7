/*
 * Checks the life of the peer as a process: what its first line reports, which services start, and
 * how it ends by timeout, closed input, a refused option or a stop. Each test starts its own
 * process with just the services it needs, so no state is shared between them. Control commands
 * and the handover of ports to the product's settings are covered too.
 */
#include "PeerProcess.h"
#include "app/CGlobalSettings.h"
#include "peerClient.h"

#include <QFileInfo>
#include <QtTest>

using namespace peerClient;

class TestPeerProcess : public QObject
{
    Q_OBJECT
private slots:
    void firstLineNamesEveryService()
    {
        PeerProcess peer({"--rpc", "0", "--xfer", "0", "--sink", "0", "--cam", "0", "--serial"});
        QVERIFY(peer.start());
        for (const QString service : {"rpc", "xfer", "sink", "cam"})
            QVERIFY2(peer.port(service) > 0, qPrintable(service));
        QVERIFY(peer.ttyPath().startsWith("/dev/pts/"));
        QVERIFY(QFileInfo::exists(peer.ttyPath()));
        QTcpSocket socket;
        QVERIFY(connectTo(socket, peer.port("rpc")));
    }

    void onlyNamedServicesStart()
    {
        PeerProcess peer({"--sink", "0"});
        QVERIFY(peer.start());
        QVERIFY(peer.port("sink") > 0);
        // Port 0 stands for a service that was not started.
        QCOMPARE(peer.port("rpc"), quint16(0));
        QVERIFY(peer.ttyPath().isEmpty());
    }

    void endsAfterMaxSeconds()
    {
        // The last argument limits the peer to one second; the five seconds below leave room for a
        // slow machine.
        PeerProcess peer({"--rpc", "0"}, "secret", 1);
        QVERIFY(peer.start());
        QVERIFY(peer.process().waitForFinished(5000));
        QCOMPARE(peer.process().exitStatus(), QProcess::NormalExit);
    }

    void endsWhenInputCloses()
    {
        PeerProcess peer({"--rpc", "0", "--serial"});
        QVERIFY(peer.start());
        peer.process().closeWriteChannel();
        QVERIFY(peer.process().waitForFinished(5000));
        QCOMPARE(peer.process().exitStatus(), QProcess::NormalExit);
    }

    void otherBindAddressFailsBeforeListening()
    {
        PeerProcess peer({"--rpc", "0"});
        QVERIFY(!peer.start({"--bind", "10.0.0.7"}));
        // The result is ignored because the process may have ended before this call, which then
        // returns false. The state and exit code are what count.
        peer.process().waitForFinished(5000);
        QCOMPARE(peer.process().state(), QProcess::NotRunning);
        QCOMPARE(peer.process().exitCode(), 2);
        QVERIFY(peer.process().readAllStandardOutput().isEmpty());
    }

    void controlRefusesWhatItDoesNotKnow()
    {
        PeerProcess peer({"--rpc", "0"});
        QVERIFY(peer.start());
        QCOMPARE(peer.control({{"cmd", "fly"}}).value("ok"), QJsonValue(false));
        QVERIFY(!peer.set({{"no_such_field", 1}}));
        QVERIFY(!peer.fault("cam", "close")); // the camera is not started
        QVERIFY(!peer.fault("rpc", "delay", {}, 0));
        // The number is 2^64 - 1, sent as a string because a JSON number held as a double would be
        // rounded.
        QVERIFY(peer.set({{"state", 6}, {"total_size", "18446744073709551615"}}));
        QCOMPARE(peer.control({{"cmd", "reset"}}).value("ok"), QJsonValue(true));
    }

    void applySettingsPointsTheProductAtThePeer()
    {
        PeerProcess peer({"--rpc", "0", "--xfer", "0", "--cam", "0"}, "pw");
        QVERIFY(peer.start());
        // Set before applySettings, since the port getters checked below belong to the same global
        // settings.
        CGlobalSettings::usePredefinedPorts = true;
        peer.applySettings();
        QCOMPARE(CGlobalSettings::IP, QString("127.0.0.1"));
        QCOMPARE(CGlobalSettings::IPR, QString("127.0.0.1"));
        QCOMPARE(CGlobalSettings::getRemoteControlPort(), int(peer.port("rpc")));
        QCOMPARE(CGlobalSettings::getSendFilePort(), int(peer.port("xfer")));
        QCOMPARE(CGlobalSettings::getMjpegStreamerPort(), int(peer.port("cam")));
        QCOMPARE(CGlobalSettings::Password, QString("pw"));
    }

    void stopEndsTheProcess()
    {
        PeerProcess peer({"--rpc", "0"});
        QVERIFY(peer.start());
        peer.stop();
        QCOMPARE(peer.process().state(), QProcess::NotRunning);
    }

    void sinkCountsBytes()
    {
        PeerProcess peer({"--sink", "0"});
        QVERIFY(peer.start());
        QTcpSocket socket;
        QVERIFY(connectTo(socket, peer.port("sink")));
        socket.write(QByteArray(300000, 'x'));
        QVERIFY(socket.waitForBytesWritten(kWaitMs));
        // One wait may cover only part of the 300000 bytes, so it is repeated until the socket's
        // buffer is empty.
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kWaitMs)) {
        }
        // Polled because the sink counts in another process and may still be reading after the
        // last byte has left here.
        QTRY_COMPARE_WITH_TIMEOUT(peer.control({{"cmd", "stats"}, {"service", "sink"}}).value("bytes").toInt(), 300000,
                                  kWaitMs);
    }
};

QTEST_GUILESS_MAIN(TestPeerProcess)
#include "tst_peer_process.moc"
