/*
 * Maps the printer's state code to what the controls may do, and keeps the code and flags between
 * reports. controlsFor() sorts the code into a phase, then starts from default controls and
 * changes what that phase needs; sectorEnabled() answers for the menu from the result.
 * setPrintingDelayed() and setHeating() give true just on a change, and linkEnded() puts every
 * field back to its starting value.
 */
#include "dashboard/DashboardState.h"

DashboardState::Phase DashboardState::phaseOf(int code)
{
    switch (code) {
    case PrinterIdle:
    case 2:
    case 3:
    case 4:
    case 8:
    case 9:
    case 10: return Phase::Halted;
    case PrinterReady: return Phase::Ready;
    case 12: return Phase::ReadyIfProgram;
    case PrinterPrinting: return Phase::Printing;
    case PrinterPaused:
    case 13:
    case 14: return Phase::Paused;
    default: return Phase::Other;
    }
}

DashboardState::Controls DashboardState::controlsFor(int code, bool programShown, bool printingDelayed)
{
    Controls c;
    Phase phase = phaseOf(code);
    // Code 12 is settled here, before the switch: with a program shown it acts as ready, otherwise
    // as other.
    if (phase == Phase::ReadyIfProgram)
        phase = programShown ? Phase::Ready : Phase::Other;
    switch (phase) {
    case Phase::Ready:
        // Without a shown program the three print buttons keep their defaults, disabled and
        // unchecked. With one, a delayed start disables Print and enables Stop, and no delay does
        // the reverse.
        if (programShown) {
            c.print = {!printingDelayed, false};
            c.stop = {printingDelayed, false};
        }
        break;
    case Phase::Printing:
        c.print = {false, true};
        c.pause = {true, false};
        c.stop = {true, false};
        c.fileAndJogSectors = false;
        c.temperatureButtons = true;
        c.preheat = false;
        break;
    case Phase::Paused:
        c.print = {false, true};
        c.pause = {true, true};
        c.stop = {true, false};
        c.temperatureButtons = true;
        c.preheat = false;
        break;
    case Phase::Halted:
        c.preheat = false;
        c.speedButtons = false;
        break;
    case Phase::ReadyIfProgram:
    case Phase::Other: c.keepPrintButtons = true; break;
    }
    return c;
}

// Build level, filament and the web shop lead nowhere yet; settings never changes.
bool DashboardState::Controls::sectorEnabled(Sector sector) const
{
    switch (sector) {
    case SectorDashboard:
    case SectorSettings:
    case SectorCamera: return true;
    case SectorSelectFile:
    case SectorJog: return fileAndJogSectors;
    default: return false;
    }
}

bool DashboardState::takeCode(int code)
{
    if (code < 0)
        return false;
    m_code = code;
    return true;
}

bool DashboardState::setPrintingDelayed(bool delayed)
{
    if (delayed == m_printingDelayed)
        return false;
    m_printingDelayed = delayed;
    return true;
}

bool DashboardState::setHeating(bool heating)
{
    if (heating == m_heating)
        return false;
    m_heating = heating;
    return true;
}

void DashboardState::setGroupBlocked(ControlGroup group, bool blocked)
{
    // One flag serves the four other groups, so freeing any of them clears a mark that another one
    // set.
    if (group != GroupFile)
        m_waitingReply = blocked;
}

void DashboardState::linkEnded()
{
    // Code 0 falls in the halted phase, so until the next report the print, pre-heat and speed
    // controls are off.
    m_code = PrinterIdle;
    m_printingDelayed = false;
    m_heating = false;
    m_waitingReply = false;
}
