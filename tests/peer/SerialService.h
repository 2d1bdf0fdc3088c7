#pragma once

#include "Sandbox.h"
#include "Transcript.h"

#include <QFile>
#include <QObject>
#include <QSocketNotifier>

#include <memory>

struct Fault;
struct PeerContext;

// The printer's USB side on a pseudo-terminal: the handshake, command lines
// and file upload lines. The peer keeps its own descriptor of the terminal
// open, so the client's closing and reopening never hangs up the peer.
class SerialService : public QObject
{
    Q_OBJECT
public:
    SerialService(PeerContext& context, Sandbox& sandbox, QObject* parent = nullptr);
    ~SerialService() override;

    bool open();
    QString ttyPath() const { return m_ttyPath; }
    Transcript& transcript() { return m_transcript; }
    void faultArmed(const Fault& fault);
    void reset();
    void unplug();

    static int checksum(const QByteArray& hex);

private:
    static constexpr int kMaxLine = 1 << 20;
    static constexpr int kMaxChatterLines = 100000;

    void onReadable();
    void receive(const QByteArray& line);
    void handshake();
    void command(const QByteArray& rest);
    static QByteArray commandReply(const QString& method, const QVariantMap& result,
                                   const QMap<QString, QByteArray>& rawValues = {});
    void reply(const QString& method, const QVariantMap& result);
    void fileStart(const QByteArray& name);
    void fileBody(const QByteArray& rest, bool binary);
    void fileEnd();
    void send(const QByteArray& bytes);
    void write(const QByteArray& bytes);
    void sendPieces(const QByteArray& bytes);
    void sendLongLater(const QString& method, QVariantMap result, const Fault& fault);
    void sendLater(const QByteArray& bytes, int delayMs);
    // Time the given number of bytes take at the paced baud rate; 0 when not paced.
    int pacedMs(int bytes) const;
    void chatter(int left, int intervalMs);

    PeerContext& m_context;
    Sandbox& m_sandbox;
    int m_master = -1;
    int m_slave = -1;
    QString m_ttyPath;
    std::unique_ptr<QSocketNotifier> m_notifier;
    Transcript m_transcript;
    QByteArray m_buffer;
    int m_iGeneration = 0; // counts resets; a delayed send of an earlier one is dropped
    int m_baud = 0;
    qint64 m_pacedUntilMs = 0;
    bool m_chatter = false;

    std::unique_ptr<QFile> m_file;
    int m_bodyLine = 0;
    int m_respondLine = 0;
    int m_respondLeft = 0;
};
