/*
 * Keeps a bounded list of traffic and events, stamped from one clock that all transcripts share.
 */
#include "Transcript.h"

#include <QVariantMap>

bool Transcript::benchMode = false;

qint64 Transcript::elapsedMs()
{
    // The clock starts at the first call.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

void Transcript::record(int connection, bool sent, const QByteArray& bytes, int headerBytes, bool keepBody)
{
    // A full transcript keeps its oldest entries and drops new ones.
    if (m_entries.size() >= kMaxEntries)
        return;
    QVariantMap entry{{"conn", connection}, {"dir", sent ? "out" : "in"}, {"ms", elapsedMs()}, {"size", bytes.size()}};
    const bool whole = keepBody && !benchMode;
    // The key tells a reader whether the bytes are complete (hex) or cut short (head).
    entry.insert(whole ? "hex" : "head", QString::fromLatin1((whole ? bytes : bytes.left(headerBytes)).toHex()));
    m_entries.append(entry);
}

void Transcript::note(int connection, const QString& event)
{
    if (m_entries.size() < kMaxEntries)
        m_entries.append(QVariantMap{{"conn", connection}, {"event", event}, {"ms", elapsedMs()}});
}
