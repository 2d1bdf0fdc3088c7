/*
 * Declares a value type for one directory entry, with its fields behind a pointer that is null
 * until a full constructor or a setter fills it. Copying duplicates the fields, and the static
 * comparisons take a sort key so that listings can be ordered by name, date or size.
 */
#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <memory>

class QUrl;

namespace korvftp {

// One directory entry of a listing. A default-made info is invalid; any setter makes it valid
// with every other field at its default.
class QUrlInfo
{
public:
    // One bit per right, laid out as in a Unix mode, so values combine with |. Mode 0644 is
    // ReadOwner | WriteOwner | ReadGroup | ReadOther, which is 0x1A4.
    enum PermissionSpec {
        ReadOwner = 0x100,
        WriteOwner = 0x80,
        ExeOwner = 0x40,
        ReadGroup = 0x20,
        WriteGroup = 0x10,
        ExeGroup = 0x08,
        ReadOther = 0x04,
        WriteOther = 0x02,
        ExeOther = 0x01
    };
    enum SortKey { SortByName = 0, SortByLastModified = 1, SortBySize = 2 };

    QUrlInfo();
    QUrlInfo(const QUrlInfo& other);
    QUrlInfo(const QString& name, int permissions, const QString& owner, const QString& group, qint64 size,
             const QDateTime& lastModified, const QDateTime& lastRead, bool isDir, bool isFile, bool isSymLink,
             bool isWritable, bool isReadable, bool isExecutable);
    QUrlInfo(const QUrl& url, int permissions, const QString& owner, const QString& group, qint64 size,
             const QDateTime& lastModified, const QDateTime& lastRead, bool isDir, bool isFile, bool isSymLink,
             bool isWritable, bool isReadable, bool isExecutable);
    QUrlInfo& operator=(const QUrlInfo& other);
    virtual ~QUrlInfo();

    // Record is private, so an override in a derived class has to call the base setter to store
    // its value.
    virtual void setName(const QString& name);
    virtual void setDir(bool b);
    virtual void setFile(bool b);
    virtual void setSymLink(bool b);
    virtual void setOwner(const QString& s);
    virtual void setGroup(const QString& s);
    virtual void setSize(qint64 size);
    virtual void setWritable(bool b);
    virtual void setReadable(bool b);
    virtual void setPermissions(int p);
    virtual void setLastModified(const QDateTime& dt);
    void setLastRead(const QDateTime& dt);

    bool isValid() const { return d != nullptr; }
    QString name() const;
    int permissions() const;
    QString owner() const;
    QString group() const;
    qint64 size() const;
    QDateTime lastModified() const;
    QDateTime lastRead() const;
    bool isDir() const;
    bool isFile() const;
    bool isSymLink() const;
    bool isWritable() const;
    bool isReadable() const;
    bool isExecutable() const;

    bool operator==(const QUrlInfo& other) const;
    bool operator!=(const QUrlInfo& other) const { return !operator==(other); }

    static bool greaterThan(const QUrlInfo& i1, const QUrlInfo& i2, int sortBy);
    static bool lessThan(const QUrlInfo& i1, const QUrlInfo& i2, int sortBy);
    static bool equal(const QUrlInfo& i1, const QUrlInfo& i2, int sortBy);

private:
    // The order of the fields matters: the full constructor fills them by position. The defaults
    // describe a readable, writable plain file.
    struct Record
    {
        QString name;
        int permissions = 0;
        QString owner;
        QString group;
        qint64 size = 0;
        QDateTime lastModified;
        QDateTime lastRead;
        bool isDir = false;
        bool isFile = true;
        bool isSymLink = false;
        bool isWritable = true;
        bool isReadable = true;
        bool isExecutable = false;
    };
    // Makes the Record if there is none, so calling it turns an invalid info valid.
    Record& record();

    std::unique_ptr<Record> d;
};

} // namespace korvftp

// Lets an info travel in a QVariant. The macro must stand outside the namespace and needs the
// public default and copy constructors.
Q_DECLARE_METATYPE(korvftp::QUrlInfo)
