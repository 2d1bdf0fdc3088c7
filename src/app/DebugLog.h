#pragma once

#include <QString>
#include <QtGlobal>

// The debug log: every diagnostic appended as "hh:mm:ss.zzz : message".
namespace DebugLog {

// "korvalinder_log_<date>_<time>.txt" in the given folder.
QString fileNameFor(const QString& folder);

// Opens the log in append mode and installs the message handler.
// Returns false (and installs nothing) when the file cannot be opened.
bool open(const QString& fileName);

// Restores the previous message handler, then closes the file.
void close();

void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg);

} // namespace DebugLog
