/*
 * Drives QFtp over loopback against a server that runs for the whole test class on a temporary
 * directory. Each test gets a new client, for which init queues the connection and login; further
 * commands queue behind them and return an id. The tests wait for that id in the recorded
 * commandFinished signals, while listed entries gather in m_entries. Files on disk are shared
 * between tests, so a test that changes them has to clean up after itself.
 */
#include "PyFtpServer.h"
#include "eventWait.h"
#include "ftp/QFtp.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvftp;

namespace {

const QByteArray kCube = "G28\nG1 X10 Y10\n";

// The bytes are flushed before the time is set, since a later write would move the modification
// time again. An invalid date leaves the time as it is.
bool writeFile(const QString& path, const QByteArray& bytes, const QDateTime& modified = QDateTime())
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    return !modified.isValid() || file.setFileTime(modified, QFileDevice::FileModificationTime);
}

} // namespace

// The client against a real FTP server serving a tree shaped like the printer's storage.
class TestFtpRealServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("KORVALINDER_LOOPBACK_ONLY", "1");
        QVERIFY(m_root.isValid());
        const QDir root(m_root.path());
        QVERIFY(root.mkpath("gcode/sub") && root.mkpath("sd/PART1") && root.mkpath("sd/PART2"));
        // Noon UTC keeps the date at 5 March in time zones less than twelve hours away.
        QVERIFY(
            writeFile(root.filePath("gcode/old.gcode"), "old", QDateTime(QDate(2019, 3, 5), QTime(12, 0), Qt::UTC)));
        QVERIFY(writeFile(root.filePath("gcode/my print.gcode"), "print"));
        QVERIFY(writeFile(root.filePath("gcode/sub/inner.gcode"), "inner"));
        QVERIFY(writeFile(root.filePath("sd/PART1/cube.gcode"), kCube));
        QVERIFY2(m_server.start(m_root.path()), qPrintable(m_server.errorText()));
    }

    // Both calls at the end only start work, so the spy and the listInfo connection are made first
    // and miss nothing.
    void init()
    {
        m_ftp = std::make_unique<QFtp>();
        m_entries.clear();
        connect(m_ftp.get(), &QFtp::listInfo, this, [this](const QUrlInfo& i) { m_entries.append(i); });
        m_finished = std::make_unique<QSignalSpy>(m_ftp.get(), &QFtp::commandFinished);
        m_ftp->connectToHost(QStringLiteral("127.0.0.1"), m_server.port());
        m_ftp->login(QStringLiteral("rpc"), QString::fromLatin1(PyFtpServer::password()));
    }

    void cleanup()
    {
        // The spy goes first because it watches the client.
        m_finished.reset();
        m_ftp.reset();
    }

    void listsTheStorageTree()
    {
        m_ftp->cd(QStringLiteral("/gcode"));
        QVERIFY(runOk(m_ftp->list()));
        QCOMPARE(m_ftp->state(), QFtp::LoggedIn);
        // The checks below index into the entries, so they rely on this order.
        QCOMPARE(names(), (QStringList{"my print.gcode", "old.gcode", "sub"}));
        QVERIFY(m_entries.at(2).isDir() && !m_entries.at(2).isFile());
        QCOMPARE(m_entries.at(1).size(), qint64(3));
        // Both date forms: a year for the old file, a time for the new one.
        QCOMPARE(m_entries.at(1).lastModified().date(), QDate(2019, 3, 5));
        // A listed time has no zone and no seconds, so up to two days of difference is accepted.
        QVERIFY(qAbs(m_entries.at(0).lastModified().secsTo(QDateTime::currentDateTime())) < 2 * 86400);

        // Entries are appended across listings and have to be cleared between them. The empty
        // folder adds none, so the listing of /sd needs no second clearing.
        m_entries.clear();
        QVERIFY(runOk(m_ftp->list(QStringLiteral("/sd/PART2"))));
        QVERIFY(m_entries.isEmpty());
        QVERIFY(runOk(m_ftp->list(QStringLiteral("/sd"))));
        QCOMPARE(names(), (QStringList{"PART1", "PART2"}));
    }

    void listsInActiveMode()
    {
        // In active mode the server opens the data connection to the client, the reverse of
        // passive mode.
        m_ftp->setTransferMode(QFtp::Active);
        QVERIFY(runOk(m_ftp->list(QStringLiteral("/sd/PART1"))));
        QCOMPARE(names(), QStringList{"cube.gcode"});
        QCOMPARE(m_entries.at(0).size(), qint64(kCube.size()));
    }

    void transfersAndChangesFiles()
    {
        QBuffer download;
        download.open(QIODevice::WriteOnly);
        QVERIFY(runOk(m_ftp->get(QStringLiteral("/sd/PART1/cube.gcode"), &download)));
        QCOMPARE(download.data(), kCube);

        QVERIFY(runOk(m_ftp->put(QByteArray("uploaded"), QStringLiteral("/gcode/up.gcode"))));
        QFile up(m_root.filePath("gcode/up.gcode"));
        QVERIFY(up.open(QIODevice::ReadOnly));
        QCOMPARE(up.readAll(), QByteArray("uploaded"));

        QVERIFY(runOk(m_ftp->remove(QStringLiteral("/gcode/up.gcode"))));
        QVERIFY(!QFile::exists(m_root.filePath("gcode/up.gcode")));

        // The blank in the name shows that a path reaches the server whole.
        QVERIFY(runOk(m_ftp->mkdir(QStringLiteral("/gcode/new folder"))));
        QVERIFY(runOk(m_ftp->rename(QStringLiteral("/gcode/new folder"), QStringLiteral("/gcode/renamed"))));
        QVERIFY(QDir(m_root.filePath("gcode/renamed")).exists());
        QVERIFY(runOk(m_ftp->rmdir(QStringLiteral("/gcode/renamed"))));
        QVERIFY(!QDir(m_root.filePath("gcode/renamed")).exists());
    }

    void failuresCarryTheServersText()
    {
        // runOk would report this expected failure as an error, so the test waits and reads the
        // result itself.
        const int cd = m_ftp->cd(QStringLiteral("/missing"));
        QVERIFY(waitFinished(cd));
        QVERIFY(failed(cd));
        QVERIFY(m_ftp->errorString().startsWith(QStringLiteral("Changing directory failed:\n")));

        QFtp other;
        QSignalSpy finished(&other, &QFtp::commandFinished);
        other.connectToHost(QStringLiteral("127.0.0.1"), m_server.port());
        const int login = other.login(QStringLiteral("rpc"), QStringLiteral("wrong"));
        // Two commands finish, the connection and then the login. The refused login leaves the
        // client connected, as the state below shows.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, kEventWaitMs);
        QCOMPARE(finished.at(1).at(0).toInt(), login);
        QVERIFY(finished.at(1).at(1).toBool());
        QVERIFY(other.errorString().startsWith(QStringLiteral("Login failed:\n")));
        QCOMPARE(other.state(), QFtp::Connected);
    }

