#pragma once

#include <QByteArray>
#include <QList>

// Rewrites the engine's standard-error lines into the report the driver
// reads: the settings dump is left out, print time and filament lines lose
// their units, stage summaries are not taken for progress, raft layers join
// the layer count, and only the last "Total time elapsed" line is kept, as
// the very last line.
class EngineLogFilter
{
public:
    explicit EngineLogFilter(int raftLayers = 0);

    // One line without its newline; returns the lines to pass on.
    QList<QByteArray> line(const QByteArray& text);
    // The end of the engine's output.
    QList<QByteArray> finish();

private:
    int m_raftLayers;
    bool m_inDump = false;
    QByteArray m_totalTime;
};
