/*
 * Carries printer requests from the application's slots to one sender, USB or network, and turns
 * the answers into signals. A request slot packs its arguments into a map and passes through
 * sendCommand and deliver, where it is refused, held or handed on. Answers return through
 * responseCommand or responseErrorCommand, which emit the typed result and then settle the waits.
 * The two paths share m_awaited for the response wait, m_held for the queue, m_heating for
 * refusals, and m_connecting and m_linkLost for how a failure is reported. Timing has to be set
 * before connectNet or connectUsb creates the sender.
 */
#include "printer/CRpcController.h"

#include "app/CGlobalSettings.h"
#include "printer/CNetCommandSender.h"
#include "printer/CUsbCommandSender.h"
#include "printer/NoTemperature.h"
#include "printer/printerLog.h"

#include <utility>

namespace {

// Payload for requests that have no arguments of their own, such as state or reboot.
const QVariantMap kOk{{"ok", true}};
const QVariantMap kZeroLed{{"red", 0}, {"green", 0}, {"blue", 0}};

// The texts use tr of CRpcController, so they belong to its translation context. Unknown leaves
// the switch and gets the same closing text as a value without a case.
QString lossReason(CAbstractCommandSender::LinkLoss loss)
{
    using Loss = CAbstractCommandSender::LinkLoss;
    switch (loss) {
    case Loss::NoAnswer: return CRpcController::tr("no answer from the printer");
    case Loss::Closed: return CRpcController::tr("the printer closed the connection");
    case Loss::PortGone: return CRpcController::tr("the serial port is gone");
    case Loss::Unknown: break;
    }
    return CRpcController::tr("reason unknown");
}

} // namespace

CRpcController::CRpcController(QString uid, QString password, QObject* parent)
    : QObject(parent), m_uid(uid), m_password(password)
{
    connect(&m_responseTimer, &LoopDeadline::expired, this, &CRpcController::responseWaitTimeout);
    connect(&m_connectDeadline, &LoopDeadline::expired, this, &CRpcController::connectionTimeout);
    // Single shot, because sendHeld starts it again itself while something is still held.
    m_heldTimer.setSingleShot(true);
    m_heldTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_heldTimer, &QTimer::timeout, this, &CRpcController::sendHeld);
}

CRpcController::~CRpcController()
{
    // The senders are created without a parent, so they are released here; deleting one that was
    // not created does nothing.
    delete m_netSender;
    delete m_usbSender;
}

void CRpcController::setTiming(const Timing& timing)
{
    m_timing = timing;
}

void CRpcController::connectSender(CAbstractCommandSender* sender)
{
    // The sender gets its response time here, once. A later setTiming would change the
    // controller's own waits but not the value handed over here.
    sender->setResponseTime(m_timing.responseMs);
    connect(sender, &CAbstractCommandSender::ResponseCommand, this, &CRpcController::responseCommand);
    connect(sender, &CAbstractCommandSender::ResponseErrorCommand, this, &CRpcController::responseErrorCommand);
    connect(sender, &CAbstractCommandSender::LinkFailed, this, &CRpcController::linkFailed);
}

// Serves one connection per controller: m_connecting is not set here but relies on its initial
// true, and m_linkLost, once set, is not cleared again.
void CRpcController::connectNet(QString host, int port)
{
    qCDebug(lcCommandSender) << "Connecting to" << host << ":" << port;
    m_linkCode = 0;
    m_netSender = new CNetCommandSender(host, port, -1, 50, 2000);
    connectSender(m_netSender);
    connect(m_netSender, &CAbstractCommandSender::Disconnected, this, &CRpcController::onDisconnected);
    connect(m_netSender, &CAbstractCommandSender::Connected, this, &CRpcController::requestCheckConnection);
    // Covers connecting and login together. An echo answered in time clears m_connecting, and
    // connectionTimeout then finds nothing to report.
    m_connectDeadline.start(CGlobalSettings::rpcConnectionTimeout);
}

void CRpcController::connectUsb(CUsbSendThread* worker)
{
    // No connection deadline runs for USB. The answer to get_temperature, its error or its
    // time-out ends the connecting phase, because endConnecting insists on echo only when a
    // network sender exists.
    m_connecting = true;
    m_usbSender = new CUsbCommandSender(worker);
    connectSender(m_usbSender);
    connect(m_usbSender, &CAbstractCommandSender::Disconnected, this, &CRpcController::Disconnected);
    connect(m_usbSender, &CAbstractCommandSender::Connected, this, &CRpcController::requestGetTemperature);
}

