/*
 * Runs the test's commands: newline-ended JSON comes in on standard input and one JSON line goes
 * out for each line that is not blank. onReadable gathers bytes and cuts lines, handle picks the
 * command and calls the printer model, the fault table, the sandbox or a service, and the map it
 * returns becomes the reply. A service that was not started is null, so its pointer is tested,
 * directly or through transcriptOf, before use.
 */
#include "PeerControl.h"

#include "CameraService.h"
#include "JsonText.h"
#include "PeerContext.h"
#include "RpcService.h"
#include "SerialService.h"
#include "SinkService.h"
#include "XferService.h"

#include <QSize>

#include <unistd.h>

#include <cstdio>

namespace {

QVariantMap failure(const QString& error)
{
    return {{"ok", false}, {"error", error}};
}

} // namespace

PeerControl::PeerControl(PeerContext& context, Sandbox& sandbox, const PeerServices& services, QObject* parent)
    : QObject(parent),
      m_context(context),
      m_sandbox(sandbox),
      m_services(services),
      m_notifier(STDIN_FILENO, QSocketNotifier::Read)
{
    connect(&m_notifier, &QSocketNotifier::activated, this, &PeerControl::onReadable);
}

void PeerControl::writeLine(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    // Output to a pipe is held in a buffer, so without the flush the test could wait for a reply
    // that never leaves.
    std::fflush(stdout);
}

void PeerControl::onReadable()
{
    char chunk[65536];
    // One read per activation, since a second could block with nothing left to read; if bytes
    // remain, the notifier fires again.
    const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (n <= 0) {
        // At end of input the descriptor stays readable, so an enabled notifier would fire without
        // end.
        m_notifier.setEnabled(false);
        emit inputClosed();
        return;
    }
    m_buffer.append(chunk, int(n));
    int newline;
    // A read may bring several lines or part of one; an unfinished tail stays in m_buffer for the
    // next activation.
    while ((newline = m_buffer.indexOf('\n')) >= 0) {
        const QByteArray line = m_buffer.left(newline).trimmed();
        m_buffer.remove(0, newline + 1);
        if (line.isEmpty())
            continue;
        bool ok = false;
        // Valid JSON that is no object, such as [1], turns into an empty map and is answered as an
        // unknown command.
        const QVariant request = JsonText::read(line, &ok);
        writeLine(JsonText::write(ok ? handle(request.toMap()) : failure("not JSON")));
    }
    // Complete lines are already gone here, so the limit applies to the unfinished tail alone.
    if (m_buffer.size() > kMaxLine) {
        m_buffer.clear();
        writeLine(JsonText::write(failure("line too long")));
    }
}

// Null stands both for an unknown name and for a service that is not running; "sink" has no
// transcript here and gives null too.
Transcript* PeerControl::transcriptOf(const QString& service) const
{
    if (service == "rpc" && m_services.rpc)
        return &m_services.rpc->transcript();
    if (service == "xfer" && m_services.xfer)
        return &m_services.xfer->transcript();
    if (service == "cam" && m_services.cam)
        return &m_services.cam->transcript();
    if (service == "serial" && m_services.serial)
        return &m_services.serial->transcript();
    return nullptr;
}

QVariantMap PeerControl::handle(const QVariantMap& request)
{
    const QString cmd = request.value("cmd").toString();
    const QString service = request.value("service").toString();
    if (cmd == "set") {
        QString error;
        return m_context.model.set(request.value("fields").toMap(), &error) ? QVariantMap{{"ok", true}}
                                                                            : failure(error);
    }
    if (cmd == "fault")
        return armFault(request);
    if (cmd == "transcript") {
        const Transcript* transcript = transcriptOf(service);
        if (!transcript)
            return failure("no service " + service);
        return {{"ok", true}, {"entries", transcript->entries()}};
    }
    if (cmd == "files")
        return {{"ok", true}, {"root", m_sandbox.root()}, {"files", m_sandbox.files()}};
    if (cmd == "stats") {
        QVariantMap stats;
        if (service == "rpc" && m_services.rpc)
            stats = m_services.rpc->stats();
        else if (service == "sink" && m_services.sink)
            stats = m_services.sink->stats();
        else if (service == "cam" && m_services.cam)
            stats = m_services.cam->stats();
        else
            return failure("no statistics for " + service);
        stats.insert("ok", true);
        return stats;
    }
    if (cmd == "camera" && m_services.cam) {
        // The mode is checked first, so a refused one returns before setStream is called.
        if (!m_services.cam->setMode(request.value("mode", "stream").toString(), request.value("picture").toString()))
            return failure("no camera mode " + request.value("mode").toString());
        m_services.cam->setStream(request.value("interval_ms", 100).toInt(),
                                  QSize(request.value("width", 640).toInt(), request.value("height", 480).toInt()));
        return {{"ok", true}};
    }
    if (cmd == "release" && service == "rpc" && m_services.rpc)
        return {{"ok", true}, {"released", m_services.rpc->releaseHeld()}};
    if (cmd == "bench") {
        // The flag is static and so is shared by the transcripts of all services.
        Transcript::benchMode = request.value("on").toBool();
        return {{"ok", true}};
    }
    if (cmd == "reset") {
        reset();
        return {{"ok", true}};
    }
    return failure("unknown command " + cmd);
}

QVariantMap PeerControl::armFault(const QVariantMap& request)
{
    Fault fault;
    fault.service = request.value("service").toString();
    fault.kind = request.value("kind").toString();
    fault.params = request.value("params").toMap();
    fault.remaining = request.value("count", 1).toInt();
    // A count that is no number converts to 0 and is refused here; a missing one means 1.
    if (fault.remaining == 0 || fault.remaining < -1)
        return failure("count must be positive or -1");
    // Passing this check also means that the rpc or serial pointer used further down is not null.
    // Sink faults are let through by name because transcriptOf does not know that service.
    if (fault.service != "sink" && !transcriptOf(fault.service))
        return failure("no service " + fault.service);
    // Faults that act at once are not kept for later.
    const QStringList immediate = {"heating", "close_after", "stop_listening", "pace", "chatter", "unplug"};
    if (!immediate.contains(fault.kind))
        m_context.faults.arm(fault);
    // These calls are made for stored kinds as well; RpcService passes over the ones it does not
    // act on at once.
    if (fault.service == "rpc")
        m_services.rpc->faultArmed(fault);
    else if (fault.service == "serial")
        m_services.serial->faultArmed(fault);
    return {{"ok", true}};
}

void PeerControl::reset()
{
    m_context.model.reset();
    m_context.faults.clear();
    m_sandbox.clearFiles();
    Transcript::benchMode = false;
    if (m_services.rpc)
        m_services.rpc->reset();
    if (m_services.xfer)
        m_services.xfer->reset();
    if (m_services.sink)
        m_services.sink->reset();
    if (m_services.cam)
        m_services.cam->reset();
    if (m_services.serial)
        m_services.serial->reset();
}
