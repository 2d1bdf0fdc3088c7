#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QVariant>

// One link to the printer: sends one method at a time and reports every
// reply, refusal and failure by signal.
class CAbstractCommandSender : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultResponseTimeMs = 5000;

    // Why the link stopped carrying requests, as far as the sender knows.
    enum class LinkLoss { Unknown, NoAnswer, Closed, PortGone };

    explicit CAbstractCommandSender(QObject* parent = nullptr);

    virtual void sendCommand(QString method, QVariant params);
    virtual void openConnection();

    // After this time a request in flight no longer blocks the next one.
    void setResponseTime(int ms) { m_responseTimeMs = ms; }
    // A request is in flight and its response time has not passed: any
    // other request but a login would be refused now.
    bool requestBlocks() const;
    // The reason of the last LinkFailed().
    LinkLoss linkLoss() const { return m_linkLoss; }

signals:
    void ResponseCommand(QString method, QVariant params);
    void ResponseErrorCommand(QString method, QString params);
    void Disconnected();
    void Connected();
    // The link stopped carrying requests (socket closed, port gone, no answer),
    // whatever the sender does about it next.
    void LinkFailed();

protected:
    void setInFlight(const QString& id, const QString& method);
    void clearInFlight();
    // Records why, then emits LinkFailed().
    void failLink(LinkLoss why);

    bool m_responsePending = false;
    QString m_requestId;
    QString m_requestMethod;

private:
    QElapsedTimer m_sentAt;
    int m_responseTimeMs = kDefaultResponseTimeMs;
    LinkLoss m_linkLoss = LinkLoss::Unknown;
};
