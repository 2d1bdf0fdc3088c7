#pragma once

#include "app/SystemReason.h"

#include <QDir>
#include <QMetaType>
#include <QString>

// A file that could not be written and the system's reason.
struct WriteFailure
{
    QString file;
    QString reason;

    bool isNull() const { return file.isEmpty(); }
    // The file on one line and the reason on the next, for messages.
    QString text() const { return QDir::toNativeSeparators(file) + QLatin1Char('\n') + SystemReason::shown(reason); }
};

Q_DECLARE_METATYPE(WriteFailure)
