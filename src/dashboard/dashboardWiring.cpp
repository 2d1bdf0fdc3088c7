/*
 * Joins the dashboard and the command controller through signals and slots alone, so neither has
 * to call the other directly. Requests run from dashboard signals to controller slots, and replies
 * run back from controller signals to dashboard slots. Two local helpers fix the direction and the
 * connection type, which leaves one line for each pair.
 */
#include "dashboard/dashboardWiring.h"

#include "dashboard/CControlForm.h"
#include "printer/CRpcController.h"

void connectDashboard(CControlForm* dashboard, CRpcController* controller)
{
    using D = CControlForm;
    using C = CRpcController;
    // Qt can only recognise a duplicate connection when the slot is a member function pointer, so
    // a lambda passed here would defeat the unique flag. The generic parameters also need names
    // with a single overload; an overloaded signal or slot has to be picked with qOverload first.
    const auto request = [&](auto signal, auto slot) {
        QObject::connect(dashboard, signal, controller, slot, Qt::UniqueConnection);
    };
    // The same helper with sender and receiver exchanged. The unique flag leaves the delivery
    // automatic: a direct call when the receiver lives in the emitting thread, a queued one
    // otherwise.
    const auto response = [&](auto signal, auto slot) {
        QObject::connect(controller, signal, dashboard, slot, Qt::UniqueConnection);
    };

    // Each pair is checked by the compiler, so a slot whose arguments do not fit its signal fails
    // to build instead of failing at run time.
    request(&D::GetState, &C::requestGetState);
    request(&D::GetDashboardState, &C::requestGetDashboardState);
    request(&D::GetTemperature, &C::requestGetTemperature);
    request(&D::ExecuteGCode, &C::requestExecuteGCode);
    request(&D::SetSpeed, &C::requestSetSpeed);
    request(&D::ChangeTemperature, &C::requestChangeTemperature);
    request(&D::SetFanSpeed, &C::requestSetFanSpeed);
    request(&D::MoveAxis, &C::requestMoveAxis);
    request(&D::MoveAxisToHome, &C::requestMoveAxisToHome);
    request(&D::GetBlinkLed, &C::requestGetBlinkLed);
    request(&D::SetBlinkLed, &C::requestSetBlinkLed);
    request(&D::SaveBlinkLed, &C::requestSaveBlinkLed);
    request(&D::PreheatNozzle, &C::requestPreheatNozzle);
    request(&D::GetPreheatNozzleTemp, &C::requestGetPreheatNozzleTemp);
    request(&D::SetPreheatNozzleTemp, &C::requestSetPreheatNozzleTemp);
    request(&D::SelectFile, &C::requestSelectFile);
    request(&D::StartPrinting, &C::requestStartPrinting);
    request(&D::StopPrinting, &C::requestStopPrinting);
    request(&D::PausePrinting, &C::requestPausePrinting);
    request(&D::GetDirList, &C::requestGetDirList);
    request(&D::GetFilesList, &C::requestGetFilesList);
    // The signal's name ends in Req here, unlike its neighbours, while the slot keeps the usual
    // pattern.
    request(&D::GetFreeSpaceReq, &C::requestGetFreeSpace);
    request(&D::Shutdown, &C::requestShutdown);
    request(&D::Reboot, &C::requestReboot);
    request(&D::ResetMainBoard, &C::requestResetMainBoard);
    request(&D::ResetCamera, &C::requestResetCamera);

    response(&C::ResponseState, &D::responseState);
    response(&C::ResponseStateStr, &D::responseStateStr);
    response(&C::ResponseGetTemperature, &D::responseGetTemperature);
    response(&C::ResponseHeating, &D::responseHeating);
    response(&C::ResponseDashboardState, &D::responseDashboardState);
    response(&C::ResponseExecuteGCode, &D::responseExecuteGCode);
    response(&C::ResponseMoveAxis, &D::responseMoveAxis);
    response(&C::ResponseMoveAxisToHome, &D::responseMoveAxisToHome);
    response(&C::ResponseGetBlinkLed, &D::responseGetBlinkLed);
    response(&C::ResponseSetBlinkLed, &D::responseSetBlinkLed);
    response(&C::ResponseSaveBlinkLed, &D::responseSaveBlinkLed);
    response(&C::ResponsePreheatNozzle, &D::responsePreheatNozzle);
    response(&C::ResponseGetPreheatNozzleTemp, &D::responseGetPreheatNozzleTemp);
    response(&C::ResponseSetPreheatNozzleTemp, &D::responseSetPreheatNozzleTemp);
    response(&C::ResponseSetSpeed, &D::responseSetSpeed);
    response(&C::ResponseChangeTemperature, &D::responseChangeTemperature);
    response(&C::ResponseSetFanSpeed, &D::responseSetFanSpeed);
    response(&C::ResponseWaitTimeout, &D::responseWaitTimeout);
    response(&C::ResponseSelectFile, &D::responseSelectFile);
    response(&C::ResponseStartPrinting, &D::responseStartPrinting);
    response(&C::ResponseStopPrinting, &D::responseStopPrinting);
    response(&C::ResponsePausePrinting, &D::responsePausePrinting);
    // This and the two failure reports below do not answer one particular request signal, so they
    // have no partner in the list above.
    response(&C::ResponseErrorPrinting, &D::responseErrorPrinting);
    response(&C::RequestFailed, &D::responseRequestFailed);
    response(&C::PollFailed, &D::responsePollFailed);
    response(&C::ResponseSelectedFileName, &D::responseSelectedFileName);
    response(&C::ResponseGetDirList, &D::responseGetDirList);
    response(&C::ResponseGetFilesList, &D::responseGetFilesList);
    response(&C::ResponseGetFreeSpace, &D::responseGetFreeSpace);
    response(&C::ResponseShutdown, &D::responseShutdown);
    response(&C::ResponseReboot, &D::responseReboot);
    response(&C::ResponseResetMainBoard, &D::responseResetMainBoard);
    response(&C::ResponseResetCamera, &D::responseResetCamera);
}
