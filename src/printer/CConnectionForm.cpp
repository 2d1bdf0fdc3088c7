/*
 * Runs the connection dialog as a chain of slots. onWifiConnection() fills m_routes, either with
 * the one address typed in or through a lookup that asks the web service first and the database if
 * that fails. startTryingRoutes() then asks for the first route, and connectionEstablished() moves
 * on to the next after a failure or closes the dialog after a success. The database lookup runs on
 * a pool thread and writes m_routes and the error fields, so its results are used after the
 * watcher reports the end. Addresses, ports and login are handed on through CGlobalSettings.
 */
#include "printer/CConnectionForm.h"

#include "app/CGlobalSettings.h"
#include "app/LoopbackGuard.h"
#include "app/MessageBoxes.h"
#include "printer/CHttpsWebservice.h"
#include "printer/CScaningLanForm.h"
#include "printer/printerLog.h"
#include "ui_connectionForm.h"

#include <QAtomicInt>
#include <QRegularExpressionValidator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QtConcurrent>

namespace {

// Only marked for translation here; the lookup happens at run time through tr(kFirewallAdvice), so
// the context must stay the class name that tr() uses.
const char* const kFirewallAdvice =
    QT_TRANSLATE_NOOP("CConnectionForm", "Check your firewall, put Korvalinder Zozevod in \"allowed application\".");

// Goes through the raw bytes, so a value the driver delivers as a byte array is decoded as UTF-8
// just like text. A null value gives an empty string.
QString withoutLineFeeds(const QVariant& value)
{
    return QString::fromUtf8(value.toByteArray()).remove(QLatin1Char('\n'));
}

} // namespace