private:
    // Searches the whole record each time, so a command that finished before the call is found as
    // well. qWaitFor runs the event loop, which the client needs to make progress.
    bool waitFinished(int id)
    {
        return QTest::qWaitFor(
            [&] {
                for (const QList<QVariant>& args : *m_finished)
                    if (args.at(0).toInt() == id)
                        return true;
                return false;
            },
            10000);
    }
    // An id with no result yet counts as failed, so call waitFinished first.
    bool failed(int id) const
    {
        for (const QList<QVariant>& args : *m_finished)
            if (args.at(0).toInt() == id)
                return args.at(1).toBool();
        return true;
    }
    // Waits for the command and reports whether it, and everything before it, succeeded.
    bool runOk(int id)
    {
        if (!waitFinished(id))
            return false;
        // The record covers the whole test, so after one failed command each later runOk in that
        // test returns false too.
        for (const QList<QVariant>& args : *m_finished)
            if (args.at(1).toBool()) {
                qWarning() << "command" << args.at(0).toInt() << "failed:" << m_ftp->errorString();
                return false;
            }
        return true;
    }
    QStringList names() const
    {
        QStringList list;
        for (const QUrlInfo& i : m_entries)
            list << i.name();
        return list;
    }

    // Members are destroyed in reverse order, so the server goes before the directory it serves.
    QTemporaryDir m_root;
    PyFtpServer m_server;
    std::unique_ptr<QFtp> m_ftp;
    std::unique_ptr<QSignalSpy> m_finished;
    QList<QUrlInfo> m_entries;
};

QTEST_GUILESS_MAIN(TestFtpRealServer)
#include "tst_ftprealserver.moc"