CAbstractCommandSender* CRpcController::activeSender() const
{
    // USB wins if both senders exist; null until connectNet or connectUsb has run.
    return m_usbSender ? m_usbSender : m_netSender;
}

void CRpcController::sendCommand(QString method, QVariant params, bool armTimer)
{
    // What waits goes first: no request overtakes a held one.
    sendHeld();
    deliver(method, params, armTimer);
}

// A command ends in one of four ways: refused while heating, answered with Disconnected when there
// is no sender, appended to m_held when a user's request meets a busy sender, or handed to the
// sender. Polls skip the refusal and the queue, since both tests ask isUserRequest.
void CRpcController::deliver(const QString& method, const QVariant& params, bool armTimer)
{
    // The login is never held, so a new connection can log in while the printer heats.
    if (m_heating && CAbstractCommandSender::isUserRequest(method)) {
        qCDebug(lcCommandSender).noquote() << "Unable send command:" << method << ", M109 or M190 is being executed.";
        // ResponseWaitTimeout follows from the event loop, 10 ms later by default, so a receiver
        // that waits for the end of a request is released after the caller has returned.
        // RequestFailed goes out at once.
        QTimer::singleShot(m_timing.heatingRefusalMs, this, &CRpcController::waitEnded);
        emit RequestFailed(method, tr("The printer is heating"));
        return;
    }
    CAbstractCommandSender* sender = activeSender();
    if (!sender) {
        qCDebug(lcCommandSender) << "Unable send commands to remote host";
        // Emitted directly and not through onDisconnected, which would set m_linkLost and so
        // silence the report of a later loss.
        emit Disconnected();
    } else if (CAbstractCommandSender::isUserRequest(method) && sender->requestBlocks()) {
        qCDebug(lcCommandSender) << "Holding command" << method;
        m_held.append({method, params, armTimer});
        // Only an idle timer is started: restarting it for a further command would postpone the
        // oldest one.
        if (!m_heldTimer.isActive())
            m_heldTimer.start(m_timing.responseMs);
    } else {
        // Set first: a refusal while the sender is handed the request clears it.
        if (armTimer && CAbstractCommandSender::isUserRequest(method))
            m_awaited = method;
        m_handingOver = true;
        sender->sendCommand(method, params);
        m_handingOver = false;
    }
    qCDebug(lcCommandSender) << "Send command" << method;
    // An awaited user request keeps its clock. With set_speed awaited, a state poll leaves the
    // timer alone, while another set_speed starts it again; with nothing awaited, a poll starts it
    // too.
    if (armTimer && (m_awaited.isEmpty() || m_awaited == method))
        m_responseTimer.start(m_timing.responseMs);
}

void CRpcController::sendHeld()
{
    CAbstractCommandSender* sender = activeSender();
    // requestBlocks is asked again on each pass, because a command just delivered may occupy the
    // sender. While the printer heats, deliver refuses the held user requests here one after the
    // other.
    while (sender && !m_held.isEmpty() && !sender->requestBlocks()) {
        // Taken off the list before delivery: deliver emits signals, and a receiver that sends a
        // command comes back into sendHeld and must not find this one again.
        const HeldCommand command = m_held.takeFirst();
        deliver(command.method, command.params, command.armTimer);
    }
    // Still blocked means waiting another response time; the timer is the fallback when no reply
    // triggers sendHeldSoon.
    if (m_held.isEmpty())
        m_heldTimer.stop();
    else if (!m_heldTimer.isActive())
        m_heldTimer.start(m_timing.responseMs);
}

// From the event loop: a sender clears its request in flight only after
// reporting its outcome.
void CRpcController::sendHeldSoon()
{
    if (!m_held.isEmpty())
        QMetaObject::invokeMethod(
            this, [this] { sendHeld(); }, Qt::QueuedConnection);
}