CConnectionForm::CConnectionForm(bool bUseStyle, bool bWifi, QWidget* parent)
    : QDialog(parent), ui(new Ui::connectionForm)
{
    ui->setupUi(this);
    if (bUseStyle) {
        QPalette pal = palette();
        pal.setBrush(backgroundRole(), QBrush(QColor(241, 241, 241)));
        setPalette(pal);
    }
    // Each alternative covers one range of an octet: 0-9, 10-99, 100-199, 200-249 and 250-255. So
    // 249 passes through the fourth and 256 matches none; 01 is refused too, because a two-digit
    // number must start with 1 to 9.
    ui->lineEditIP->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(([0-9]|([1-9][0-9])|(1[0-9]{2})|(2[0-4][0-9])|(25[0-5]))\\.){3}"
                                          "([0-9]|([1-9][0-9])|(1[0-9]{2})|(2[0-4][0-9])|(25[0-5]))")),
        ui->lineEditIP));

    // One form serves both links, and each branch hides the widgets of the other. The branch also
    // sets m_bConnected from the current state, which decides whether the next click on the
    // connect button connects or disconnects.
    if (bWifi) {
        ui->pushButtonConnectSerial->hide();
        ui->lineEditSerial->hide();
        ui->labelLegend1->hide();
        ui->lineEditIP->setText(CGlobalSettings::IP);
        if (CGlobalSettings::bWifiConnected) {
            ui->pushButtonConnectWifi->setText(tr("Disconnect"));
            // The kind of connection stays fixed while the link is up; connectionEstablished()
            // enables the box again after a disconnect.
            ui->checkBoxLocalConnection->setEnabled(false);
            m_bConnected = true;
        }
        if (CGlobalSettings::useSshConnection) {
            ui->lineEditIP->hide();
            ui->pushButtonScan->hide();
            ui->checkBoxPredifenedPort->hide();
            ui->labelLegend->setText(tr("Internet connection"));
            ui->checkBoxLocalConnection->setChecked(false);
            // Internet routes bring their own port numbers from the lookup, so the port fields are
            // hidden. Passing false for bSave keeps the user's stored choice for local
            // connections.
            setPredefinedPorts(true, false);
        } else {
            ui->labelLegend->setText(tr("IP"));
            ui->lineEditUID->hide();
            ui->label->hide();
            ui->checkBoxPredifenedPort->show();
            ui->checkBoxPredifenedPort->setChecked(CGlobalSettings::usePredefinedPorts);
            setPredefinedPorts(CGlobalSettings::usePredefinedPorts, false);
        }
    } else {
        ui->checkBoxLocalConnection->hide();
        ui->pushButtonScan->hide();
        ui->pushButtonConnectWifi->hide();
        ui->lineEditIP->hide();
        ui->labelLegend->hide();
        // Port numbers do not apply to the serial link.
        ui->checkBoxPredifenedPort->hide();
        ui->lineEditSerial->setText(CGlobalSettings::serialPortName);
        ui->lineEditSerial->setReadOnly(true);
        if (CGlobalSettings::bUsbConnected) {
            ui->pushButtonConnectSerial->setText(tr("Disconnect"));
            m_bConnected = true;
        }
        setPredefinedPorts(true, false);
    }
    ui->lineEditUID->setText(CGlobalSettings::UID);
    ui->lineEditPassword->setText(CGlobalSettings::Password);
    ui->progressBar->hide();
    ui->progressBar->setValue(0);

    connect(ui->pushButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->pushButtonConnectSerial, &QPushButton::clicked, this, &CConnectionForm::onSerialConnection);
    connect(ui->pushButtonConnectWifi, &QPushButton::clicked, this, &CConnectionForm::onWifiConnection);
    // The check boxes are wired to clicked(), which setChecked() does not emit. The states set
    // above therefore neither run these handlers nor overwrite the stored settings.
    connect(ui->checkBoxLocalConnection, &QCheckBox::clicked, this, &CConnectionForm::onCheckSshConnection);
    connect(ui->pushButtonScan, &QPushButton::clicked, this, &CConnectionForm::onScanLan);
    // The database worker emits this signal from its pool thread. The automatic connection queues
    // it to the label's thread, so the worker never touches a widget itself.
    connect(this, &CConnectionForm::GettingSshPortProgress, ui->labelStatus, &QLabel::setText);
    m_timer.setObjectName(QStringLiteral("connectionTimer"));
    connect(&m_timer, &QTimer::timeout, this, &CConnectionForm::connectionTimer);
    connect(ui->checkBoxPredifenedPort, &QCheckBox::clicked, this, &CConnectionForm::onCheckPredifenedPorts);

    resize(width(), height() - 2 * ui->spinBoxFile->height());
}

CConnectionForm::~CConnectionForm()
{
    // Fields are kept however the dialog was closed, even without a connection attempt. An empty
    // field leaves the stored value as it was.
    if (!ui->lineEditIP->text().isEmpty())
        CGlobalSettings::IP = ui->lineEditIP->text();
    if (!ui->lineEditUID->text().isEmpty())
        CGlobalSettings::UID = ui->lineEditUID->text();
    if (!ui->lineEditPassword->text().isEmpty())
        CGlobalSettings::Password = ui->lineEditPassword->text();
    // Goes before the wait, so a finished() from the watcher can no longer reach a dialog that is
    // being destroyed.
    delete m_watcher;
    // The worker appends to the route list; its database waits are bounded.
    m_future.waitForFinished();
    delete ui;
}

// Shows the four port fields only when the ports are not predefined, and then fills them from the
// settings. bSave is true when the user ticked the box and false when the mode of connection
// forces the state.
void CConnectionForm::setPredefinedPorts(bool bPredefined, bool bSave)
{
    // The casts give the list's elements one common type; labels and spin boxes side by side would
    // not let the compiler deduce it.
    for (QWidget* w : {static_cast<QWidget*>(ui->labelRPC), static_cast<QWidget*>(ui->spinBoxRPC),
                       static_cast<QWidget*>(ui->labelFTP), static_cast<QWidget*>(ui->spinBoxFTP),
                       static_cast<QWidget*>(ui->labelVideo), static_cast<QWidget*>(ui->spinBoxVideo),
                       static_cast<QWidget*>(ui->labelFile), static_cast<QWidget*>(ui->spinBoxFile)})
        w->setVisible(!bPredefined);
    if (bSave)
        CGlobalSettings::usePredefinedPorts = bPredefined;
    if (!bPredefined) {
        ui->spinBoxFile->setValue(CGlobalSettings::getSendFilePort());
        ui->spinBoxFTP->setValue(CGlobalSettings::getFtpPort());
        ui->spinBoxRPC->setValue(CGlobalSettings::getRemoteControlPort());
        ui->spinBoxVideo->setValue(CGlobalSettings::getMjpegStreamerPort());
    }
}

