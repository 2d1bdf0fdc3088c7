#pragma once

#include <QtGlobal>

// What the dashboard enables and shows for the printer's reported state, and
// whether one of its requests still waits for a reply. It knows no widgets:
// the form asks it and applies the answer.
class DashboardState
{
public:
    // The state codes of the printer's replies that the panel tells apart by name.
    // The printer reports other codes as well; phaseOf() sorts every code.
    enum PrinterState { PrinterIdle = 0, PrinterReady = 5, PrinterPrinting = 6, PrinterPaused = 7 };

    // What a state code lets the user do on the dashboard page.
    enum class Phase {
        Halted,         // 0, 2-4, 8-10: no print, pre-heat or speed control
        Ready,          // 5: a shown program can start
        ReadyIfProgram, // 12: as Ready while a program is shown, else the print buttons stay
        Printing,       // 6
        Paused,         // 7, 13, 14
        Other,          // 1, 11, 15 and up: the print buttons stay as they are
    };

    // The round menu's sectors, clockwise from three o'clock.
    enum Sector {
        SectorBuildLevel = 0,
        SectorFilament = 1,
        SectorDashboard = 2,
        SectorSettings = 3,
        SectorSelectFile = 4,
        SectorJog = 5,
        SectorCamera = 6,
        SectorShop = 7,
        SectorCount = 8
    };

    // The controls a request blocks until its reply, one group per page.
    enum ControlGroup { GroupJog = 0, GroupLed = 1, GroupDashboard = 2, GroupPreheat = 3, GroupFile = 4 };

    struct PrintButton
    {
        bool enabled = false;
        bool checked = false;
        bool operator==(const PrintButton& o) const { return enabled == o.enabled && checked == o.checked; }
    };

    // The dashboard page and the menu for one state.
    struct Controls
    {
        bool keepPrintButtons = false; // Print, Pause and Stop stay as they are
        PrintButton print, pause, stop;
        bool temperatureButtons = false; // the +/- of the while-printing temperature panels shown
        bool preheat = true;             // the PRE-HEAT button
        bool speedButtons = true;
        bool fileAndJogSectors = true; // menu sectors select file and jog
        bool sectorEnabled(Sector sector) const;
    };

    // A delayed start can no longer be cancelled this close to it.
    static constexpr qint64 kLastCancelSeconds = 14;

    static Phase phaseOf(int code);
    static Controls controlsFor(int code, bool programShown, bool printingDelayed);

    // The last state code taken; 0 until the first.
    int code() const { return m_code; }
    // Takes a reported code; a negative one (a failed poll) leaves the last and gives false.
    bool takeCode(int code);
    Controls controls(bool programShown) const { return controlsFor(m_code, programShown, m_printingDelayed); }

    bool printingDelayed() const { return m_printingDelayed; }
    // True when the flag changed.
    bool setPrintingDelayed(bool delayed);
    bool heating() const { return m_heating; }
    // True when the flag changed.
    bool setHeating(bool heating);
    // While printing, the heating flag holds Pause and Stop as well.
    bool heatingHoldsPrintControls() const { return m_code == PrinterPrinting; }
    bool stopLocked(qint64 secondsLeft) const { return m_printingDelayed && secondsLeft <= kLastCancelSeconds; }
    // A Pause click refused while a request waits leaves Pause as the state shows it.
    bool pauseStaysChecked() const { return m_code == PrinterPaused; }

    bool waitingReply() const { return m_waitingReply; }
    // Blocking a group marks a request in flight, freeing it clears the mark; the file
    // buttons follow the storage browser's selection, not a request, and leave it alone.
    void setGroupBlocked(ControlGroup group, bool blocked);
    void clearWaiting() { m_waitingReply = false; }

    // The link ended: nothing of the printer's last state holds, and the next
    // link starts from the printer idle and not heating.
    void linkEnded();

private:
    int m_code = PrinterIdle;
    bool m_printingDelayed = false;
    bool m_heating = false;
    bool m_waitingReply = false;
};
