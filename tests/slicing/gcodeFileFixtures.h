#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSignalSpy>
#include <QStringList>

// Files and progress of the G-code writer tests.

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// "<missing>" for a file that cannot be read, so that it never passes for an empty one.
inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The source's lines joined by "\n" with a final line end.
inline QByteArray lines(const QStringList& list)
{
    return (list.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

inline QList<int> progressValues(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& args : spy)
        values.append(args.at(0).toInt());
    return values;
}
