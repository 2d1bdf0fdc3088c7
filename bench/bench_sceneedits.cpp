// Undo and redo of scene edits in a shown workspace under Xvfb (run by
// scripts/bench.sh): clearing a plate of four 1,000,000-facet objects, a move
// on a plate of ten 500,000-facet objects, a merge of two 1,000,000-facet
// objects and a split into four parts. Each is timed against the least work
// of its kind measured in the same run, with the memory it takes.
#include "app/memoryPolicy.h"
#include "gl/CVertexBuffer.h"
#include "processMemory.h"
#include "requireGL.h"
#include "sceneEditFixture.h"
#include "wavySurface.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Runs the work once on the calling thread and returns wall-clock milliseconds with their
// fraction, since the timer is read in nanoseconds.
double msOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The list must not be empty: min_element would return end(), which is then dereferenced.
double least(std::vector<double> times)
{
    return *std::min_element(times.begin(), times.end());
}

// Sorts its own copy, so the caller's list keeps its order. An even count gives the upper of the
// two middle values: ten rounds take index 5, the sixth smallest; three rounds take index 1. An
// empty list makes at() throw.
double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// Counts the elements in use, not reserved capacity, and leaves out whatever else a mesh holds.
// The memory figures of the scenarios are set against this size.
qint64 meshBytes(const CPrintableObject* obj)
{
    qint64 bytes = 0;
    for (int i = 0; i < obj->getMeshCount(); ++i) {
        const mesh* m = obj->getMesh(i);
        bytes += qint64(m->getVertices().size() + m->getTransformedVertices().size() + m->getNormals().size())
                 * qint64(sizeof(glm::vec3));
    }
    return bytes;
}

// count connected patches side by side in one mesh: grids of side x side
// squares, two facets each, over a wavy height.
CPrintableObject* makePatches(int count, int side)
{
    auto* obj = new CPrintableObject(QStringLiteral("patches"));
    mesh* m = obj->getLastMesh();
    // Two facets per square, the same number the loops below add: 4 patches of side 354 make 4 *
    // 354 * 354 * 2 = 1,002,528.
    m->allocate(count * side * side * 2);
    auto corner = [](int p, int i, int j) {
        // The point depends on p, i and j alone, so neighbouring squares get bit-identical shared
        // corners and a patch stays connected. A patch of side 354 is 35.4 wide and the next
        // starts 120 further on, so patches never touch. Heights run from 0 to 0.09; i = 1, j = 0
        // gives 0.07.
        return glm::vec3(120.0f * float(p) + 0.1f * float(i), 0.1f * float(j), float((i * 7 + j * 13) % 10) * 0.01f);
    };
    for (int p = 0; p < count; ++p)
        for (int i = 0; i < side; ++i)
            for (int j = 0; j < side; ++j) {
                // Both facets share the diagonal from (i, j) to (i + 1, j + 1) and wind the same
                // way, so their normals agree on the upward side.
                m->addTriangle(corner(p, i, j), corner(p, i + 1, j), corner(p, i + 1, j + 1));
                m->addTriangle(corner(p, i, j), corner(p, i + 1, j + 1), corner(p, i, j + 1));
            }
    obj->prepareAfterLoad();
    return obj;
}

