#pragma once

#include <QCoreApplication>
#include <QString>

// Why an upload failed, and the one sentence that tells the user; both
// upload workers report through it.
class UploadFailure
{
    Q_DECLARE_TR_FUNCTIONS(UploadFailure)
public:
    enum Reason {
        ConnectionRefused,
        ConnectionClosed,
        AddressNotFound,
        ConnectionFailed, // detail: the connection's error text
        StoppedTaking,
        NoAnswer,
        OutOfProtocol,
        EndedEarly,
        FileRefused,
        LineRejected, // detail: how many times the line was rejected
        FileUnreadable,
    };

    // The sentence for reason about the file name.
    static QString text(Reason reason, const QString& name, const QString& detail = QString());
};
