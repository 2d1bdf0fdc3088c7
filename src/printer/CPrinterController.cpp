#include "CPrinterController.h"

#include "CRpcController.h"

CPrinterController::CPrinterController(QObject* parent)
    : QObject(parent)
{
}

CPrinterController::~CPrinterController()
{
    delete m_pRpcController;
}