void CRpcController::failHeld()
{
    m_heldTimer.stop();
    // The list is emptied before the loop, so the sendHeldSoon call inside responseErrorCommand
    // finds nothing to send over the lost link, and a command added by a receiver does not disturb
    // the iteration.
    const QList<HeldCommand> held = std::exchange(m_held, {});
    for (const HeldCommand& command : held)
        responseErrorCommand(command.method, tr("Disconnected"));
}

void CRpcController::requestCheckConnection()
{
    // On a network link the reply to this echo, not the sender's own Connected signal, makes the
    // controller report Connected.
    sendCommand("echo", QVariantMap{{"ok", true}, {"login", "rpc"}, {"password", m_password}}, true);
}

void CRpcController::connectionTimeout()
{
    // Still true only if no login outcome has arrived. Code 1 marks this time-out for the
    // receiver.
    if (m_connecting) {
        qCDebug(lcCommandSender) << "Unable to connect";
        m_linkCode = 1;
        emit Connected(false, 1);
    }
    m_connecting = false;
}

// The link is reported gone once, however many ways it went.
void CRpcController::onDisconnected()
{
    if (m_linkLost)
        return;
    m_linkLost = true;
    m_linkCode = 0;
    // Cleared before failHeld, or replyArrived would take the held commands' errors for foreign
    // replies and leave the response timer running. It also keeps a later time-out from reporting
    // the old request as failed.
    m_awaited.clear();
    failHeld();
    emit Disconnected();
}

// A link that once answered and then fails is reported gone at once; the
// user connects again. While connecting, the connection time-out decides.
void CRpcController::linkFailed()
{
    if (m_connecting || m_linkLost)
        return;
    qCDebug(lcCommandSender) << "Link lost";
    // Without this, ResponseWaitTimeout could still follow the report of the loss.
    m_responseTimer.stop();
    // Set before onDisconnected emits, so a receiver of Disconnected can already read lossText. A
    // link that ends another way leaves the text as it was.
    m_lossText = lossReason(activeSender()->linkLoss());
    onDisconnected();
}

QString CRpcController::lossText() const
{
    return m_lossText;
}

void CRpcController::responseWaitTimeout()
{
    // Taken out before waitEnded emits: a receiver may send a new request, which sets m_awaited
    // again and must not be the one reported here.
    const QString unanswered = std::exchange(m_awaited, {});
    waitEnded();
    if (!unanswered.isEmpty())
        emit RequestFailed(unanswered, tr("No answer from the printer"));
}

void CRpcController::waitEnded()
{
    emit ResponseWaitTimeout();
    qCDebug(lcCommandSender) << "response timeout";
    // The empty name is not echo, so on a network link this changes nothing and the connection
    // deadline keeps deciding. On USB it ends the connecting phase.
    endConnecting(QString());
}

void CRpcController::replyArrived(const QString& method)
{
    // With set_speed awaited, a reply to state returns here and the clock runs on; the reply to
    // set_speed stops it. With nothing awaited, any method passes.
    if (!m_awaited.isEmpty() && method != m_awaited)
        return;
    m_awaited.clear();
    m_responseTimer.stop();
}

void CRpcController::endConnecting(const QString& method)
{
    if (m_netSender && method != QLatin1String("echo"))
        return;
    m_connecting = false;
}

void CRpcController::requestGetState()
{
    sendCommand("state", kOk, true);
}
void CRpcController::requestGetDashboardState()
{
    sendCommand("dashboard_state", kOk, true);
}
void CRpcController::requestGetTemperature()
{
    sendCommand("get_temperature", QVariantMap{{"temperature", 0}}, true);
}

void CRpcController::requestMoveAxis(int iDirection, int iTools, float posX, float posY, float posZ)
{
    sendCommand(
        "move_axis",
        QVariantMap{{"direction", iDirection}, {"tool", iTools}, {"pos_x", posX}, {"pos_y", posY}, {"pos_z", posZ}},
        true);
}

void CRpcController::requestMoveAxisToHome(int, int iAxis)
{
    // The first argument is not sent; only the axis reaches the printer.
    sendCommand("move_to_home", QVariantMap{{"axis", iAxis}}, true);
}

void CRpcController::requestSetBlinkLed(bool bDefault, uchar iRed, uchar iGreen, uchar iBlue)
{
    sendCommand("set_blink_led",
                QVariantMap{{"red", int(iRed)}, {"green", int(iGreen)}, {"blue", int(iBlue)}, {"default", bDefault}},
                true);
}

