#pragma once

#include <QCoreApplication>
#include <QString>

// Checks a printer key file (".pkey") before G-code is enciphered for it,
// and says what is wrong with one that cannot be used.
class PrinterKeyFile
{
    Q_DECLARE_TR_FUNCTIONS(PrinterKeyFile)
public:
    static constexpr qint64 kMaxBytes = 1 << 20;

    // Empty when the file can be used; otherwise why not, for the user.
    static QString problem(const QString& path);
    // What a printer key file holds, for the user.
    static QString formatText();
};
