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
// answered by one JSON line on standard output ({"ok": true, ...} or
// {"ok": false, "error": ...}). The end of standard input ends the peer.
//
//   {"cmd": "set", "fields": {"state": 6, "t1": 200, "total_size": "18446744073709551615"}}
//   {"cmd": "fault", "service": "rpc", "kind": "delay", "params": {"ms": 300}, "count": 1}  (count -1: always)
//   {"cmd": "transcript", "service": "rpc"}      -> "entries": conn, dir, ms, size, hex (or head)
//   {"cmd": "files"}                             -> "root", "files": path, size, sha256
//   {"cmd": "stats", "service": "rpc"|"sink"|"cam"} -> replies and median_us, bytes and connections, or frames and
//   targets
//   {"cmd": "camera", "mode": "stream"|"page"|"not_found", "interval_ms": 100, "width": 640, "height": 480,
//    "picture": "http://127.0.0.1:8081/?action=stream"}  (the page's picture; default its own stream)
//   {"cmd": "bench", "on": true}                 (no hashing; transcripts keep headers and sizes)
//   {"cmd": "release", "service": "rpc"}        -> "released": the replies held back, now sent
//   {"cmd": "reset"}
//
// Fault kinds, by service ("method" in the params limits a reply fault to one method):
//   rpc:    delay{ms} hold (until "release") refuse{bare, ms} (the method undone; the refusal sent after ms) no_reply
//   reply_twice foreign_id error{code, message} (the method undone) garbage empty_frame trickle
//           two_frames{hex} short_frame request{name} raw{hex, stream} keep_open no_read
//           heating{seconds} stop_listening{seconds} close_after{requests}
//   xfer:   refuse offset{offset} step skip no_tab zero_total non_numeric_total long_payload
//           negative_offset raw{hex}; at byte {at}: pause{ms} cancel done_early close reset stop_reading
//   cam:    small_snapshot snapshot_not_found close delay_headers{ms}; stream: end{after} stall{after}
//   serial: handshake_silent handshake_lower handshake_late{ms} handshake_pieces handshake_no_newline
//           three_fields wrong_method{name} error_reply{text} garbage late{ms} late_long{ms, bytes, piece, every}
//           pieces no_newline
//           stray_cr second_line value{key, hex} chatter{lines, ms} pace{baud};
//           at body line {line}: respond{times} cancel silence; refuse_start;
//           unplug (at once: the terminal hangs up for good)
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
