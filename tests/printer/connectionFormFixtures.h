/*
 * Gives the connection form tests a scripted partner for the form and a known set of global
 * settings. The form's request signal runs into the partner, which notes it, takes the next
 * scripted answer and sends it back to the form's slots; a test fills the script before it
 * triggers the request and reads the notes afterwards. resetSettings() belongs before the form is
 * built, as the settings are shared by the whole program.
 */
#pragma once

#include "app/CGlobalSettings.h"
#include "printer/CConnectionForm.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVariantList>

#include <deque>

namespace connectionFormFixtures {

// Searches at any depth by object name and type; the result is null when either does not match.
template <class T>
T* child(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QString::fromLatin1(name));
}

// Stands in for the printer controller: records every request with the address
// and RPC port the settings name at that moment, and answers each from a script
// (a problem code first when not 0, then the outcome), from the event loop.
class ScriptedController : public QObject
{
    Q_OBJECT
public:
    struct Answer
    {
        bool bConnect;
        int iCode;
        QString status;
    };
    struct Request
    {
        QString uid, password;
        bool bWifi, bConnect;
        QString host;
        int rpcPort;
        qint64 atMs;
    };

    // An empty script leaves a request unanswered, which keeps the form in its waiting state for a
    // test to look at.
    std::deque<Answer> script;
    QList<Request> requests;
    QElapsedTimer clock;

    explicit ScriptedController(CConnectionForm* form)
    {
        clock.start();
        connect(form, &CConnectionForm::ConnectToPrinter, this, &ScriptedController::connectToPrinter);
        connect(this, &ScriptedController::ConnectionEstablished, form, &CConnectionForm::connectionEstablished);
        connect(this, &ScriptedController::WifiConnectionProblem, form, &CConnectionForm::wifiConnectionProblem);
    }

signals:
    void ConnectionEstablished(bool bWifi, bool bConnect, QString statStr);
    void WifiConnectionProblem(int iCode);

public slots:
    void connectToPrinter(QString uid, QString password, bool bWifi, bool bConnect)
    {
        // Copied now, because the form puts another address and port into the settings for its
        // next route.
        requests << Request{uid,
                            password,
                            bWifi,
                            bConnect,
                            CGlobalSettings::useSshConnection ? CGlobalSettings::IPR : CGlobalSettings::IP,
                            CGlobalSettings::getRemoteControlPort(),
                            clock.elapsed()};
        if (script.empty())
            return;
        const Answer answer = script.front();
        script.pop_front();
        // The answer waits for the event loop, so the form finishes its click handler first and a
        // test can still see the state in between. With this object as context, no answer comes
        // after it is destroyed.
        QTimer::singleShot(0, this, [this, answer, bWifi] {
            if (answer.iCode)
                emit WifiConnectionProblem(answer.iCode);
            emit ConnectionEstablished(bWifi, answer.bConnect, answer.status);
        });
    }
};

// "address ftp rpc camera file" of one route.
inline QString routeText(const NetConnectionParam& r)
{
    return QString("%1 %2 %3 %4 %5").arg(r.sIP).arg(r.iFtpPort).arg(r.iRpcPort).arg(r.iStreamPort).arg(r.iFilePort);
}

// Application settings as a fresh program has them.
inline void resetSettings()
{
    CGlobalSettings::IP = "192.168.1.1";
    CGlobalSettings::IPR = "192.168.1.1";
    CGlobalSettings::UID.clear();
    CGlobalSettings::Password.clear();
    CGlobalSettings::useSshConnection = false;
    CGlobalSettings::usePredefinedPorts = true;
    CGlobalSettings::bWifiConnected = false;
    CGlobalSettings::bUsbConnected = false;
    CGlobalSettings::rpcConnectionTimeout = 6000;
    CGlobalSettings::scannedIPList.clear();
    // Local mode works with the P ports and internet mode with the R ports, so all three sets
    // start equal.
    CGlobalSettings::remoteControlPort = CGlobalSettings::remoteControlPortP = CGlobalSettings::remoteControlPortR =
        51235;
    CGlobalSettings::sendFilePort = CGlobalSettings::sendFilePortP = CGlobalSettings::sendFilePortR = 51234;
    CGlobalSettings::ftpPort = CGlobalSettings::ftpPortP = CGlobalSettings::ftpPortR = 21;
    CGlobalSettings::mjpegStreamerPort = CGlobalSettings::mjpegStreamerPortP = CGlobalSettings::mjpegStreamerPortR =
        8080;
}

} // namespace connectionFormFixtures
