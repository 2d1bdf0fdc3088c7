#pragma once

// What the launcher tells the driver about itself, beside the engine's report.
namespace LauncherReport {

// Start of the launcher's own lines on standard error; the driver keeps
// them in the engine log even before the engine's banner.
constexpr char kLinePrefix[] = "Vidazedeviv: ";

// A launcher started with this switch and a machine definition file loads
// the definitions, then waits for its run's arguments on standard input,
// each ended by a NUL byte; it ends with nothing done when the input closes
// without any. The banner names the switch when the launcher takes it.
constexpr char kStandbySwitch[] = "--standby";

// Exit code of a launcher that could not start the engine.
constexpr int kEngineNotStarted = 127;

// Exit code of a launcher that did not start the engine for a reason that its
// line that starts with kNotRunLine gives.
constexpr int kNotRun = 124;
constexpr char kNotRunLine[] = "Not run: ";

// Start of the line in which the launcher's check of the G-code says why it
// refuses it.
constexpr char kGCodeCheckLine[] = "G-code check: ";

// Exit code of a launcher whose engine ended well but left a G-code that is
// not whole; the kGCodeCheckLine line says why.
constexpr int kIncompleteGCode = 125;
constexpr char kIncompleteGCodeText[] = "the G-code is incomplete: ";
// The cause, alone, of a G-code that is whole but empty: the engine found
// nothing to print in the models.
constexpr char kNoLayersCause[] = "it holds no layers";

// Exit code of a launcher whose engine wrote a G-code that prints past the
// plate's edge, or where a position is not a number; the kGCodeCheckLine line
// says how far, or that.
constexpr int kOffPlateGCode = 123;
constexpr char kOffPlateText[] = "the print leaves the plate: ";
constexpr char kUnknownPointCause[] = "a printing move goes to a position that is not a number";

// An engine ended by a signal makes the launcher end with this plus the signal.
constexpr int kSignalBase = 128;

} // namespace LauncherReport
