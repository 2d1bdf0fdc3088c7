#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QVariantList>

// Every frame or line one service received and sent, with the connection,
// the direction and the milliseconds since the peer started.
class Transcript
{
public:
    // Bench mode keeps only each entry's first headerBytes and its size, as
    // entries do whose body is not kept.
    static bool benchMode;
    static qint64 elapsedMs();

    void record(int connection, bool sent, const QByteArray& bytes, int headerBytes = 16, bool keepBody = true);
    void note(int connection, const QString& event);
    QVariantList entries() const { return m_entries; }
    void clear() { m_entries.clear(); }

private:
    static constexpr int kMaxEntries = 200000;
    QVariantList m_entries;
};
