#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QVariantMap>

class CameraService;
class RpcService;
class SerialService;
class SinkService;
class XferService;
struct PeerContext;
class Sandbox;
class Transcript;

// The services a peer runs; a service not started is null.
struct PeerServices
{
    RpcService* rpc = nullptr;
    XferService* xfer = nullptr;
    SinkService* sink = nullptr;
    CameraService* cam = nullptr;
    SerialService* serial = nullptr;
};

// Control lines from the test on standard input, one JSON object each,
// answered by one JSON line on standard output. The end of standard input
// ends the peer.
class PeerControl : public QObject
{
    Q_OBJECT
public:
    PeerControl(PeerContext& context, Sandbox& sandbox, const PeerServices& services, QObject* parent = nullptr);

    QVariantMap handle(const QVariantMap& request);
    static void writeLine(const QByteArray& line);

signals:
    void inputClosed();

private:
    static constexpr int kMaxLine = 1 << 20;

    void onReadable();
    Transcript* transcriptOf(const QString& service) const;
    QVariantMap armFault(const QVariantMap& request);
    void reset();

    PeerContext& m_context;
    Sandbox& m_sandbox;
    PeerServices m_services;
    QSocketNotifier m_notifier;
    QByteArray m_buffer;
};
