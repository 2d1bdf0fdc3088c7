#include "CAbstractCommandSender.h"

CAbstractCommandSender::CAbstractCommandSender(QObject* parent) : QObject(parent) {}

void CAbstractCommandSender::sendCommand(QString, QVariant) {}

void CAbstractCommandSender::openConnection() {}

bool CAbstractCommandSender::requestBlocks() const
{
    return m_responsePending && !m_sentAt.hasExpired(m_responseTimeMs);
}

void CAbstractCommandSender::setInFlight(const QString& id, const QString& method)
{
    m_responsePending = true;
    m_requestId = id;
    m_requestMethod = method;
    m_sentAt.start();
}

void CAbstractCommandSender::clearInFlight()
{
    m_responsePending = false;
    m_requestId.clear();
    m_requestMethod.clear();
}

void CAbstractCommandSender::failLink(LinkLoss why)
{
    m_linkLoss = why;
    emit LinkFailed();
}
