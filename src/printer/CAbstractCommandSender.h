#pragma once

#include "printer/LoopDeadline.h"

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
    // Status queries or logins in a row without a reply after which the link
    // counts as lost; a single late reply is only a failed request.
    static constexpr int kMissedRepliesForLoss = 3;

    // Why the link stopped carrying requests, as far as the sender knows.
    enum class LinkLoss { Unknown, NoAnswer, Closed, PortGone };

    explicit CAbstractCommandSender(QObject* parent = nullptr);

    // The dashboard's polls: "state", "dashboard_state" and "get_temperature".
    static bool isStatusQuery(const QString& method);
    // Anything but a poll or the login: what a user asked for.
    static bool isUserRequest(const QString& method);

    virtual void sendCommand(QString method, QVariant params);
    virtual void openConnection();

    // After this time a request in flight no longer blocks the next one and
    // counts as unanswered.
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
    // A reply to the request in flight came: the link carries requests.
    void replyHeard() { m_missedReplies = 0; }
    // method went unanswered; true when the link now counts as lost. A user's
    // own command is not counted: it never ends the link by itself, nor is any
    // request while the link is busy with other work.
    bool replyMissed(const QString& method);
    // The link carries other work that the printer answers (a serial upload):
    // a request left waiting meanwhile says nothing about the printer.
    virtual bool linkBusy() const { return false; }

    bool m_responsePending = false;
    QString m_requestId;
    QString m_requestMethod;

private:
    // The response time of the request in flight passed without its reply.
    void replyOverdue();
    // Counts the request in flight as unanswered, once; true when the link now counts as lost.
    bool countUnanswered();

    QElapsedTimer m_sentAt;
    // Counts the response time as the event loop runs, for replyOverdue().
    LoopDeadline m_replyDeadline;
    int m_responseTimeMs = kDefaultResponseTimeMs;
    LinkLoss m_linkLoss = LinkLoss::Unknown;
    int m_missedReplies = 0;
    // The request in flight is counted as unanswered already.
    bool m_unansweredCounted = false;
};