void CRpcController::requestGetBlinkLed()
{
    sendCommand("get_blink_led", kZeroLed, true);
}
void CRpcController::requestSaveBlinkLed()
{
    sendCommand("save_blink_led", kZeroLed, true);
}

void CRpcController::requestPreheatNozzle(int iTool, bool bHeating)
{
    sendCommand("preheat_nozzle", QVariantMap{{"extruder", iTool}, {"heating", bHeating}}, true);
}

void CRpcController::requestGetPreheatNozzleTemp()
{
    sendCommand("get_preheat_temperature", QVariantMap{{"t1", 0}, {"t2", 0}, {"t", 0}}, true);
}

void CRpcController::requestSetPreheatNozzleTemp(int iTool, int iMaterial, float T)
{
    sendCommand("set_preheat_temperature", QVariantMap{{"extruder", iTool}, {"material", iMaterial}, {"t", T}}, true);
}

void CRpcController::requestSetSpeed(int speed)
{
    sendCommand("set_speed", QVariantMap{{"speed", speed}}, true);
}
void CRpcController::requestSetFanSpeed(int speed)
{
    sendCommand("set_fan_speed", QVariantMap{{"speed", speed}}, true);
}

void CRpcController::requestChangeTemperature(int iTool, float fTemp)
{
    sendCommand("change_temperature", QVariantMap{{"extruder", iTool}, {"temperature", fTemp}}, true);
}

void CRpcController::requestSelectFile(int fileLocation, QString fileName)
{
    sendCommand("select_file", QVariantMap{{"file_location", fileLocation}, {"file_name", fileName}}, true);
}

void CRpcController::requestGetFilesList(int fileLocation, QString dirName)
{
    // File and directory listings share m_listNames and m_sDirName, so only one may run. A second
    // request fails at once with an empty list and leaves the running one untouched.
    if (m_listing) {
        emit ResponseGetFilesList(false, fileLocation, QStringList());
        return;
    }
    m_listNames.clear();
    m_sDirName = dirName;
    m_listing = true;
    getFilesList(fileLocation, 0, m_sDirName);
}

void CRpcController::requestGetDirList(int fileLocation, QString dirName)
{
    if (m_listing) {
        emit ResponseGetDirList(false, fileLocation, QStringList());
        return;
    }
    m_listNames.clear();
    m_sDirName = dirName;
    m_listing = true;
    getDirList(fileLocation, 0, m_sDirName);
}

void CRpcController::requestGetFreeSpace(int fileLocation)
{
    sendCommand("get_free_space", QVariantMap{{"dir_location", fileLocation}}, true);
}

void CRpcController::sendPrinting(const QVariant& start, bool stop, bool pause)
{
    // Recorded when asked, because start may be a number: a delayed start of 30 sends start 30
    // with stop and pause false, and counts as "start". A further request overwrites the record.
    m_printingAsked = stop ? QStringLiteral("stop") : pause ? QStringLiteral("pause") : QStringLiteral("start");
    sendCommand("printing", QVariantMap{{"start", start}, {"stop", stop}, {"pause", pause}}, true);
}

void CRpcController::requestStartPrinting()
{
    sendPrinting(true, false, false);
}
void CRpcController::requestDelayStartPrinting(qlonglong iTimeout)
{
    sendPrinting(iTimeout, false, false);
}
void CRpcController::requestStopPrinting()
{
    sendPrinting(false, true, false);
}
void CRpcController::requestPausePrinting()
{
    sendPrinting(false, false, true);
}

void CRpcController::getFilesList(int fileLocation, int ind, QString dirName)
{
    // Without the timer flag a listing step neither becomes m_awaited nor starts the response
    // timer.
    sendCommand("get_file_name",
                QVariantMap{{"file_location", fileLocation}, {"parent_dir", dirName}, {"file_ind", ind}}, false);
}

void CRpcController::getDirList(int fileLocation, int ind, QString dirName)
{
    sendCommand("get_dir_name", QVariantMap{{"dir_location", fileLocation}, {"parent_dir", dirName}, {"dir_ind", ind}},
                false);
}