void clearPlate()
{
    SceneEditFixture f;
    const float spots[4][2] = {{-60, -60}, {60, -60}, {-60, 60}, {60, 60}};
    QVector<CPrintableObject*> objects;
    qint64 bytes = 0;
    for (const auto& spot : spots) {
        CPrintableObject* obj = f.add(makeWavyObject(1000000));
        obj->setPosition(spot[0], spot[1], true);
        objects << obj;
        bytes += meshBytes(obj);
    }
    // The least a restore needs: the same objects added, placed and their buffers refreshed.
    std::vector<double> restore;
    // The removal is left out of the timing. Each round ends with the objects back on the plate,
    // which the clear below needs.
    for (int round = 0; round < 3; ++round) {
        for (CPrintableObject* obj : objects)
            f.plate.removeObject(obj, true);
        restore.push_back(msOf([&] {
            for (int i = 0; i < objects.size(); ++i) {
                f.plate.addObject(objects.at(i), true);
                objects.at(i)->setPosition(spots[i][0], spots[i][1], true);
            }
            f.view->updateObjectBuffers();
        }));
    }
    f.view->setCurrentObject(nullptr);
    f.view->clearPlatform();
    // The baselines come after the clear, so the growth covers only the undo and redo rounds, not
    // the clear itself.
    const qint64 rss = statusKiB("VmRSS");
    const qint64 heap = heapBytes();
    qint64 heapPeak = heap;
    resetPeak();
    std::vector<double> undos, redos;
    for (int round = 0; round < 10; ++round) {
        undos.push_back(msOf([&] { f.stack.undo(); }));
        // The heap is sampled between steps, so a peak inside an undo or redo shows only in VmHWM.
        heapPeak = std::max(heapPeak, heapBytes());
        redos.push_back(msOf([&] { f.stack.redo(); }));
        heapPeak = std::max(heapPeak, heapBytes());
    }
    // The status values are in KiB and become bytes here, to be comparable with the mesh bytes.
    const double growth = double(statusKiB("VmHWM") - rss) * 1024.0;
    std::printf("clear of 4 x 1,000,000 facets (meshes %.1f MB), undone and redone 10 times:\n", bytes / 1e6);
    std::printf("  peak RSS growth %.1f MB = %.2f %% of the meshes (target <= 5 %%); heap growth %.1f MB\n",
                growth / 1e6, 100.0 * growth / double(bytes), double(heapPeak - heap) / 1e6);
    // The medians are divided by the fastest restore, not its median, which makes the ratio the
    // stricter one: 30 ms against 25 ms gives 1.2.
    std::printf("  undo %.2f ms, redo %.2f ms (medians); least restore %.2f ms; ratios %.3f and %.3f (target <= 1.5)\n",
                median(undos), median(redos), least(restore), median(undos) / least(restore),
                median(redos) / least(restore));
    // The last round ended with a redo, so the stack holds the clear as done. Reading the heap on
    // both sides of clear() gives what that step alone kept alive.
    const qint64 held = heapBytes();
    f.stack.clear();
    std::printf("  the done step holds %.1f MB (heap freed when the stack drops it)\n",
                double(held - heapBytes()) / 1e6);
}

void moveOnPlate()
{
    SceneEditFixture f;
    QVector<CPrintableObject*> objects;
    for (int i = 0; i < 10; ++i) {
        CPrintableObject* obj = f.add(makeWavyObject(500000));
        // The row runs from x = -550 to 530. Object 4 stands at -550 + 480 = -70, the x that both
        // reports of the move below must carry.
        obj->setPosition(-550.0f + 120.0f * float(i), 0, true);
        objects << obj;
    }
    f.paintFrame(); // every mesh gets its GPU buffer
    CPrintableObject* moved = objects.at(4);
    std::vector<double> updates;
    for (int i = 0; i < 5; ++i)
        updates.push_back(msOf([&] { moved->update(); }));
    // A drop that pushes nothing aside: the press's and the release's reports.
    f.view->setCurrentObject(moved);
    f.workspace->changeModel(Move, -70, 0, 0, 'a', nullptr);
    // The object is moved between the two reports, so the first carries the old place (y = 0) and
    // the second the new one (y = 30).
    moved->setPosition(-70, 30, true);
    f.workspace->changeModel(Move, -70, 30, 0, 'a', nullptr);
    // Read after the first frame and the move, so their uploads are not counted against undo and
    // redo.
    const qint64 uploaded = CVertexBuffer::uploadedBytes();
    std::vector<double> undos, redos;
    for (int round = 0; round < 10; ++round) {
        undos.push_back(msOf([&] { f.stack.undo(); }));
        redos.push_back(msOf([&] { f.stack.redo(); }));
    }
    std::printf("move on a plate of 10 x 500,000 facets, undone and redone 10 times:\n");
    std::printf("  undo %.2f ms, redo %.2f ms (medians); update() of the object %.2f ms; ratios %.3f and %.3f "
                "(target <= 1.5)\n",
                median(undos), median(redos), least(updates), median(undos) / least(updates),
                median(redos) / least(updates));
    std::printf("  vertex bytes uploaded: %lld (target 0)\n", CVertexBuffer::uploadedBytes() - uploaded);
}

