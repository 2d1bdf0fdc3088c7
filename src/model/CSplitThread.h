#pragma once

#include <QSemaphore>
#include <QString>
#include <QThread>
#include <QVector>

#include <glm/vec3.hpp>

#include <atomic>

// Regroups the triangles of one mesh into its connected parts on a thread of
// its own. Two triangles are connected when they share a vertex position
// (exact comparison). Parts come in the order of their lowest triangle; each
// part is listed breadth-first from that triangle, neighbours in ascending
// index order.
class CSplitThread : public QThread
{
    Q_OBJECT
public:
    // output must be sized to the source's length, partStarts must be empty.
    CSplitThread(const QVector<glm::vec3>* source, QVector<glm::vec3>* output, QVector<int>* partStarts);
    ~CSplitThread() override;

    void stop();
    // Test seam: workers started from now on wait until stopped before they
    // do anything; the program never holds them.
    static void holdUntilStopped(bool hold);
    // True when some vertex of triangle i exactly equals some vertex of triangle j.
    bool sharesVertex(int i, int j) const;

signals:
    void progress(int value);
    void setText(const QString& text);

protected:
    void run() override;

private:
    const QVector<glm::vec3>* m_pSource;
    QVector<glm::vec3>* m_pOutput;
    QVector<int>* m_pPartStarts;
    std::atomic<bool> m_bCancel{false};
    QSemaphore m_stopped;
};