void CRpcController::requestShutdown()
{
    sendCommand("shutdown", kOk, true);
}
void CRpcController::requestReboot()
{
    sendCommand("reboot", kOk, true);
}
void CRpcController::requestResetMainBoard()
{
    sendCommand("reset_main_board", kOk, true);
}
void CRpcController::requestResetCamera()
{
    sendCommand("reset_camera", kOk, true);
}
void CRpcController::requestExecuteGCode(QString retStr)
{
    sendCommand("execute_gcode", QVariantMap{{"gcode", retStr}}, true);
}

void CRpcController::trackHeating(const QVariantMap& r)
{
    // A reply without the field reads as false and so lifts the refusal in deliver. m_heating
    // changes before the signal, so a receiver that sends a command meets the new state.
    const bool heating = r.value("heating").toBool();
    if (heating != m_heating) {
        m_heating = heating;
        emit ResponseHeating(heating);
    }
}

void CRpcController::trackState(const QVariantMap& r)
{
    // m_lastState begins at 0, so a first reply with state 0 emits nothing.
    const int state = r.value("state").toInt();
    if (state != m_lastState) {
        m_lastState = state;
        emit ResponseState(state);
    }
}

// Only a confirmed service command drops the link.
void CRpcController::disconnectAfterService(bool ok)
{
    // The delayed call does nothing if onDisconnected has already run by then, thanks to
    // m_linkLost.
    if (ok)
        QTimer::singleShot(m_timing.serviceDisconnectMs, this, &CRpcController::onDisconnected);
}

bool CRpcController::listingReply(const QVariantMap& r, bool files)
{
    const bool ok = r.value("ok").toBool();
    const int location = r.value(files ? "file_location" : "dir_location").toInt();
    // Wide enough that the printer's last index plus one cannot overflow.
    const qint64 next = qint64(r.value(files ? "cur_file_index" : "cur_dir_index").toInt()) + 1;
    const int total = r.value(files ? "total_files" : "total_dirs").toInt();
    // However many entries the printer claims, a listing ends at kMaxListing,
    // as failed: a printer that never stops is not listed for ever.
    const bool withinCap = m_listNames.size() < kMaxListing;
    if (ok && withinCap) {
        // Replies bring one entry at a time. With a total of 3, index 0 gives next 1 and asks on,
        // while index 2 gives next 3 and ends the listing. The 10000th name is still taken; a
        // further reply ends it as failed, with those 10000 names.
        m_listNames.append(r.value(files ? "file_name" : "dir_name").toString());
        if (next < total) {
            // The step goes through the event loop, so the sender can finish with the current
            // reply first. The cast to int loses nothing, since next is below total, itself an
            // int.
            QTimer::singleShot(m_timing.listingStepMs, this, [this, files, location, next = int(next)] {
                if (files)
                    getFilesList(location, next, m_sDirName);
                else
                    getDirList(location, next, m_sDirName);
            });
            return true;
        }
    }
    // Cleared before the signal, so a receiver can start the next listing straight away.
    m_listing = false;
    if (files)
        emit ResponseGetFilesList(ok && withinCap, location, m_listNames);
    else
        emit ResponseGetDirList(ok && withinCap, location, m_listNames);
    return false;
}

