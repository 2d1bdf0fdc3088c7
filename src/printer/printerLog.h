#pragma once

#include <QByteArray>
#include <QLoggingCategory>

// Debug lines of the printer link; a disabled line costs nothing.
Q_DECLARE_LOGGING_CATEGORY(lcJsonRpc)
Q_DECLARE_LOGGING_CATEGORY(lcCommandSender)
Q_DECLARE_LOGGING_CATEGORY(lcUsbLink)
Q_DECLARE_LOGGING_CATEGORY(lcConnect)

// The text with the value of every "password" member shown as "***".
QByteArray withoutPasswords(const QByteArray& json);
