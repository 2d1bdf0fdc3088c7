#include "view/LayerLineStore.h"
#include "view/PageReserve.h"
#include "view/StoreWarmer.h"

#include "view/gcode/GCodeLayer.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr size_t MB = size_t(1) << 20;

// Pages of [data, data + bytes) the process holds.
size_t residentBytes(const char* data, size_t bytes)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> in((bytes + page - 1) / page);
    if (mincore(const_cast<char*>(data), bytes, in.data()) != 0)
        return 0;
    size_t resident = 0;
    for (unsigned char flags : in)
        resident += (flags & 1) ? page : 0;
    return resident;
}

GCodeLayer wall(int number, int points)
{
    GCodeLayer layer;
    layer.number = number;
    GCodePath path;
    path.pathType = 1;
    path.moveKind = 1;
    for (int i = 0; i < points; ++i)
        path.points.append(QVector3D(float(i), float(number), 0.2f));
    layer.paths.append(path);
    return layer;
}

} // namespace

class TestPageReserve : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { PageReserve::instance().drop(); }

    // The pages filled ahead are those the next array gets; those it does
    // not need go back.
    void warmedPagesGoToTheNextArray()
    {
        PageReserve& reserve = PageReserve::instance();
        const std::atomic<bool> stop{false};
        reserve.keep();
        reserve.warm(16 * MB, stop);
        const PageReserve::Block block = reserve.take(6 * MB);
        QVERIFY(block.data);
        QCOMPARE(reinterpret_cast<size_t>(block.data) % (2 * MB), size_t(0));
        QCOMPARE(residentBytes(block.data, 6 * MB), 6 * MB);
        QCOMPARE(residentBytes(block.data + 6 * MB, 10 * MB), size_t(0));
        reserve.give(block);
    }

    // While keeping, a released store's memory serves the next store, whose
    // vertices are its own; once taken, nothing more is kept.
    void keptStoreServesTheNext()
    {
        LayerLineStore::Palette colours{};
        auto first = std::make_unique<LayerLineStore>();
        QVERIFY(first->reserve(200000, 1, colours));
        QCOMPARE(first->append(wall(1, 200001)), 400000);
        const LineVertex* memory = first->data();
        // A filling that started first gives way to the store's written pages.
        const std::atomic<bool> stop{false};
        PageReserve::instance().keep();
        PageReserve::instance().warm(2 * MB, stop);
        first.reset();

        LayerLineStore second;
        QVERIFY(second.reserve(1000, 1, colours));
        QCOMPARE(second.data(), memory);
        QCOMPARE(second.append(wall(7, 1001)), 2000);
        for (int i : {0, 1, 1998, 1999})
            QCOMPARE(second.data()[i].y, 7.0f);

        // Not keeping: a store that goes frees its memory.
        LayerLineStore third;
        QVERIFY(third.reserve(1000, 1, colours));
        QVERIFY(third.data() != memory);
    }

    // A kept store grows, its pages kept, when the next one needs more.
    void keptStoreGrows()
    {
        LayerLineStore::Palette colours{};
        auto first = std::make_unique<LayerLineStore>();
        QVERIFY(first->reserve(100000, 1, colours));
        QCOMPARE(first->append(wall(3, 100001)), 200000);
        const std::atomic<bool> stop{false};
        PageReserve::instance().keep();
        first.reset();
        PageReserve::instance().warm(12 * MB, stop);

        LayerLineStore second;
        QVERIFY(second.reserve(12 * MB / 32, 1, colours));
        const char* data = reinterpret_cast<const char*>(second.data());
        QCOMPARE(residentBytes(data, 12 * MB), 12 * MB);
        // The first store's vertices are where they were.
        QCOMPARE(second.data()[199999].y, 3.0f);
    }

    void emptyAndTooLargeStores()
    {
        LayerLineStore::Palette colours{};
        LayerLineStore store;
        QVERIFY(store.reserve(0, 0, colours));
        QCOMPARE(store.capacity(), 0);
        QVERIFY(!store.reserve(-1, 0, colours));
        QVERIFY(!store.reserve(1LL << 31, 1, colours));
        QCOMPARE(store.capacity(), 0);
    }

    // The warmer follows the file and stops at once, as often as asked;
    // stopped without keeping, it leaves nothing kept.
    void warmerFollowsTheFileAndStops()
    {
        QTemporaryDir dir;
        const QString gcode = dir.path() + "/temp.gcode";
        QFile file(gcode);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(4 * MB)));
        StoreWarmer warmer(gcode, 1);
        warmer.start();
        warmer.stop(true);
        warmer.start();
        warmer.stop(false);
        // Nothing kept: a store gets fresh memory.
        const PageReserve::Block block = PageReserve::instance().take(4 * MB);
        QCOMPARE(residentBytes(block.data, 4 * MB), size_t(0));
        PageReserve::instance().give(block);
    }
};

QTEST_GUILESS_MAIN(TestPageReserve)
#include "tst_pagereserve.moc"
