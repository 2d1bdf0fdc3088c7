#pragma once

#include "FaultTable.h"
#include "PrinterModel.h"

// What every service of the peer shares.
struct PeerContext
{
    PrinterModel model;
    FaultTable faults;
};