void CConnectionForm::onCheckPredifenedPorts()
{
    setPredefinedPorts(ui->checkBoxPredifenedPort->isChecked(), true);
}

void CConnectionForm::onCheckSshConnection()
{
    const bool local = ui->checkBoxLocalConnection->isChecked();
    ui->lineEditIP->setEnabled(local);
    ui->lineEditIP->setVisible(local);
    ui->pushButtonScan->setVisible(local);
    ui->checkBoxPredifenedPort->setVisible(local);
    ui->lineEditUID->setVisible(!local);
    ui->label->setVisible(!local);
    ui->labelLegend->setText(local ? tr("IP") : tr("Internet connection"));
    CGlobalSettings::useSshConnection = !local;
    // Back in local mode the stored choice applies again; Internet mode hides the port fields
    // without changing that choice.
    setPredefinedPorts(local ? CGlobalSettings::usePredefinedPorts : true, false);
}

void CConnectionForm::onWifiConnection()
{
    if (m_bConnected) {
        wifiDisconnect();
        return;
    }
    const bool local = ui->checkBoxLocalConnection->isChecked();
    // The UID matters only for an Internet connection, where the lookup is made with it. The
    // password is needed in both modes; without it the click does nothing.
    if ((ui->lineEditUID->text().isEmpty() && !local) || ui->lineEditPassword->text().isEmpty()
        || ui->lineEditIP->text().isEmpty())
        return;
    // Both are reset before any lookup, because the lookup appends. Routes left from an earlier
    // failed attempt would shift the positions that connectionEstablished() relies on to name the
    // route.
    m_iRouteIndex = 0;
    m_routes.clear();
    if (!local) {
        // Connect waits until the lookup has tried its routes or shown its warning.
        ui->pushButtonConnectWifi->setEnabled(false);
        startWebServiceGettingSshPort();
        return;
    }
    // Only the address and the flag are set: for a local route wifiConnect() takes the ports from
    // the spin boxes or leaves the settings alone, and does not read those of the route.
    NetConnectionParam route;
    route.sIP = ui->lineEditIP->text();
    route.bLocal = true;
    m_routes << route;
    startTryingRoutes();
}

// Stores the login and tries the first route, the progress bar counting.
void CConnectionForm::startTryingRoutes()
{
    // Has to happen before wifiConnect(), so whoever handles ConnectToPrinter finds the same login
    // in the settings as in the signal.
    CGlobalSettings::UID = ui->lineEditUID->text();
    CGlobalSettings::Password = ui->lineEditPassword->text();
    ui->progressBar->show();
    // Ends the busy display that showBusy() set up with a maximum of 0.
    ui->progressBar->setMaximum(100);
    ui->progressBar->setValue(0);
    ui->pushButton->hide();
    // Each tick is 6 % of the timeout for one route. A timeout of 5000 gives a tick every 300 ms;
    // with one route the bar gains 6 each time and is full after 17 ticks, about 5.1 s.
    m_timer.start(CGlobalSettings::rpcConnectionTimeout * 6 / 100);
    wifiConnect();
}

void CConnectionForm::wifiDisconnect()
{
    ui->labelStatus->setText(m_bConnected ? tr("Disconnecting...") : tr("Connecting..."));
    ui->pushButtonConnectWifi->setEnabled(false);
    emit ConnectToPrinter(ui->lineEditUID->text(), ui->lineEditPassword->text(), true, !m_bConnected);
}

