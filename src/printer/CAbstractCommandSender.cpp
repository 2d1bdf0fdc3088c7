/*
 * Keeps the books for one request at a time. setInFlight() starts its response time and
 * clearInFlight() ends it; a request still unanswered when that time passes, or when another
 * replaces it, may count towards a lost link. At the limit failLink() records the reason and
 * signals it. Sending is left to subclasses, as sendCommand() and openConnection() do nothing
 * here.
 */
#include "printer/CAbstractCommandSender.h"

#include <utility>

CAbstractCommandSender::CAbstractCommandSender(QObject* parent) : QObject(parent)
{
    connect(&m_replyDeadline, &LoopDeadline::expired, this, &CAbstractCommandSender::replyOverdue);
}

bool CAbstractCommandSender::isStatusQuery(const QString& method)
{
    return method.contains(QLatin1String("state")) || method.contains(QLatin1String("get_temperature"));
}

bool CAbstractCommandSender::isUserRequest(const QString& method)
{
    return method != QLatin1String("echo") && !isStatusQuery(method);
}

void CAbstractCommandSender::sendCommand(QString, QVariant)
{}

void CAbstractCommandSender::openConnection()
{}

bool CAbstractCommandSender::requestBlocks() const
{
    return m_responsePending && !m_sentAt.hasExpired(m_responseTimeMs);
}

void CAbstractCommandSender::setInFlight(const QString& id, const QString& method)
{
    // One replaced before its reply went unanswered; told once this request is out.
    if (m_responsePending && countUnanswered())
        QMetaObject::invokeMethod(
            this, [this] { failLink(LinkLoss::NoAnswer); }, Qt::QueuedConnection);
    // Reset only after the check above, which still needs the flag and method of the request being
    // replaced.
    m_unansweredCounted = false;
    m_responsePending = true;
    m_requestId = id;
    m_requestMethod = method;
    m_sentAt.start();
    m_replyDeadline.start(m_responseTimeMs);
}

void CAbstractCommandSender::clearInFlight()
{
    m_responsePending = false;
    m_requestId.clear();
    m_requestMethod.clear();
    m_replyDeadline.stop();
}

void CAbstractCommandSender::failLink(LinkLoss why)
{
    // Stored before the signal, so a slot that calls linkLoss() reads this reason.
    m_linkLoss = why;
    emit LinkFailed();
}

bool CAbstractCommandSender::replyMissed(const QString& method)
{
    if (isUserRequest(method) || linkBusy())
        return false;
    return ++m_missedReplies >= kMissedRepliesForLoss;
}

// A reply that comes later is still taken while no other request replaced it.
void CAbstractCommandSender::replyOverdue()
{
    if (m_responsePending && countUnanswered())
        failLink(LinkLoss::NoAnswer);
}

bool CAbstractCommandSender::countUnanswered()
{
    // The deadline and a replacement can both report the same request; the first call sets the
    // flag and the second stops here.
    if (std::exchange(m_unansweredCounted, true))
        return false;
    return replyMissed(m_requestMethod);
}
