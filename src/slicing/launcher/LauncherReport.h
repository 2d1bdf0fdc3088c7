#pragma once

// What the launcher tells the driver about itself, beside the engine's report.
namespace LauncherReport {

// Start of the launcher's own lines on standard error; the driver keeps
// them in the engine log even before the engine's banner.
constexpr char kLinePrefix[] = "Vidazedeviv: ";

// Exit code of a launcher that could not start the engine.
constexpr int kEngineNotStarted = 127;

} // namespace LauncherReport