void CConnectionForm::wifiConnect()
{
    // Reached also from a single-shot timer, and the list may have been emptied while that was
    // waiting.
    if (m_iRouteIndex >= m_routes.size())
        return;
    const NetConnectionParam route = m_routes.at(m_iRouteIndex);
    // The settings hold separate local and remote values, chosen by the first argument of the port
    // setters. A local route with predefined ports changes only the address.
    if (route.bLocal) {
        CGlobalSettings::IP = route.sIP;
        if (!ui->checkBoxPredifenedPort->isChecked()) {
            CGlobalSettings::setRemoteControlPort(false, ui->spinBoxRPC->value());
            CGlobalSettings::setSendFilePort(false, ui->spinBoxFile->value());
            CGlobalSettings::setFtpPort(false, ui->spinBoxFTP->value());
            CGlobalSettings::setMjpegStreamerPort(false, ui->spinBoxVideo->value());
        }
    } else {
        CGlobalSettings::IPR = route.sIP;
        CGlobalSettings::setRemoteControlPort(true, route.iRpcPort);
        CGlobalSettings::setSendFilePort(true, route.iFilePort);
        CGlobalSettings::setFtpPort(true, route.iFtpPort);
        CGlobalSettings::setMjpegStreamerPort(true, route.iStreamPort);
    }
    qCDebug(lcConnect).noquote() << "Try to connect to " << route.sIP;
    ui->labelStatus->setText(m_bConnected ? tr("Disconnecting...") : tr("Connecting to the machine..."));
    ui->pushButtonConnectWifi->setEnabled(false);
    emit ConnectToPrinter(ui->lineEditUID->text(), ui->lineEditPassword->text(), true, !m_bConnected);
}

// Reports the end of an attempt or of a disconnect, for both links. bConnect is the state now
// reached, so false means either a failed route or a link that was closed on request.
void CConnectionForm::connectionEstablished(bool bWifi, bool bConnect, QString statStr)
{
    m_bConnected = bConnect;
    QString suffix;
    QString buttonText;
    if (bConnect) {
        // More than one route means an Internet lookup, whose order is fixed by appendRoutes(): 0
        // and 1 go to the router, 2 to the VPS. Must be read before the list and the index are
        // reset below.
        if (m_routes.size() > 1)
            suffix = m_iRouteIndex == 2 ? tr(" (ssh)") : tr(" (upnp)");
        // With the list empty, a later report of a disconnect finds no next route and does not
        // start connecting again.
        m_routes.clear();
        m_iRouteIndex = 0;
        QTimer::singleShot(m_timings.selfCloseMs, this, &QDialog::accept);
        buttonText = tr("Disconnect");
    } else {
        // With three routes, a failure at index 0 or 1 moves on and one at index 2 falls through
        // to the final status. The early return leaves the button disabled and the progress timer
        // running between routes.
        if (m_iRouteIndex + 1 < m_routes.size()) {
            ++m_iRouteIndex;
            QTimer::singleShot(m_timings.nextRouteMs, this, &CConnectionForm::wifiConnect);
            return;
        }
        buttonText = tr("Connect");
    }
    ui->labelStatus->setText(statStr + suffix);
    if (bWifi) {
        ui->pushButtonConnectWifi->setEnabled(true);
        ui->pushButtonConnectWifi->setText(buttonText);
        ui->checkBoxLocalConnection->setEnabled(!m_bConnected);
        ui->progressBar->hide();
        m_timer.stop();
        ui->progressBar->setValue(0);
        ui->pushButton->show();
    } else {
        ui->pushButtonConnectSerial->setEnabled(true);
        ui->pushButtonConnectSerial->setText(buttonText);
    }
}

