#pragma once

#include <QCoreApplication>
#include <QString>

// The system's reason a file could not be written, as the user reads it:
// the common ones (no such file, no permission, disk full, read-only) in the
// user's language, any other as the system gave it.
class SystemReason
{
    Q_DECLARE_TR_FUNCTIONS(SystemReason)

public:
    static QString shown(const QString& reason);
};
