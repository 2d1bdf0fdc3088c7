/*
 * Turns the start of a device into text fit for comparing, and words the log line for files that
 * cannot be opened.
 */
#include "model/StlFormat.h"

#include <QDebug>
#include <QIODevice>

QString StlFormat::headerText(QIODevice* device, int length)
{
    QByteArray bytes = device->read(length);
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(bytes).trimmed().toLower();
}

void logMissingFile(const QString& file)
{
    qDebug().noquote() << QStringLiteral("\"%1\" doesn't exist").arg(file);
}