// Explains a failure by its code: 1 gives advice about the network, 2 about the login. For any
// other code the detail stays empty and only the general sentence is shown.
void CConnectionForm::wifiConnectionProblem(int iCode)
{
    const bool local = ui->checkBoxLocalConnection->isChecked();
    QString detail;
    if (iCode == 1) {
        detail = local ? tr("- Check if your machine is connected to the network (setting - connection-...)\n"
                            "- Check your firewall, put Korvalinder Zozevod in \"allowed application\"")
                       : tr("- Check if SSH or(and) UPnP are enbaled on your machine (setting - connection-...)\n"
                            "- Check your firewall, put Korvalinder Zozevod in \"allowed application\"");
    } else if (iCode == 2) {
        detail = local ? tr("Password isn't correct:\n- Check the password by default it is UID of the machine, you "
                            "can find UID, on the label on the back of the machine, you can check also on the "
                            "machine on: Setting-Parameter")
                       : tr("UID or pwd aren't correct:\n- Check the UID: You can find it, on the label on the back "
                            "of the machine\n- Password by default is UID of the machine, you can check also on the "
                            "machine on: Setting-Parameter");
    }
    // Earlier routes fail silently, since another one is still to be tried. Of three routes only
    // the one at index 2 brings up the box; a report with no routes at all shows it as well.
    if (m_routes.isEmpty() || m_iRouteIndex == m_routes.size() - 1)
        openMessageBox(this, QMessageBox::Warning, tr("Warning"),
                       tr("Unable to connect to the machine.\n%1").arg(detail));
}

void CConnectionForm::connectionTimer()
{
    // Shares the 6 % step among the routes, so the bar spans all their timeouts: three routes give
    // a step of 2 and 50 ticks, three times the timeout of one. The empty case also avoids a
    // division by zero.
    const int step = m_routes.isEmpty() ? 6 : 6 / m_routes.size();
    ui->progressBar->setValue(qMin(100, ui->progressBar->value() + step));
}

void CConnectionForm::onSerialConnection()
{
    // Connecting needs both UID and password, while disconnecting works without them. With a field
    // empty and no link open, nothing is sent and the button stays enabled.
    if (!ui->lineEditUID->text().isEmpty() && !ui->lineEditPassword->text().isEmpty())
        ui->labelStatus->setText(m_bConnected ? tr("Disconnecting...") : tr("Connecting..."));
    else if (m_bConnected)
        ui->labelStatus->setText(tr("Disconnecting..."));
    else
        return;
    ui->pushButtonConnectSerial->setEnabled(false);
    emit ConnectToPrinter(ui->lineEditUID->text(), ui->lineEditPassword->text(), false, !m_bConnected);
}

void CConnectionForm::onScanLan()
{
    if (!ui->checkBoxLocalConnection->isChecked())
        return;
    auto* scan = new CScaningLanForm(CGlobalSettings::getRemoteControlPort(), this);
    scan->setIPList(CGlobalSettings::scannedIPList);
    scan->setCurrentIP(ui->lineEditIP->text());
    if (scan->exec() == QDialog::Accepted) {
        ui->lineEditIP->setText(scan->selectedIP());
        // An accepted scan replaces the stored list. A cancelled one is kept only if nothing was
        // stored before, so cancelling never overwrites an earlier result.
        CGlobalSettings::setScannedIPList(scan->ipList());
    } else if (CGlobalSettings::scannedIPList.isEmpty() && !scan->ipList().isEmpty()) {
        CGlobalSettings::setScannedIPList(scan->ipList());
    }
    scan->deleteLater();
}

void CConnectionForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}

void CConnectionForm::gettingSshPortProgress(QString sLeg)
{
    ui->labelStatus->setText(sLeg);
}

// ------------------------------------------------------------------ route lookup

void CConnectionForm::showBusy(const QString& status)
{
    ui->labelStatus->setText(status);
    ui->progressBar->show();
    ui->progressBar->setValue(0);
    // A range from 0 to 0 makes QProgressBar show a busy indicator instead of a percentage.
    // startTryingRoutes() or gettingSshPortFinished() sets the maximum back to 100.
    ui->progressBar->setMaximum(0);
    ui->pushButton->hide();
}

