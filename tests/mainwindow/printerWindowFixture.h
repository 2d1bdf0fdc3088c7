#pragma once

// Driving the main window's printer dialogs from the event loop, and reading
// what reached the printer peer.

#include "PeerProcess.h"
#include "printer/CSendFileForm.h"
#include "printerLinkFixtures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTimeEdit>
#include <QTimer>

#include <functional>

namespace printerWindow {

template <typename T>
T* child(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

// A click that runs after the current timer slot, so a modal dialog it opens
// does not hold the driver up.
inline void clickLater(QObject* form, const char* name)
{
    QMetaObject::invokeMethod(child<QAbstractButton>(form, name), "click", Qt::QueuedConnection);
}

// Calls step with the active modal widget (or null) every 10 ms until it returns true.
inline QTimer* driveModals(std::function<bool(QWidget*)> step)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
        if (step(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
    return timer;
}

// One upload dialog: Send, then once it is done either Print (delay when
// valid) or close without printing. Returns true when the dialog was left.
class UploadSteps
{
public:
    bool step(CSendFileForm* form, bool print, const QTime& delay = QTime())
    {
        if (!m_sent) {
            m_sent = true;
            clickLater(form, "pushButtonSend");
            return false;
        }
        if (child<QLabel>(form, "labelStatus")->text() != QLatin1String("Done."))
            return false;
        m_sent = false;
        if (!print) {
            form->close();
            return true;
        }
        if (delay.isValid()) {
            child<QCheckBox>(form, "checkBoxDelay")->click();
            child<QTimeEdit>(form, "timeEdit")->setTime(delay);
        }
        child<QAbstractButton>(form, "pushButtonPrint")->click();
        return true;
    }

private:
    bool m_sent = false;
};

// The methods of the requests that reached the peer's command service, in order.
inline QStringList rpcMethods(PeerProcess& peer)
{
    return printerLinkFixtures::methodsIn(peer.transcript("rpc"));
}

// Every byte that reached the given service, request by request.
inline QList<QByteArray> received(PeerProcess& peer, const QString& service)
{
    QList<QByteArray> list;
    for (const QJsonValue& value : peer.transcript(service))
        if (value.toObject().value("dir").toString() == "in")
            list << QByteArray::fromHex(value.toObject().value("hex").toString().toLatin1());
    return list;
}

inline int countContaining(const QList<QByteArray>& list, const QByteArray& text)
{
    return int(std::count_if(list.begin(), list.end(), [&](const QByteArray& b) { return b.contains(text); }));
}

// The number of receivers of a signal, for objects whose receivers() is protected.
struct SignalReceivers : QObject
{
    static int count(const QObject* object, const char* signal)
    {
        return (object->*(&SignalReceivers::receivers))(signal);
    }
};

} // namespace printerWindow
