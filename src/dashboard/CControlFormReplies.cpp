/*
 * Turns the printer's answers into what the dashboard shows and which controls can be used. Most
 * replies free a control group whatever their result, while values reach the temperature, preheat,
 * speed and LED panels on success. m_state holds the heating, delay and waiting flags, and
 * reapplyState runs after changes that may affect the buttons. Failure texts cover the status
 * label for a time, with m_sStateText keeping the last state text for restoring. Print replies
 * also bring the next poll forward, and maintenance replies drive a retry loop that emits the
 * request again.
 */
#include "dashboard/CControlForm.h"

#include "app/MessageBoxes.h"
#include "dashboard/CBlinkLedControl.h"
#include "dashboard/CFtpControl.h"
#include "dashboard/CPreheatControl.h"
#include "dashboard/CSpeedControl.h"
#include "dashboard/CTemperatureControl.h"
#include "printer/NoTemperature.h"
#include "ui_controlForm.h"

#include <QDebug>
#include <QTime>

// The printer's replies to the dashboard's requests and polls.

namespace {

using State = DashboardState;

const char* const kProgramFormat = "<p><font color=\"navy\">%1</font></p>";

// The remaining time: hh:mm:ss within a day, else the hours past midnight of
// the first day counted on, unpadded. A time past its end shows none left.
QString remainingTimeText(qint64 seconds)
{
    seconds = qMax<qint64>(0, seconds);
    const qint64 days = seconds / 86400;
    // Taking the whole days off first keeps the value below 86400, so it fits an int and addSecs
    // does not wrap past midnight.
    const QTime time = QTime(0, 0, 0, 0).addSecs(int(seconds - days * 86400));
    if (days == 0)
        return time.toString(QStringLiteral("hh:mm:ss"));
    // 90061 seconds are one day and 01:01:01, shown as "25:01:01".
    return QStringLiteral("%1:%2").arg(days * 24 + time.hour()).arg(time.toString(QStringLiteral("mm:ss")));
}

// The program's name without folders and extension, in upper case.
QString programName(QString s)
{
    const int dot = s.lastIndexOf(QLatin1Char('.'));
    // A dot in first place does not count as the start of an extension, so such a name is not cut
    // down to nothing.
    if (dot > 0)
        s.truncate(dot);
    // Backslashes are looked for first; a forward slash separates folders only when the path has
    // no backslash. "/sd/part.v2.x3g" loses its last extension, then its folder, and becomes
    // "PART.V2".
    int slash = s.lastIndexOf(QLatin1Char('\\'));
    if (slash < 0)
        slash = s.lastIndexOf(QLatin1Char('/'));
    if (slash > 0)
        s.remove(0, slash + 1);
    return s.toUpper();
}

QString quotedList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << QLatin1Char('"') + name + QLatin1Char('"');
    return QLatin1Char('(') + quoted.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

// A failed poll reports a negative code: the screen keeps the last state.
void CControlForm::responseState(int iState)
{
    applyState(iState);
}

void CControlForm::responseStateStr(QString str)
{
    // Kept apart from the label, so that printControlDone can bring the state back after a failure
    // text has covered it.
    m_sStateText = str;
    // The new state text already replaces any failure on show, so that failure's timer has nothing
    // left to end.
    m_failureTimer.stop();
    ui->labelTextMessage->setText(str);
}

// Leaves m_sStateText alone, so the covered state is not lost. Starting a running timer begins its
// period anew, which keeps repeated failures on show.
void CControlForm::showFailure(const QString& text)
{
    ui->labelTextMessage->setText(text);
    m_failureTimer.start(m_timing.failureShownMs);
}

void CControlForm::responseRequestFailed(QString, QString reason)
{
    showFailure(tr("Not carried out: %1").arg(reason));
}

// Each failed poll renews the text: while the printer answers every poll with
// an error, the text stays.
void CControlForm::responsePollFailed(QString reason)
{
    showFailure(reason.isEmpty() ? tr("The printer's state could not be read.")
                                 : tr("The printer's state could not be read: %1").arg(reason));
}

void CControlForm::responseSelectedFileName(QString sFileName)
{
    // The label gets markup, so the name is escaped: a "<" or "&" in a file name then shows as
    // itself instead of being read as a tag or entity.
    ui->labelProgName->setText(QString::fromLatin1(kProgramFormat).arg(programName(sFileName).toHtmlEscaped()));
    reapplyState();
}

void CControlForm::responseHeating(bool bHeating)
{
    // The return value of setHeating decides whether the buttons are touched at all.
    if (m_state.setHeating(bHeating))
        applyHeating();
}

void CControlForm::applyHeating()
{
    const bool heating = m_state.heating();
    // Heating blocks manual changes of temperature and speed; its end enables them again.
    for (CTemperatureControl* panel : {m_pTemperatureLeft, m_pTemperatureRight, m_pTemperatureBed})
        panel->setButtonsEnabled(!heating);
    m_pSpeedControl->setButtonsEnabled(!heating);
    // Pause and stop follow the heating only when the state says so; otherwise they are left as
    // they are.
    if (m_state.heatingHoldsPrintControls()) {
        ui->pushButtonPause->setEnabled(!heating);
        ui->pushButtonStop->setEnabled(!heating);
    }
}

void CControlForm::responseGetTemperature(float T1, float T2, float T3, bool bHeater1, bool bHeater2, bool bHeater3)
{
    const struct
    {
        CPreheatControl* panel;
        float T;
        bool heating;
    } tools[] = {{m_pPreheatLeft, T1, bHeater1}, {m_pPreheatRight, T2, bHeater2}, {m_pPreheatBed, T3, bHeater3}};
    for (const auto& tool : tools) {
        // A heater without a reading is skipped whole: its heating flag is not applied either, and
        // the panel keeps both old values.
        if (tool.T == kNoTemperature)
            continue;
        tool.panel->setHeating(tool.heating);
        tool.panel->setCurrentTemperature(tool.T);
    }
}

void CControlForm::responseDashboardState(bool bOk, bool bPrintingDelayed, int, qlonglong, qlonglong iTimeRemains,
                                          int iFanSpeed, int iPrintSpeed, float T1, float T2, float T3)
{
    // A failed reply carries no usable values, so time, speeds and temperatures keep what they
    // last showed.
    if (!bOk)
        return;
    ui->labelTime->setText(remainingTimeText(iTimeRemains));
    // The legend and the buttons are redone only when setPrintingDelayed returns true, not on each
    // poll.
    if (m_state.setPrintingDelayed(bPrintingDelayed)) {
        ui->labelTimeLegend->setText(bPrintingDelayed ? tr("TIME REMAINS TO START PRINTING") : tr("TIME REMAINS"));
        reapplyState();
    }
    m_pSpeedControl->setSpeed(iPrintSpeed, iFanSpeed);
    const struct
    {
        CTemperatureControl* panel;
        float T;
    } tools[] = {{m_pTemperatureLeft, T1}, {m_pTemperatureRight, T2}, {m_pTemperatureBed, T3}};
    for (const auto& tool : tools)
        if (tool.T != kNoTemperature)
            tool.panel->setCurrentTemperature(tool.T);
    // Comes after reapplyState, so the lock has the last word on the stop button in this reply. It
    // can only disable here; enabling is left to the other paths.
    if (m_state.stopLocked(iTimeRemains))
        ui->pushButtonStop->setEnabled(false);
}

// The jog buttons are freed on failure too, or a refused move would leave them held.
void CControlForm::responseMoveAxis(bool, float, float, float)
{
    releaseGroup(State::GroupJog);
}

void CControlForm::responseMoveAxisToHome(bool)
{
    releaseGroup(State::GroupJog);
}

void CControlForm::responseGetBlinkLed(bool bOk, uchar iRed, uchar iGreen, uchar iBlue)
{
    // The wait is over with a failed answer as well; the colours are taken over only from a good
    // one.
    m_state.clearWaiting();
    if (bOk)
        m_pBlinkLed->setBlinkLed(iRed, iGreen, iBlue);
    releaseGroup(State::GroupLed);
}

// After a delay the colour is read back through onUpdateBlinkLed, and responseGetBlinkLed then
// shows what the printer reports.
void CControlForm::responseSetBlinkLed(bool)
{
    releaseGroup(State::GroupLed);
    if (!m_bSkipLedRead)
        QTimer::singleShot(m_timing.ledReadBackMs, this, &CControlForm::onUpdateBlinkLed);
    // The skip holds for one reply: it is cleared here whether or not it was used, so the next one
    // reads back again.
    m_bSkipLedRead = false;
}

void CControlForm::responseSaveBlinkLed(bool)
{
    releaseGroup(State::GroupLed);
}

void CControlForm::responsePreheatNozzle(bool)
{
    releaseGroup(State::GroupPreheat);
}

// Takes over each target on its own; one equal to kNoTemperature leaves the shown or stored value
// alone.
void CControlForm::applyPreheatTargets(float T0, float T1, float T_abs, float T_pla)
{
    if (T0 != kNoTemperature)
        m_pPreheatLeft->setPreheatTemperature(T0);
    if (T1 != kNoTemperature)
        m_pPreheatRight->setPreheatTemperature(T1);
    if (T_abs != kNoTemperature) {
        // The bed has one panel but two targets. Both are stored, and the panel gets the one whose
        // material button is checked, so an ABS target arriving while PLA is checked changes
        // m_fBedPreheatAbs and not the display.
        m_fBedPreheatAbs = T_abs;
        if (ui->pushButtonABS->isChecked())
            m_pPreheatBed->setPreheatTemperature(T_abs);
    }
    if (T_pla != kNoTemperature) {
        m_fBedPreheatPla = T_pla;
        if (ui->pushButtonPLA->isChecked())
            m_pPreheatBed->setPreheatTemperature(T_pla);
    }
}

// A refused request carries no targets: what is shown stays.
void CControlForm::responseGetPreheatNozzleTemp(bool bOk, float T0, float T1, float T_abs, float T_pla)
{
    // Freed before the result is looked at, so a refusal does not leave the preheat controls held.
    releaseGroup(State::GroupPreheat);
    if (bOk)
        applyPreheatTargets(T0, T1, T_abs, T_pla);
}

// On success the reply itself brings the targets to show. On failure they are asked for again, and
// the answer arrives in responseGetPreheatNozzleTemp.
void CControlForm::responseSetPreheatNozzleTemp(bool bOk, float T0, float T1, float T_abs, float T_pla)
{
    releaseGroup(State::GroupPreheat);
    if (bOk) {
        applyPreheatTargets(T0, T1, T_abs, T_pla);
        return;
    }
    // Asked once this reply has been handled: the sender is still busy with it now.
    QMetaObject::invokeMethod(this, &CControlForm::GetPreheatNozzleTemp, Qt::QueuedConnection);
}

void CControlForm::responseSetSpeed(bool, int)
{
    releaseGroup(State::GroupDashboard);
}

void CControlForm::responseChangeTemperature(bool)
{
    releaseGroup(State::GroupDashboard);
}

void CControlForm::responseSetFanSpeed(bool)
{
    releaseGroup(State::GroupDashboard);
}

// Common end of start, stop, pause and printing errors. The group is freed first and the state
// applied second, so the state decides which buttons stay enabled.
void CControlForm::printControlDone(bool bOk)
{
    releaseGroup(State::GroupDashboard);
    reapplyState();
    // A success, late as it may be, replaces what its time-out said.
    if (bOk && m_failureTimer.isActive()) {
        // Stopped along with restoring the text, so the old failure's time-out does not act on a
        // label that already shows the state.
        m_failureTimer.stop();
        ui->labelTextMessage->setText(m_sStateText);
    }
    // Asks for a poll ahead of time, on success and failure alike, so the screen soon follows what
    // the command did.
    pollSoon(m_timing.printShotMs);
}

void CControlForm::responseStartPrinting(bool bOk)
{
    printControlDone(bOk);
}

void CControlForm::responseStopPrinting(bool bOk)
{
    printControlDone(bOk);
}

void CControlForm::responsePausePrinting(bool bOk)
{
    printControlDone(bOk);
}

// Has no result of its own and counts as a failure, so a failure text on show stays.
void CControlForm::responseErrorPrinting()
{
    printControlDone(false);
}

void CControlForm::responseSelectFile(bool bOk)
{
    // A refused file leaves the user on the current page with the FTP connection still up, ready
    // for another choice.
    if (!bOk)
        return;
    emit SetTitle(tr("DASHBOARD"));
    m_pFtpControl->stopFtpConnection();
    ui->stackedWidget->setCurrentIndex(PageDashboard);
    pollSoon(m_timing.pageShotMs);
}

void CControlForm::responseExecuteGCode(bool, QString resStr)
{
    qDebug() << resStr;
    // The reply overwrites the input line whether the command succeeded or not.
    ui->lineEditGCode->setText(QStringLiteral("%1").arg(resStr));
}

void CControlForm::responseWaitTimeout()
{
    // With no reply to free them, the four groups are enabled by hand. reapplyState has to follow,
    // since enabling whole groups ignores what the printer's state or heating forbids.
    m_state.clearWaiting();
    // The file buttons are the storage browser's to free.
    for (State::ControlGroup group : {State::GroupJog, State::GroupDashboard, State::GroupLed, State::GroupPreheat})
        setControlsEnabled(group, true);
    reapplyState();
}

void CControlForm::responseGetDirList(bool bOk, int fileLocation, QStringList dirName)
{
    qDebug().noquote() << (bOk ? "true" : "false") << fileLocation << quotedList(dirName);
}

void CControlForm::responseGetFilesList(bool bOk, int fileLocation, QStringList fileName)
{
    qDebug().noquote() << (bOk ? "true" : "false") << fileLocation << quotedList(fileName);
}

void CControlForm::responseGetFreeSpace(bool bOk, int fileLocation, qulonglong iTotal, qulonglong iFree,
                                        qulonglong iAvailable)
{
    qDebug().noquote() << (bOk ? "true" : "false") << fileLocation << iTotal << iFree << iAvailable;
}

// Maintenance commands: a failure is retried three times before the warning.
// The boxes do not wait: the link may end while one is open.

void CControlForm::maintenanceReply(bool bOk, int& iRetries, void (CControlForm::*retry)(), const QString& success,
                                    const QString& failure)
{
    if (bOk) {
        iRetries = 0;
        openMessageBox(this, QMessageBox::Information, tr("Information"), success);
    } else if (iRetries <= 2) {
        ++iRetries;
        QTimer::singleShot(m_timing.retryMs, this, retry);
    } else {
        // Back to zero, as after a success, so the next command gets its full number of tries.
        iRetries = 0;
        openMessageBox(this, QMessageBox::Warning, tr("Warning"), failure);
    }
}

void CControlForm::responseShutdown(bool bOk)
{
    maintenanceReply(bOk, m_iShutdownRetries, &CControlForm::onShutdown, tr("The machine is turned off."),
                     tr("Failed to turn off the machine!"));
}

void CControlForm::responseReboot(bool bOk)
{
    maintenanceReply(bOk, m_iRebootRetries, &CControlForm::onReboot,
                     tr("The machine is rebooted.\nYou will be able to reconnect after about 2-3 minutes."),
                     tr("Failed to reboot the machine!"));
}

void CControlForm::responseResetMainBoard(bool bOk)
{
    maintenanceReply(bOk, m_iResetBoardRetries, &CControlForm::onResetMainBoard,
                     tr("The main board of the machine is reset.\n"
                        "You will be able to reconnect after about 2-3 minutes."),
                     tr("Failed to reset the main board of the machine!"));
}

void CControlForm::responseResetCamera(bool bOk)
{
    maintenanceReply(bOk, m_iResetCameraRetries, &CControlForm::onResetCamera,
                     tr("The video camera has been successfully reset."), tr("Failed to reset the video camera."));
}

// This slot and the three after it pass a request on as a signal; maintenanceReply calls them
// again for its retries.
void CControlForm::onShutdown()
{
    emit Shutdown();
}

void CControlForm::onReboot()
{
    emit Reboot();
}

void CControlForm::onResetMainBoard()
{
    emit ResetMainBoard();
}

void CControlForm::onResetCamera()
{
    emit ResetCamera();
}

void CControlForm::onUpdateBlinkLed()
{
    emit GetBlinkLed();
}
