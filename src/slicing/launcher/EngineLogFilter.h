#pragma once

#include <QByteArray>
#include <QList>

// Rewrites the engine's standard-error lines into the report the driver
// reads: the settings dump is left out, print time and filament lines lose
// their units, stage summaries are not taken for progress, the layer count
// comes at the end as the layers the G-code holds, and only the last
// "Total time elapsed" line is kept, as the very last line.
class EngineLogFilter
{
public:
    static constexpr int kMaxLineBytes = 64 * 1024;

    // One line without its newline; returns the lines to pass on.
    QList<QByteArray> line(const QByteArray& text);
    // Output as read from the engine; returns the lines to pass on of every line it completes.
    // A line longer than kMaxLineBytes is passed on cut to that length; the
    // first such cut is said in one launcher line after it.
    QList<QByteArray> feed(const char* data, int size);
    // The end of the engine's output: its last line if no newline ended it,
    // then, when the engine reported a layer count, one "Layer count:" line
    // with layersWritten, or, when that is negative (no G-code to count), the
    // sum of the reported counts.
    QList<QByteArray> finish(int layersWritten);

private:
    void noteCut(QList<QByteArray>* out);

    int m_reportedLayers = 0;
    QByteArray m_pending;   // the start of a line
    bool m_cutting = false; // the rest of a cut line is dropped
    bool m_cutNoted = false;
    bool m_layerCountSeen = false;
    bool m_inDump = false;
    QByteArray m_totalTime;
};

// The ";LAYER:" lines of a G-code file (raft layers and one-at-a-time
// groups included); -1 when the file cannot be read.
int countWrittenLayers(const QString& gcodePath);
