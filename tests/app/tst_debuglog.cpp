/*
 * Checks the log file's name and line format, and that messages reach the file only between open
 * and close. Each test opens a log in a temporary folder of its own, writes through Qt's message
 * functions, closes the log and then reads the lines back. Closing comes first so that the file is
 * complete when it is read.
 */
#include "app/DebugLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// Empty parts are dropped, so the newline after the last line does not count as a line. A file
// that cannot be opened gives an empty list.
QStringList readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

class TestDebugLog : public QObject
{
    Q_OBJECT
private slots:
    void nameAndFormat()
    {
        QTemporaryDir dir;
        const QString name = DebugLog::fileNameFor(dir.path());
        // The folder's path is escaped because it may hold characters with a meaning in a pattern.
        QVERIFY(QRegularExpression(QRegularExpression::escape(dir.path())
                                   + "/korvalinder_log_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.txt$")
                    .match(name)
                    .hasMatch());
        QVERIFY(DebugLog::open(name));
        qDebug() << "first";
        qWarning("second %d", 2);
        DebugLog::close();
        const QStringList lines = readLines(name);
        QCOMPARE(lines.size(), 2);
        QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} : first$").match(lines.at(0)).hasMatch());
        QVERIFY(lines.at(1).endsWith(" : second 2"));
    }

    void secondOpenAppends()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("log.txt");
        // The second open must keep the first run's line; a truncating open would leave one line
        // instead of two.
        for (const char* text : {"run one", "run two"}) {
            QVERIFY(DebugLog::open(name));
            qDebug() << text;
            DebugLog::close();
        }
        QCOMPARE(readLines(name).size(), 2);
    }

    void messagesAfterCloseNeverReachTheFile()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("log.txt");
        QVERIFY(DebugLog::open(name));
        DebugLog::close();
        qDebug() << "after close"; // must not touch the released file
        DebugLog::close();         // closing twice is harmless
        QCOMPARE(readLines(name).size(), 0);
    }

    void unopenableFileInstallsNothing()
    {
        QVERIFY(!DebugLog::open("/nonexistent-folder/for/sure/log.txt"));
        qDebug() << "still fine";
    }

    void linesFromThreadsStayWhole()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath("log.txt");
        QVERIFY(DebugLog::open(name));
        QList<QThread*> threads;
        for (int t = 0; t < 4; ++t) {
            // t is captured by value, because the thread goes on running after the loop has
            // changed t.
            threads.append(QThread::create([t] {
                for (int i = 0; i < 200; ++i)
                    qDebug().noquote() << QString("thread %1 line %2 ").arg(t).arg(i) + QString(40, 'x');
            }));
            threads.last()->start();
        }
        for (QThread* thread : threads) {
            // Every thread must have ended before the log is closed, or its last lines would be
            // lost.
            thread->wait();
            delete thread;
        }
        DebugLog::close();
        const QStringList lines = readLines(name);
        // 4 threads with 200 lines each make 800. Lines run together would change the count, and a
        // broken one would lack its 40 closing x.
        QCOMPARE(lines.size(), 800);
        for (const QString& line : lines)
            QVERIFY2(line.endsWith(QString(40, 'x')), qPrintable(line));
    }
};

QTEST_GUILESS_MAIN(TestDebugLog)
#include "tst_debuglog.moc"
