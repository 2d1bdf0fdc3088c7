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

    explicit CAbstractCommandSender(QObject* parent = nullptr);

    virtual void sendCommand(QString method, QVariant params);
    virtual void openConnection();

    // After this time a request in flight no longer blocks the next one.
    void setResponseTime(int ms) { m_responseTimeMs = ms; }
    // A request is in flight and its response time has not passed: any
    // other request but a login would be refused now.
    bool requestBlocks() const;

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

    bool m_responsePending = false;
    QString m_requestId;
    QString m_requestMethod;

private:
    QElapsedTimer m_sentAt;
    int m_responseTimeMs = kDefaultResponseTimeMs;
};
