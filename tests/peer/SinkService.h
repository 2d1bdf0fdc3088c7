#pragma once

#include <QObject>
#include <QTcpServer>

// Accepts connections and counts the bytes it reads: the baseline of the upload benchmark.
class SinkService : public QObject
{
    Q_OBJECT
public:
    explicit SinkService(QObject* parent = nullptr);

    bool listen(quint16 port);
    quint16 port() const { return m_port; }
    QVariantMap stats() const { return {{"bytes", m_bytes}, {"connections", m_connections}}; }
    void reset()
    {
        m_bytes = 0;
        m_connections = 0;
    }

private:
    QTcpServer m_server;
    quint16 m_port = 0;
    qint64 m_bytes = 0;
    int m_connections = 0;
};
