/*
 * Holds one listing entry in a Record on the heap that may be absent; a null pointer is what makes
 * an info invalid. The setters go through record(), which makes the Record on first use, while the
 * getters check the pointer and answer with empty, zero or false values. Copies get a Record of
 * their own, so changing one info leaves the others alone. The comparison functions for sorting go
 * through the getters and so accept invalid infos too.
 */
#include "ftp/QUrlInfo.h"

#include <QUrl>

namespace korvftp {

QUrlInfo::QUrlInfo() = default;

// An invalid source gives an invalid copy. Because this constructor is declared, the class has no
// implicit move, and std::move() on an info copies as well.
QUrlInfo::QUrlInfo(const QUrlInfo& other) : d(other.d ? std::make_unique<Record>(*other.d) : nullptr)
{}

// The values fill Record by position, so their order must match its fields. Two swapped bools
// would still compile.
QUrlInfo::QUrlInfo(const QString& name, int permissions, const QString& owner, const QString& group, qint64 size,
                   const QDateTime& lastModified, const QDateTime& lastRead, bool isDir, bool isFile, bool isSymLink,
                   bool isWritable, bool isReadable, bool isExecutable)
    : d(std::make_unique<Record>(Record{name, permissions, owner, group, size, lastModified, lastRead, isDir, isFile,
                                        isSymLink, isWritable, isReadable, isExecutable}))
{}

// The name is the decoded last part of the path: /pub/a%20b.txt gives "a b.txt". A path ending in
// a slash gives an empty name, yet the info is valid.
QUrlInfo::QUrlInfo(const QUrl& url, int permissions, const QString& owner, const QString& group, qint64 size,
                   const QDateTime& lastModified, const QDateTime& lastRead, bool isDir, bool isFile, bool isSymLink,
                   bool isWritable, bool isReadable, bool isExecutable)
    : QUrlInfo(url.fileName(QUrl::FullyDecoded), permissions, owner, group, size, lastModified, lastRead, isDir, isFile,
               isSymLink, isWritable, isReadable, isExecutable)
{}

QUrlInfo& QUrlInfo::operator=(const QUrlInfo& other)
{
    // Self-assignment needs no copy. Otherwise the new Record is complete before the old one is
    // freed.
    if (this != &other)
        d = other.d ? std::make_unique<Record>(*other.d) : nullptr;
    return *this;
}

QUrlInfo::~QUrlInfo() = default;

QUrlInfo::Record& QUrlInfo::record()
{
    if (!d)
        d = std::make_unique<Record>();
    return *d;
}

void QUrlInfo::setName(const QString& name)
{
    record().name = name;
}
void QUrlInfo::setDir(bool b)
{
    record().isDir = b;
}
void QUrlInfo::setFile(bool b)
{
    record().isFile = b;
}
void QUrlInfo::setSymLink(bool b)
{
    record().isSymLink = b;
}
void QUrlInfo::setOwner(const QString& s)
{
    record().owner = s;
}
void QUrlInfo::setGroup(const QString& s)
{
    record().group = s;
}
void QUrlInfo::setSize(qint64 size)
{
    record().size = size;
}
void QUrlInfo::setWritable(bool b)
{
    record().isWritable = b;
}
void QUrlInfo::setReadable(bool b)
{
    record().isReadable = b;
}
// Stores the bits alone. The readable, writable and executable flags are separate fields and don't
// follow them.
void QUrlInfo::setPermissions(int p)
{
    record().permissions = p;
}
void QUrlInfo::setLastModified(const QDateTime& dt)
{
    record().lastModified = dt;
}
void QUrlInfo::setLastRead(const QDateTime& dt)
{
    record().lastRead = dt;
}

QString QUrlInfo::name() const
{
    return d ? d->name : QString();
}
int QUrlInfo::permissions() const
{
    return d ? d->permissions : 0;
}
QString QUrlInfo::owner() const
{
    return d ? d->owner : QString();
}
QString QUrlInfo::group() const
{
    return d ? d->group : QString();
}
qint64 QUrlInfo::size() const
{
    return d ? d->size : 0;
}
QDateTime QUrlInfo::lastModified() const
{
    return d ? d->lastModified : QDateTime();
}
QDateTime QUrlInfo::lastRead() const
{
    return d ? d->lastRead : QDateTime();
}
bool QUrlInfo::isDir() const
{
    return d && d->isDir;
}
// False on an invalid info, but Record starts with isFile true, so a bare setName() turns this
// answer to true.
bool QUrlInfo::isFile() const
{
    return d && d->isFile;
}
bool QUrlInfo::isSymLink() const
{
    return d && d->isSymLink;
}
bool QUrlInfo::isWritable() const
{
    return d && d->isWritable;
}
bool QUrlInfo::isReadable() const
{
    return d && d->isReadable;
}
bool QUrlInfo::isExecutable() const
{
    return d && d->isExecutable;
}

bool QUrlInfo::operator==(const QUrlInfo& other) const
{
    // Two invalid infos are equal; an invalid one differs from any valid one, even one whose
    // fields are all defaults.
    if (!d || !other.d)
        return !d && !other.d;
    const Record& a = *d;
    const Record& b = *other.d;
    return a.name == b.name && a.permissions == b.permissions && a.owner == b.owner && a.group == b.group
           && a.size == b.size && a.lastModified == b.lastModified && a.lastRead == b.lastRead && a.isDir == b.isDir
           && a.isFile == b.isFile && a.isSymLink == b.isSymLink && a.isWritable == b.isWritable
           && a.isReadable == b.isReadable && a.isExecutable == b.isExecutable;
}

// Names compare by character code, so case counts: "a" is greater than "B". An unknown key gives
// false.
bool QUrlInfo::greaterThan(const QUrlInfo& i1, const QUrlInfo& i2, int sortBy)
{
    switch (sortBy) {
    case SortByName: return i1.name() > i2.name();
    case SortByLastModified: return i1.lastModified() > i2.lastModified();
    case SortBySize: return i1.size() > i2.size();
    default: return false;
    }
}

bool QUrlInfo::lessThan(const QUrlInfo& i1, const QUrlInfo& i2, int sortBy)
{
    return !greaterThan(i1, i2, sortBy);
}

bool QUrlInfo::equal(const QUrlInfo& i1, const QUrlInfo& i2, int sortBy)
{
    switch (sortBy) {
    case SortByName: return i1.name() == i2.name();
    case SortByLastModified: return i1.lastModified() == i2.lastModified();
    case SortBySize: return i1.size() == i2.size();
    default: return false;
    }
}

} // namespace korvftp