void CRpcController::responseCommand(QString method, QVariant params)
{
    sendHeldSoon();
    const QVariantMap r = params.toMap();
    const bool ok = r.value("ok").toBool();
    // A missing field reads as 0, so a short reply yields zeros and not an error.
    const auto f = [&r](const char* key) { return r.value(key).toFloat(); };
    if (method == "echo") {
        qCDebug(lcCommandSender) << "Connected";
        if (!ok) {
            if (auto* net = qobject_cast<CNetCommandSender*>(m_netSender))
                net->stopReconnecting();
            m_linkCode = 2;
        }
        // Cleared before the signal, so that a link failing while receivers run counts as the loss
        // of a live link.
        m_connecting = false;
        // A reply without ok is also reported as connected, told apart by code 2.
        emit Connected(true, m_linkCode);
    } else if (method == "get_temperature") {
        trackState(r);
        trackHeating(r);
        emit ResponseGetTemperature(f("t1"), f("t2"), f("t3"), r.value("heaterOn1").toBool(),
                                    r.value("heaterOn2").toBool(), r.value("heaterOn3").toBool());
    } else if (method == "move_axis") {
        emit ResponseMoveAxis(ok, f("pos_x"), f("pos_y"), f("pos_z"));
    } else if (method == "move_to_home") {
        emit ResponseMoveAxisToHome(ok);
    } else if (method == "save_blink_led") {
        emit ResponseSaveBlinkLed(ok);
    } else if (method == "preheat_nozzle") {
        emit ResponsePreheatNozzle(ok);
    } else if (method == "set_preheat_temperature") {
        emit ResponseSetPreheatNozzleTemp(ok, f("t"), f("t1"), f("t2"), f("t3"));
    } else if (method == "get_preheat_temperature") {
        emit ResponseGetPreheatNozzleTemp(ok, f("t"), f("t1"), f("t2"), f("t3"));
    } else if (method == "set_blink_led") {
        emit ResponseSetBlinkLed(ok);
    } else if (method == "get_blink_led") {
        emit ResponseGetBlinkLed(ok, uchar(r.value("red").toUInt()), uchar(r.value("green").toUInt()),
                                 uchar(r.value("blue").toUInt()));
    } else if (method == "set_speed") {
        emit ResponseSetSpeed(ok, r.value("speed").toInt());
    } else if (method == "change_temperature") {
        emit ResponseChangeTemperature(ok);
    } else if (method == "set_fan_speed") {
        emit ResponseSetFanSpeed(ok);
    } else if (method == "execute_gcode") {
        emit ResponseExecuteGCode(ok, r.value("ret_str").toString());
    } else if (method == "select_file") {
        emit ResponseSelectFile(ok);
    } else if (method == "printing") {
        printingReply(r, ok);
    } else if (method == "state") {
        // The state is believed only with ok, whereas the heating flag is taken from a reply
        // without ok as well.
        if (ok)
            trackState(r);
        trackHeating(r);
    } else if (method == "dashboard_state") {
        const QString program = r.value("programm").toString();
        if (ok && program != m_lastProgram) {
            m_lastProgram = program;
            // Forgetting the old text makes the state text go out again for the new program, even
            // if it reads the same; an empty text still equals the cleared one and stays silent.
            m_lastStateStr.clear();
            emit ResponseSelectedFileName(program);
        }
        if (ok)
            trackState(r);
        const QString text = r.value("state_str").toString();
        if (text != m_lastStateStr) {
            m_lastStateStr = text;
            emit ResponseStateStr(text);
        }
        trackHeating(r);
        emit ResponseDashboardState(ok, r.value("printing_delayed").toBool(), r.value("progress").toInt(),
                                    qlonglong(r.value("elapsed_time").toInt()),
                                    qlonglong(r.value("time_remains").toInt()), r.value("fan_speed").toInt(),
                                    r.value("print_speed").toInt(), f("t1"), f("t2"), f("t3"));
    } else if (method == "get_file_name" || method == "get_dir_name") {
        // True means another entry is on its way, so the return skips replyArrived and
        // endConnecting until the listing ends.
        if (listingReply(r, method == "get_file_name"))
            return;
    } else if (method == "get_free_space") {
        emit ResponseGetFreeSpace(ok, r.value("dir_location").toInt(), r.value("total_size").toULongLong(),
                                  r.value("free_size").toULongLong(), r.value("available_size").toULongLong());
    } else if (method == "shutdown") {
        emit ResponseShutdown(ok);
        disconnectAfterService(ok);
    } else if (method == "reboot") {
        emit ResponseReboot(ok);
        disconnectAfterService(ok);
    } else if (method == "reset_main_board") {
        emit ResponseResetMainBoard(ok);
        disconnectAfterService(ok);
    } else if (method == "reset_camera") {
        emit ResponseResetCamera(ok);
    }
    replyArrived(method);
    endConnecting(method);
}

