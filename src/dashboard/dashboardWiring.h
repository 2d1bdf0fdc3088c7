#pragma once

class CControlForm;
class CRpcController;

// Connects the dashboard's 26 requests to the command controller's request
// slots and the controller's 30 replies, its print error and its reports of
// failed requests to the dashboard's response slots.
// Connections are unique, so wiring the same pair again changes nothing.
void connectDashboard(CControlForm* dashboard, CRpcController* controller);
