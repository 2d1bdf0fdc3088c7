/*
 * Checks which hosts and serial ports LoopbackGuard lets through while KORVALINDER_LOOPBACK_ONLY
 * is "1", and that the limit lifts otherwise. The host rows and a freshly opened pseudo-terminal
 * supply the inputs, and each refusal must also log a warning. The variable belongs to the whole
 * process, so every test sets it itself and cleanup() removes it.
 */
#include "app/LoopbackGuard.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <pty.h>
#include <unistd.h>

class TestLoopbackGuard : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function and data row, even when a failed check returned early, so "1"
    // can't leak into the next one.
    void cleanup() { qunsetenv("KORVALINDER_LOOPBACK_ONLY"); }

    void hosts_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("passesWhileSet");
        QTest::newRow("loopback") << "127.0.0.1" << true;
        QTest::newRow("name") << "localhost" << false;
        QTest::newRow("ipv6") << "::1" << false;
        QTest::newRow("any") << "0.0.0.0" << false;
        QTest::newRow("other 127") << "127.0.0.2" << false;
        QTest::newRow("default printer") << "192.168.1.1" << false;
        QTest::newRow("private") << "10.0.0.7" << false;
        QTest::newRow("public") << "8.8.8.8" << false;
        QTest::newRow("host name") << "printer.example" << false;
        QTest::newRow("empty") << "" << false;
    }
    void hosts()
    {
        QFETCH(QString, host);
        QFETCH(bool, passesWhileSet);
        qputenv("KORVALINDER_LOOPBACK_ONLY", "1");
        // Must be registered before the call; an expected warning that never arrives fails the
        // test as well.
        if (!passesWhileSet)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Loopback only: connection to"));
        QCOMPARE(LoopbackGuard::allowHost(host), passesWhileSet);
        // "0" has to behave like an unset variable, so a mere presence check in the guard would
        // fail here.
        qputenv("KORVALINDER_LOOPBACK_ONLY", "0");
        QVERIFY(LoopbackGuard::allowHost(host));
        qunsetenv("KORVALINDER_LOOPBACK_ONLY");
        QVERIFY(LoopbackGuard::allowHost(host));
    }

    void serialPorts()
    {
        // The pair stays open during the checks, as the slave's device node lasts only while the
        // master is open.
        int master = -1, slave = -1;
        char name[256] = {};
        QCOMPARE(openpty(&master, &slave, name, nullptr, nullptr), 0);
        const QString tty = QString::fromLocal8Bit(name);
        QTemporaryDir dir;
        const QString link = dir.filePath("printer");
        QVERIFY(QFile::link(tty, link));

        qputenv("KORVALINDER_LOOPBACK_ONLY", "1");
        QVERIFY(LoopbackGuard::allowSerialPort(tty));
        QVERIFY(LoopbackGuard::allowSerialPort(tty.mid(5))); // "pts/N", as a port name
        QVERIFY(LoopbackGuard::allowSerialPort(link));
        // The pty multiplexer and the pts directory share the accepted prefix, so matching on
        // "/dev/pts" alone would fail.
        const QStringList refused = {"/dev/ttyUSB0", "/dev/ttyS0", "ttyS0", "/dev/pts/ptmx", "/dev/pts", "/dev/null"};
        for (const QString& port : refused) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Loopback only: serial port"));
            QVERIFY2(!LoopbackGuard::allowSerialPort(port), qPrintable(port));
        }
        qunsetenv("KORVALINDER_LOOPBACK_ONLY");
        QVERIFY(LoopbackGuard::allowSerialPort("/dev/ttyS0"));
        ::close(slave);
        ::close(master);
    }
};

QTEST_GUILESS_MAIN(TestLoopbackGuard)
#include "tst_loopbackguard.moc"
