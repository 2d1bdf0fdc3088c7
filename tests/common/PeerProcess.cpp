#include "PeerProcess.h"

#include "app/CGlobalSettings.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

PeerProcess::PeerProcess(const QStringList& services, const QString& password, int maxSeconds)
    : m_services(services), m_password(password), m_maxSeconds(maxSeconds)
{
    m_process.setProgram(QStringLiteral(KORV_PRINTER_PEER));
    // The peer's error output goes straight to the test's own, so standard output carries nothing
    // but protocol lines.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

PeerProcess::~PeerProcess()
{
    stop();
}

bool PeerProcess::start(const QStringList& extraArguments)
{
    m_process.setArguments(m_services
                           + QStringList{"--password", m_password, "--files", m_files.path(), "--max-seconds",
                                         QString::number(m_maxSeconds)}
                           + extraArguments);
    m_process.start();
    if (!m_process.waitForStarted(kStartTimeoutMs))
        return false;
    // A timeout and a line that is not a JSON object both give an empty object. The process may
    // still be running then, until stop() or the destructor ends it.
    m_first = QJsonDocument::fromJson(readLine(kStartTimeoutMs)).object();
    return !m_first.isEmpty();
}

void PeerProcess::startShared(std::unique_ptr<PeerProcess>& peer, const QStringList& services, const QString& password)
{
    peer = std::make_unique<PeerProcess>(services, password);
    // On failure this returns from startShared() only; the caller goes on, with peer set but not
    // usable.
    QVERIFY2(peer->start(), "the printer peer did not start");
}

bool PeerProcess::resetState()
{
    return control({{"cmd", "reset"}}).value("ok") == QJsonValue(true);
}

quint16 PeerProcess::port(const QString& service) const
{
    return quint16(m_first.value(service).toInt());
}

QByteArray PeerProcess::readLine(int timeoutMs)
{
    // One deadline covers the whole loop, so output arriving in pieces does not restart the time.
    const QDeadlineTimer deadline(timeoutMs);
    while (!m_process.canReadLine()) {
        if (deadline.hasExpired() || !m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            return m_process.canReadLine() ? m_process.readLine().trimmed() : QByteArray();
    }
    return m_process.readLine().trimmed();
}

QJsonObject PeerProcess::control(const QJsonObject& request, int timeoutMs)
{
    if (m_process.state() != QProcess::Running)
        return {};
    // Compact JSON contains no line break, so the added one marks the end of the request.
    m_process.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    // Without a running event loop, QProcess sends buffered data only during such a wait.
    m_process.waitForBytesWritten(timeoutMs);
    return QJsonDocument::fromJson(readLine(timeoutMs)).object();
}

bool PeerProcess::fault(const QString& service, const QString& kind, const QJsonObject& params, int count)
{
    return control({{"cmd", "fault"}, {"service", service}, {"kind", kind}, {"params", params}, {"count", count}})
        .value("ok")
        .toBool();
}

int PeerProcess::releaseHeld()
{
    return control({{"cmd", "release"}, {"service", "rpc"}}).value("released").toInt();
}

bool PeerProcess::set(const QJsonObject& fields)
{
    return control({{"cmd", "set"}, {"fields", fields}}).value("ok").toBool();
}

QJsonArray PeerProcess::transcript(const QString& service)
{
    return control({{"cmd", "transcript"}, {"service", service}}).value("entries").toArray();
}

void PeerProcess::applySettings() const
{
    CGlobalSettings::IP = CGlobalSettings::IPR = QStringLiteral("127.0.0.1");
    CGlobalSettings::usePredefinedPorts = false;
    CGlobalSettings::useSshConnection = false;
    // Needs a started peer: port() gives 0 before that, and for a service the opening line does
    // not name.
    CGlobalSettings::setRemoteControlPort(false, port("rpc"));
    CGlobalSettings::setSendFilePort(false, port("xfer"));
    CGlobalSettings::setMjpegStreamerPort(false, port("cam"));
    CGlobalSettings::Password = m_password;
}

void PeerProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    // Waiting makes sure the process is gone before its files folder is removed.
    m_process.waitForFinished(kStartTimeoutMs);
}
