// Work spread over the pool from a pool thread, while the pool is full.
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include "app/sideBySide.h"
#include "eventWait.h"

class tst_sidebyside : public QObject
{
    Q_OBJECT
private slots:
    void helperJoinsOnceAThreadFrees();
    void everyIndexOnce();
};

// Called on a pool thread while the pool's other thread is busy: the helper
// waits for that thread instead of being given up, and takes the second
// index while the caller still works on the first.
void tst_sidebyside::helperJoinsOnceAThreadFrees()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int cores = pool->maxThreadCount();
    pool->setMaxThreadCount(2);
    QSemaphore busy, secondTaken;
    QFuture<void> blocker = QtConcurrent::run([&] { busy.acquire(); });
    QThread* first = nullptr;
    QThread* second = nullptr;
    bool overlapped = false;
    QtConcurrent::run([&] {
        sideBySide(2, [&](int i) {
            if (i == 0) {
                first = QThread::currentThread();
                busy.release();
                overlapped = secondTaken.tryAcquire(1, kEventWaitMs);
            } else {
                second = QThread::currentThread();
                secondTaken.release();
            }
        });
    }).waitForFinished();
    blocker.waitForFinished();
    pool->setMaxThreadCount(cores);
    QVERIFY2(overlapped, "the second index waited for the first");
    QVERIFY(first != second);
}

void tst_sidebyside::everyIndexOnce()
{
    for (int count : {0, 1, 7, 1000}) {
        QVector<QAtomicInt> runs(count);
        sideBySide(count, [&](int i) { runs[i].fetchAndAddRelaxed(1); });
        for (int i = 0; i < count; ++i)
            QCOMPARE(runs[i].loadRelaxed(), 1);
    }
}

QTEST_GUILESS_MAIN(tst_sidebyside)
#include "tst_sidebyside.moc"