void mergeTwo()
{
    SceneEditFixture f;
    CPrintableObject* away = f.add(makeWavyObject(1000000));
    CPrintableObject* target = f.add(makeWavyObject(1000000));
    away->setPosition(-60, 0, true);
    target->setPosition(60, 0, true);
    // Taken before the merge, while the object still has its own meshes.
    const qint64 awayBytes = meshBytes(away);
    std::vector<double> updates;
    for (int i = 0; i < 3; ++i)
        updates.push_back(msOf([&] {
            away->update();
            target->update();
        }));
    f.merge(away, target);
    std::vector<double> undos, redos;
    double growth = 0;
    for (int round = 0; round < 3; ++round) {
        // The baseline is renewed each round and the peak is read before the redo, so the growth
        // belongs to the undo alone.
        const qint64 rss = statusKiB("VmRSS");
        resetPeak();
        undos.push_back(msOf([&] { f.stack.undo(); }));
        growth = std::max(growth, double(statusKiB("VmHWM") - rss) * 1024.0);
        redos.push_back(msOf([&] { f.stack.redo(); }));
    }
    std::printf("merge of two 1,000,000-facet objects, undone and redone 3 times:\n");
    std::printf(
        "  undo %.1f ms, redo %.1f ms (medians); update() of both %.1f ms; ratios %.2f and %.2f (target <= 3)\n",
        median(undos), median(redos), least(updates), median(undos) / least(updates), median(redos) / least(updates));
    std::printf("  peak RSS growth of an undo %.1f MB; merged-away meshes %.1f MB (target: no more)\n", growth / 1e6,
                awayBytes / 1e6);
}

void splitFour()
{
    SceneEditFixture f;
    CPrintableObject* obj = f.add(makePatches(4, 354)); // about 1,000,000 facets
    obj->setPosition(0, 0, true);
    const qint64 bytes = meshBytes(obj);
    // splitModel() takes no object, so the one to split is made current first.
    f.view->setCurrentObject(obj);
    f.view->splitModel();
    std::vector<double> undos, redos;
    qint64 undoGrowth = 0, redoGrowth = 0;
    for (int round = 0; round < 3; ++round) {
        // The heap is read anew before each step to keep undo and redo apart. The maxima start at
        // 0, so a step that shrinks the heap reports no growth.
        qint64 heap = heapBytes();
        undos.push_back(msOf([&] { f.stack.undo(); }));
        undoGrowth = std::max(undoGrowth, heapBytes() - heap);
        heap = heapBytes();
        redos.push_back(msOf([&] { f.stack.redo(); }));
        redoGrowth = std::max(redoGrowth, heapBytes() - heap);
    }
    // After the last redo the plate holds the split result, so the object count is the number of
    // parts.
    std::printf("split of a 1,000,000-facet object (%.1f MB) into %d parts, undone and redone 3 times:\n", bytes / 1e6,
                f.plate.getObjectCount());
    // The four patches are equal in size, so three of them are 0.75 of the mesh bytes.
    std::printf("  undo %.1f ms, heap growth %.1f MB (copies nothing); redo %.1f ms, heap growth %.1f MB "
                "(three parts' ranges: %.1f MB)\n",
                median(undos), undoGrowth / 1e6, median(redos), redoGrowth / 1e6, 0.75 * bytes / 1e6);
}

} // namespace

int main(int argc, char** argv)
{
    keepFreedMemory(); // as the program starts
    QApplication app(argc, argv);
    if (!requireGL(argv[0]))
        return 1;
    // Each scenario builds its own fixture and drops it on return, so none inherits another's
    // plate or undo stack. Flushing after each keeps its results in a piped log even if a later
    // one crashes.
    for (void (*run)() : {clearPlate, moveOnPlate, mergeTwo, splitFour}) {
        run();
        std::fflush(stdout);
    }
    // The targets are only printed: a missed one does not change the exit code.
    return 0;
}
