/*
 * Picks a translatable sentence by reason and puts the file name into it; detail is used by
 * ConnectionFailed and LineRejected alone and ignored otherwise.
 */
#include "printer/UploadFailure.h"

QString UploadFailure::text(Reason reason, const QString& name, const QString& detail)
{
    switch (reason) {
    case ConnectionRefused: return tr("The printer refused the connection: %1 was not sent.").arg(name);
    case ConnectionClosed: return tr("The printer closed the connection: %1 was not sent.").arg(name);
    case AddressNotFound: return tr("The printer's address was not found: %1 was not sent.").arg(name);
    // Here %1 is the detail and %2 the name, the reverse of LineRejected. Passing both to one
    // arg() call keeps a "%2" inside the error text from being replaced.
    case ConnectionFailed: return tr("The connection to the printer failed (%1): %2 was not sent.").arg(detail, name);
    case StoppedTaking: return tr("The printer stopped taking data: %1 was not sent.").arg(name);
    case NoAnswer: return tr("The printer did not answer in time: %1 was not sent.").arg(name);
    case OutOfProtocol: return tr("The printer answered out of protocol: %1 was not sent.").arg(name);
    case EndedEarly: return tr("The printer ended the upload early: %1 was not sent.").arg(name);
    case FileRefused: return tr("The printer refused the file %1.").arg(name);
    case LineRejected: return tr("The printer refused the file %1: a line was rejected %2 times.").arg(name, detail);
    case FileUnreadable: return tr("The file could not be read: %1 was not sent.").arg(name);
    }
    // Reached only by a value outside the enumeration, which gives a null string.
    return QString();
}