void CRpcController::printingReply(const QVariantMap& r, bool ok)
{
    // A reply that does not repeat its flag answers the request that was sent.
    QString form = std::exchange(m_printingAsked, {});
    // The first true flag wins, in this order, and replaces the recorded form. A non-zero number
    // in start counts as true.
    for (const char* flag : {"start", "stop", "pause"}) {
        if (r.value(flag).toBool()) {
            form = QLatin1String(flag);
            break;
        }
    }
    if (form == QLatin1String("start"))
        emit ResponseStartPrinting(ok);
    else if (form == QLatin1String("stop"))
        emit ResponseStopPrinting(ok);
    else if (form == QLatin1String("pause"))
        emit ResponsePausePrinting(ok);
    if (!ok)
        emit RequestFailed(QStringLiteral("printing"), tr("Refused by the printer"));
}

// Also called by failHeld for commands that were not sent, so a held request ends with the same
// typed failure signal as one the printer turned down.
void CRpcController::responseErrorCommand(QString method, QString params)
{
    qCDebug(lcCommandSender) << params << method;
    sendHeldSoon();
    if (method == QLatin1String("echo") && m_netSender && m_connecting) {
        // A login answered with an error ends the link; the sender must not log in again.
        if (auto* net = qobject_cast<CNetCommandSender*>(m_netSender))
            net->stopReconnecting();
        // Stored before Connected(false, 0) goes out, so a receiver can read loginError. With
        // m_connecting false, the connection deadline later stays silent.
        m_loginError = params;
        m_connecting = false;
        m_responseTimer.stop();
        emit Connected(false, 0);
        return;
    }
    // Stands in for readings in the failure signals, so receivers need not take 0 for a
    // temperature.
    const float t = kNoTemperature;
    if (method == "get_temperature")
        emit ResponseGetTemperature(t, t, t, false, false, false);
    else if (method == "state")
        emit ResponseState(-1);
    else if (method == "dashboard_state")
        emit ResponseDashboardState(false, false, 0, 0, 0, 0, 0, t, t, t);
    else if (method.contains(QLatin1String("move_axis")))
        emit ResponseMoveAxis(false, 0, 0, 0);
    else if (method == "move_to_home")
        emit ResponseMoveAxisToHome(false);
    else if (method == "save_blink_led")
        emit ResponseSaveBlinkLed(false);
    else if (method == "preheat_nozzle")
        emit ResponsePreheatNozzle(false);
    else if (method == "set_blink_led")
        emit ResponseSetBlinkLed(false);
    else if (method == "change_temperature")
        emit ResponseChangeTemperature(false);
    else if (method == "set_fan_speed")
        emit ResponseSetFanSpeed(false);
    else if (method == "select_file")
        emit ResponseSelectFile(false);
    else if (method == "shutdown")
        emit ResponseShutdown(false);
    else if (method == "reboot")
        emit ResponseReboot(false);
    else if (method == "reset_main_board")
        emit ResponseResetMainBoard(false);
    else if (method == "reset_camera")
        emit ResponseResetCamera(false);
    else if (method == "set_preheat_temperature")
        emit ResponseSetPreheatNozzleTemp(false, t, t, t, t);
    else if (method == "get_preheat_temperature")
        emit ResponseGetPreheatNozzleTemp(false, t, t, t, t);
    else if (method == "get_blink_led")
        emit ResponseGetBlinkLed(false, 0, 0, 0);
    else if (method == "set_speed")
        emit ResponseSetSpeed(false, 0);
    else if (method == "execute_gcode")
        emit ResponseExecuteGCode(false, params);
    else if (method == "printing")
        emit ResponseErrorPrinting();
    else if (method == "get_file_name" || method == "get_dir_name") {
        // Ends the listing before the signal, as listingReply does. The names gathered so far are
        // not passed on: receivers get an empty list and location 0.
        m_listing = false;
        if (method == "get_file_name")
            emit ResponseGetFilesList(false, 0, QStringList());
        else
            emit ResponseGetDirList(false, 0, QStringList());
    } else if (method == "get_free_space")
        emit ResponseGetFreeSpace(false, 0, 0, 0, 0);
    // Comes after the typed signal, so a failed user request gives both. A poll refused during the
    // hand-over gives only the typed one.
    if (CAbstractCommandSender::isUserRequest(method))
        emit RequestFailed(method, params);
    else if (!m_handingOver && CAbstractCommandSender::isStatusQuery(method))
        emit PollFailed(params);
    // During a hand-over this clears the m_awaited that deliver has just set, so a request refused
    // on the spot is not reported again by the time-out.
    replyArrived(method);
    endConnecting(method);
}
