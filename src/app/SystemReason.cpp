/*
 * Recognises a system reason by comparing it with the text Qt gives for a few known error numbers,
 * then returns the translation.
 */
#include "app/SystemReason.h"

#include <cerrno>

namespace {

struct KnownReason
{
    int error;
    const char* text; // the system's own English words
};

// The macro only marks the words for translation; tr() looks them up at run time under the same
// context.
const KnownReason kKnownReasons[] = {
    {ENOENT, QT_TRANSLATE_NOOP("SystemReason", "No such file or directory")},
    {EACCES, QT_TRANSLATE_NOOP("SystemReason", "Permission denied")},
    {EPERM, QT_TRANSLATE_NOOP("SystemReason", "Operation not permitted")},
    {ENOSPC, QT_TRANSLATE_NOOP("SystemReason", "No space left on device")},
    {EDQUOT, QT_TRANSLATE_NOOP("SystemReason", "Disk quota exceeded")},
    {EFBIG, QT_TRANSLATE_NOOP("SystemReason", "File too large")},
    {EROFS, QT_TRANSLATE_NOOP("SystemReason", "Read-only file system")},
};

} // namespace

QString SystemReason::shown(const QString& reason)
{
    for (const KnownReason& known : kKnownReasons) {
        // Both sides come in the system's language, so the match doesn't depend on English.
        if (reason == qt_error_string(known.error))
            return tr(known.text);
    }
    return reason;
}