QString CConnectionForm::vpsRequestUrl(const QString& webHost, const QString& uid)
{
    // Encoding keeps a character such as & in the UID from starting a new parameter; it becomes
    // %26. The four values go into one arg() call because it replaces in a single pass: with
    // chained calls that %26 could be taken for a place marker.
    return QStringLiteral("https://%1%2?UID=%3&PASSWORD=%4")
        .arg(webHost, QLatin1String(RouteLookupAccess::webPath), QString::fromLatin1(QUrl::toPercentEncoding(uid)),
             QString::fromLatin1(QUrl::toPercentEncoding(QLatin1String(RouteLookupAccess::accessCode))));
}

void CConnectionForm::startWebServiceGettingSshPort()
{
    showBusy(tr("Connecting to the web server..."));
    const QString host = RouteLookupServers::current().webHost;
    if (host.isEmpty()) {
        // A missing host is handled like a failed request, which leads on to the database. The
        // call is queued, so it arrives after this method has returned, as a network reply would.
        QMetaObject::invokeMethod(
            this, [this] { gettingSshPortWebServiceFinished(QString(), true); }, Qt::QueuedConnection);
        return;
    }
    // Owned by the dialog so that closing it also ends the request.
    auto* client = new CHttpsWebservice(vpsRequestUrl(host, ui->lineEditUID->text()), this);
    connect(client, &CHttpsWebservice::finished, this, &CConnectionForm::gettingSshPortWebServiceFinished);
    connect(client, &CHttpsWebservice::finished, client, &QObject::deleteLater);
}

void CConnectionForm::gettingSshPortWebServiceFinished(QString sRetStr, bool bError)
{
    // A failed request is not parsed at all. A refused reply has appended nothing, so the database
    // lookup that follows starts with an empty list. The Connect button stays disabled throughout
    // the fallback.
    if (bError || parseVpsReply(sRetStr, &m_routes) == 1) {
        ui->labelStatus->setText(tr("Unable to retrieve parameters from the web server"));
        QTimer::singleShot(m_timings.dbFallbackMs, this, &CConnectionForm::startGettingSshPort);
        return;
    }
    startTryingRoutes();
}

void CConnectionForm::appendRoutes(QVector<NetConnectionParam>* pRoutes, QString vps, QString router, int ftp, int rpc,
                                   int stream, int file)
{
    vps = vps.trimmed();
    router = router.trimmed();
    // A number that is no port reads as 0, like one that is no number.
    for (int* port : {&ftp, &rpc, &stream, &file})
        if (*port < 0 || *port > 65535)
            *port = 0;
    // The router forwards each port five above; past the last port there is none.
    const auto forwarded = [](int port) { return port <= 65535 - 5 ? port + 5 : 0; };
    *pRoutes << NetConnectionParam{router, forwarded(ftp), forwarded(rpc), forwarded(stream), forwarded(file), false}
             << NetConnectionParam{router, ftp, rpc, stream, file, false}
             << NetConnectionParam{vps, ftp, rpc, stream, file, false};
}

// Takes the text between the first [ and the last ], drops the quotes and splits it at the commas.
// For [x,V,R,21,2000,8080,2001] field 0 is ignored, V is the VPS, R the router, and the ports are
// ftp 21, rpc 2000, stream 8080 and file 2001. The first route then uses R with 26, 2005, 8085 and
// 2006.
int CConnectionForm::parseVpsReply(const QString& sReply, QVector<NetConnectionParam>* pRoutes)
{
    if (sReply.isEmpty())
        return 1;
    const int open = sReply.indexOf(QLatin1Char('['));
    if (open < 0)
        return 1;
    QString text = sReply.mid(open + 1);
    const int close = text.lastIndexOf(QLatin1Char(']'));
    if (close < 0)
        return 1;
    text.truncate(close);
    text.remove(QLatin1Char('"'));
    // Empty parts are kept so that every later field stays at its position.
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() < 7)
        return 1;
    // One null in any field after the first refuses the whole reply, before anything is appended.
    for (int i = 1; i < parts.size(); ++i)
        if (parts.at(i).contains(QLatin1String("null")))
            return 1;
    // These are the two characters backslash and n as they stand in the reply text, not a real
    // line feed.
    const QString escapedLineBreak = QStringLiteral("\\n");
    const auto port = [&](int i) { return parts.at(i).trimmed().toInt(); };
    appendRoutes(pRoutes, QString(parts.at(1)).remove(escapedLineBreak), QString(parts.at(2)).remove(escapedLineBreak),
                 port(3), port(4), port(5), port(6));
    return 0;
}

