/*
 * Sorts the triangles of a mesh into connected parts in two steps on the worker thread. The
 * vertices are first grouped by position, then a flood fill walks from triangle to triangle
 * through those groups and writes each one to the output as it is reached. The output and the list
 * of part starts belong to the caller, who must leave them alone until the thread has ended. A
 * cancel is noticed between triangles, and the closing signals are sent even then.
 */
#include "model/CSplitThread.h"

#include "model/PositionGroups.h"

#include <QDebug>

#include <algorithm>
#include <vector>

CSplitThread::CSplitThread(const QVector<glm::vec3>* source, QVector<glm::vec3>* output, QVector<int>* partStarts)
    : m_pSource(source), m_pOutput(output), m_pPartStarts(partStarts)
{}

CSplitThread::~CSplitThread() = default;

namespace {

std::atomic<bool> s_holdUntilStopped{false};

} // namespace

void CSplitThread::holdUntilStopped(bool hold)
{
    s_holdUntilStopped = hold;
}

// The flag is set before the semaphore is released, so a held worker that wakes up already sees
// the cancel and does no work.
void CSplitThread::stop()
{
    m_bCancel = true;
    m_stopped.release();
}

bool CSplitThread::sharesVertex(int i, int j) const
{
    const glm::vec3* v = m_pSource->constData();
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            if (samePosition(v[3 * i + a], v[3 * j + b]))
                return true;
    return false;
}

void CSplitThread::run()
{
    if (s_holdUntilStopped)
        m_stopped.acquire();
    const int n = m_pSource->size() / 3;
    const glm::vec3* src = m_pSource->constData();
    int lastProgress = 0;
    // Only rising values are reported, so the bar never moves back.
    auto report = [&](int value) {
        if (value > lastProgress) {
            lastProgress = value;
            emit progress(value);
        }
    };
    // Each step fills half of the bar, and step 2 adds 50. With 200 triangles, 50 done give 12,
    // cut from 12.5.
    auto percent = [n](int done) { return static_cast<int>(static_cast<double>(done) / n * 50.0); };

    // Step 1: group the vertices by position.
    const bool index = n > 0 && !m_bCancel;
    PositionGroups groups(src, index ? 3 * n : 0);
    emit setText(tr("Splitting model into parts (step 1)"));
    bool indexed = false;
    if (index) {
        for (int i = 0; i < n; ++i) {
            groups.add(3 * i);
            groups.add(3 * i + 1);
            groups.add(3 * i + 2);
            report(percent(i));
            // Only a complete index may be used: a cancel before the last triangle leaves indexed
            // false, and step 2 is skipped.
            if (i == n - 1)
                indexed = true;
            else if (m_bCancel)
                break;
        }
        if (indexed)
            groups.finish();
    }

    // Step 2: breadth-first flood fill, neighbours in ascending order.
    emit setText(tr("Splitting model into parts (step 2)"));
    int w = 0;
    int parts = 0;
    if (n > 0 && indexed && !m_bCancel) {
        if (m_pOutput->size() < 3 * n)
            m_pOutput->resize(3 * n);
        glm::vec3* out = m_pOutput->data();
        std::vector<char> visited(static_cast<size_t>(n), 0);
        std::vector<char> groupDone(static_cast<size_t>(groups.groupCount()), 0);
        std::vector<int> queue;
        queue.reserve(static_cast<size_t>(n));
        std::vector<int> found;
        auto take = [&](int t) {
            visited[static_cast<size_t>(t)] = 1;
            queue.push_back(t);
            std::copy(src + 3 * t, src + 3 * t + 3, out + w);
            w += 3;
        };
        for (int pos = 0; pos < n && !m_bCancel; ++pos) {
            if (visited[static_cast<size_t>(pos)])
                continue;
            // Starts count vertices, not triangles: parts of two and one triangles give 0 and 6,
            // then the end mark 9.
            m_pPartStarts->append(w);
            take(pos);
            report(percent(pos) + 50);
            size_t head = queue.size() - 1;
            while (head < queue.size() && !m_bCancel) {
                const int t = queue[head++];
                // Once a position has been looked at, all triangles at it are
                // visited, so each position needs looking at only once.
                found.clear();
                for (int k = 0; k < 3; ++k) {
                    const int g = groups.groupOf(3 * t + k);
                    if (g < 0 || groupDone[static_cast<size_t>(g)])
                        continue;
                    groupDone[static_cast<size_t>(g)] = 1;
                    for (const int* m = groups.begin(g); m != groups.end(g); ++m)
                        if (!visited[static_cast<size_t>(*m / 3)])
                            found.push_back(*m / 3);
                }
                // A neighbour that shares an edge is found once for each of its two positions.
                // Without removing the repeats it would be written twice and overrun the output.
                std::sort(found.begin(), found.end());
                found.erase(std::unique(found.begin(), found.end()), found.end());
                for (int u : found) {
                    take(u);
                    report(percent(w / 3) + 50);
                }
            }
            ++parts;
        }
    }

    // The end mark closes the last part and is added after a cancel too, so the list has one entry
    // more than there are parts.
    m_pPartStarts->append(w);
    qDebug() << "obj count" << parts << m_pPartStarts->size();
    emit setText(tr("The split of the model into parts have been done\n%1 parts have been found.").arg(parts));
    emit progress(100);
}
