#pragma once

#include "app/CGlobalSettings.h"
#include "liveSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The first-start profile files; tests outside tests/profiles define it.
#ifndef KORV_FIRSTSTART_DIR
#define KORV_FIRSTSTART_DIR KORV_TEST_DATA_DIR "/firststart"
#endif

// A fresh data folder with an empty profile folder, as start-up leaves it.
class profileFolder
{
public:
    profileFolder()
    {
        CGlobalSettings::dataDir = m_dir.path();
        QDir(m_dir.path()).mkpath(QStringLiteral("profile/materials"));
    }

    QString path(const QString& name) const { return m_dir.path() + QStringLiteral("/profile/") + name; }

    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    bool exists(const QString& name) const { return QFile::exists(path(name)); }

    QStringList files() const { return QDir(path(QString())).entryList(QDir::Files, QDir::Name); }

    // Files as the first start writes them.
    static QByteArray fixture(const QString& name)
    {
        QFile file(QStringLiteral(KORV_FIRSTSTART_DIR "/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QStringList fixtureMaterials()
    {
        return QDir(QStringLiteral(KORV_FIRSTSTART_DIR "/materials")).entryList(QDir::Files, QDir::Name);
    }

    void installFixtures() const
    {
        write(QStringLiteral("defprofile"), fixture(QStringLiteral("defprofile")));
        write(QStringLiteral("listsettings"), fixture(QStringLiteral("listsettings")));
        for (const QString& material : fixtureMaterials())
            write(QStringLiteral("materials/") + material, fixture(QStringLiteral("materials/") + material));
    }

private:
    QTemporaryDir m_dir;
};

// Removes the lines of one section, from its name line to its end line.
inline QByteArray withoutSection(QByteArray text, const QByteArray& name)
{
    const int from = text.indexOf(name + '\n');
    const QByteArray endLine = "END_" + name + "\n";
    const int to = text.indexOf(endLine, from);
    if (from >= 0 && to > from)
        text.remove(from, to + endLine.size() - from);
    return text;
}

// Replaces the value line of key inside one section.
inline QByteArray withValue(QByteArray text, const QByteArray& section, const QByteArray& key, const QByteArray& value)
{
    const int from = text.indexOf(section + '\n');
    const int keyAt = text.indexOf("$" + key + ": ", from);
    const int lineEnd = text.indexOf('\n', keyAt);
    if (from >= 0 && keyAt > from)
        text.replace(keyAt, lineEnd - keyAt, "$" + key + ": " + value);
    return text;
}