int CConnectionForm::routesFromRow(const QVariantList& row, QVector<NetConnectionParam>* pRoutes)
{
    // The columns follow the order of the select in queryVpsParameters(). QList::value() gives an
    // invalid QVariant past the end, so a row that is too short reads as not ok and is refused.
    const QString vps = withoutLineFeeds(row.value(0));
    const QString router = withoutLineFeeds(row.value(1));
    const int ftp = row.value(2).toInt();
    const int rpc = row.value(3).toInt();
    const int stream = row.value(4).toInt();
    const int file = row.value(5).toInt();
    const bool ok = row.value(6).toBool();
    qCDebug(lcConnect).noquote() << "bOk=" << (ok ? "true" : "false");
    if (!ok) {
        qCDebug(lcConnect).noquote() << "unable to read vps parameter\ndb response:"
                                     << "bOk="
                                     << "false";
        return 1;
    }
    qCDebug(lcConnect).noquote() << "Vps parameter:"
                                 << "\nVPS IP:" << vps << "\nRouter IP:" << router << "\nFtp port:" << ftp
                                 << "\nRpc port:" << rpc << "\nVideo streaming port:" << stream
                                 << "\nFile transfer port:" << file;
    appendRoutes(pRoutes, vps, router, ftp, rpc, stream, file);
    return 0;
}

void CConnectionForm::startGettingSshPort()
{
    showBusy(tr("Connecting to the database..."));
    // Deleting the old watcher drops its connection, so only the lookup started now can call
    // gettingSshPortFinished().
    delete m_watcher;
    m_watcher = new QFutureWatcher<int>;
    // Connected before setFuture(), so the signal cannot be missed even if the worker ends at
    // once.
    connect(m_watcher, &QFutureWatcher<int>::finished, this, &CConnectionForm::gettingSshPortFinished);
    // The servers and the UID are read here, on the dialog's thread, and handed over as copies.
    // Only m_routes is passed by address, so it must outlive the worker; the destructor waits for
    // that.
    m_future = QtConcurrent::run(this, &CConnectionForm::queryVpsParameters, RouteLookupServers::current(), &m_routes,
                                 ui->lineEditUID->text());
    m_watcher->setFuture(m_future);
}

