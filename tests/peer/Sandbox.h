#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

// The folder under --files where uploads land. Names are single path
// components; nothing is written outside the folder and links are never followed.
class Sandbox
{
public:
    explicit Sandbox(const QString& filesDir);

    QString root() const { return m_root; }
    static bool isValidName(const QString& name);
    // The absolute path of name inside the folder dirs (components below the
    // root), or an empty string when a part is not a valid name or is a link.
    QString pathFor(const QStringList& dirs, const QString& name) const;
    bool makeDir(const QStringList& dirs, const QString& name) const;

    // Records a finished file: its path below the root, size and SHA-256 (not
    // computed in bench mode).
    void addFile(const QString& path);
    QVariantList files() const { return m_files; }
    void clearFiles() { m_files.clear(); }

private:
    QString m_root;
    QVariantList m_files;
};