int CConnectionForm::queryVpsParameters(RouteLookupServers servers, QVector<NetConnectionParam>* pRoutes, QString sUID)
{
    static QAtomicInt counter;
    // Qt registers database connections by name for the whole program and ties each to the thread
    // that opened it. The counter gives each lookup its own name, so two of them cannot replace
    // each other's connection.
    const QString name = QStringLiteral("vps_lookup_%1").arg(counter.fetchAndAddRelaxed(1));
    // Result codes: 0 routes appended, 1 the row was refused, 2 the procedure call failed, 3 no
    // connection. It starts at 3, so the branch for a failed open does not set it.
    int result = 3;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        db.setHostName(servers.dbHost);
        db.setPort(servers.dbPort);
        db.setDatabaseName(QLatin1String(RouteLookupAccess::dbName));
        db.setUserName(QLatin1String(RouteLookupAccess::dbUser));
        db.setPassword(QLatin1String(RouteLookupAccess::dbPassword));
        // The timeouts are in seconds and limit how long a silent server can hold this thread, and
        // with it the destructor that waits for it.
        db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1;MYSQL_OPT_READ_TIMEOUT=%1;"
                                            "MYSQL_OPT_WRITE_TIMEOUT=%1")
                                 .arg(servers.dbTimeoutS));
        // No host configured: the local server must not be asked instead.
        const bool allowed = !servers.dbHost.isEmpty() && LoopbackGuard::allowHost(servers.dbHost);
        // The short circuit matters: open() is not called at all when the host is empty or
        // refused.
        if (!allowed || !db.open()) {
            m_dbErrorNumber = db.lastError().nativeErrorCode();
            m_dbErrorText = allowed ? db.lastError().text() : tr("No database server");
            emit GettingSshPortProgress(tr("Unable to connect to the database"));
            qCDebug(lcConnect) << "Unable to read vps parameter from db err 3";
        } else {
            QSqlQuery call(db);
            emit GettingSshPortProgress(tr("Retrieve parameters from the database..."));
            // The procedure leaves its results in session variables, which exist only in this
            // connection. The select below must therefore run on the same db, before it is closed.
            call.prepare(QStringLiteral("call vps_upnp(?, @sVps_Ip, @sUpnp_Ip, @iFtp_port, @iRpc_port, "
                                        "@iStream_port, @iFile_port, @bOk)"));
            call.addBindValue(sUID);
            if (!call.exec()) {
                m_dbErrorNumber = call.lastError().nativeErrorCode();
                m_dbErrorText = call.lastError().text();
                emit GettingSshPortProgress(tr("Unable to retrieve parameters from the database"));
                qCDebug(lcConnect).noquote() << "Unable to read vps parameter from db err 2:" << m_dbErrorText;
                result = 2;
            } else {
                QSqlQuery select(db);
                select.exec(QStringLiteral("select @sVps_Ip, @sUpnp_Ip, @iFtp_port, @iRpc_port, @iStream_port, "
                                           "@iFile_port, @bOk"));
                // If there is no row to read, the values are invalid, the ok flag reads as false
                // and the result is 1.
                select.next();
                QVariantList row;
                for (int i = 0; i < 7; ++i)
                    row << select.value(i);
                result = routesFromRow(row, pRoutes);
                if (result != 0)
                    emit GettingSshPortProgress(tr("Unable to retrieve parameters from the database"));
            }
            db.close();
        }
    }
    // Must stay outside the block above: db and its queries have to be destroyed first, or Qt
    // warns that the connection is still in use.
    QSqlDatabase::removeDatabase(name);
    return result;
}

void CConnectionForm::gettingSshPortFinished()
{
    // Does not block, because the slot runs on the watcher's finished(). From here on the worker's
    // error fields can be read as well.
    const int result = m_future.result();
    if (result == 0) {
        startTryingRoutes();
        return;
    }
    // No route will be tried, so connectionEstablished() will not come to restore the dialog; the
    // controls changed by showBusy() and onWifiConnection() are put back here.
    ui->progressBar->hide();
    ui->progressBar->setMaximum(100);
    ui->pushButton->show();
    ui->pushButtonConnectWifi->setEnabled(true);
    QString text;
    switch (result) {
    case 1:
        text = tr("Unable to retrieve parameters from the database\nUID or pwd aren't correct:\n- Check the UID: You "
                  "can find it, on the label on the back of the machine\n- Password by default is UID of the "
                  "machine, you can check also on the machine on: Setting-Parameter");
        break;
    case 2: text = tr("Unable to retrieve parameters from the database (%1).").arg(m_dbErrorText); break;
    case 3: text = tr("Unable to connect to the database. (%1).\n%2").arg(m_dbErrorNumber, tr(kFirewallAdvice)); break;
    default: text = tr("Unable to retrieve parameters from db (unknown error)");
    }
    openMessageBox(this, QMessageBox::Warning, tr("Warning"), text);
}
