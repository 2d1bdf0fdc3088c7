/*
 * Packs a folder and its direct sub-folders into one file and recreates them from it. Packing
 * first lists and checks the records, so a name or file that could not be read back stops it
 * before the output is opened; then it streams the contents through a QSaveFile. Unpacking walks
 * the records in order and tests each length against the bytes still left before using it. Both
 * directions share the name rules and the percent counter, which each run resets, so one object
 * serves one run at a time.
 */
#include "mainwindow/projectfiles/CProjectContainer.h"

#include "app/SaveFileCommit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTextCodec>
#include <QtEndian>

namespace {

const char kMagic[] = "korvalinder_project_file";
constexpr qint64 kHeaderSize = 100;
// Data moves in blocks of at most this size, never as whole records.
constexpr qint64 kBlockSize = 1 << 20;

// Fixed byte order on every host, matching readNumber in unpack: 300 becomes 2C 01 followed by six
// zero bytes.
QByteArray number(qint64 value)
{
    char bytes[8];
    qToLittleEndian<qint64>(value, bytes);
    return QByteArray(bytes, 8);
}

// A record as the packer writes it; path is empty for a folder record.
struct Record
{
    QString path;
    QByteArray name;
    qint64 size = 0;
};

// unpack joins names to its target folder and relies on this test to stay inside it. The backslash
// is refused on every platform because Windows treats it as a separator.
bool isBareName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// Why the reader would not give a record back as it was; empty when it would.
// An empty file would read back as a folder record.
QString refusal(const Record& record, bool isFile)
{
    if (isFile && record.size <= 0)
        return CProjectContainer::tr("The file is empty: a project cannot hold it.");
    // Counted in UTF-8 bytes, not characters: 100 characters of three bytes each make 300 and are
    // refused.
    if (record.name.size() > CProjectContainer::MaxNameLength)
        return CProjectContainer::tr("Its name is longer than %1 bytes.").arg(CProjectContainer::MaxNameLength);
    // The decoded name is tested because that is what unpack will see. A zero byte is refused
    // since unpack cuts the name there.
    if (!isBareName(CProjectContainer::decodeName(record.name)) || record.name.contains('\0'))
        return CProjectContainer::tr("A project cannot hold a name with \"\\\".");
    return QString();
}

// Appends the files of dir; false, with the file and the reason, for one
// the format cannot give back.
bool appendFiles(const QDir& dir, QList<Record>* records, WriteFailure* failure)
{
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo& file : files) {
        // The size measured here is written ahead of the data, so pack later holds the file to it.
        Record record{file.filePath(), file.fileName().toUtf8(), file.size()};
        const QString reason = refusal(record, true);
        if (!reason.isEmpty()) {
            *failure = {file.filePath(), reason};
            return false;
        }
        records->append(record);
    }
    return true;
}

} // namespace

CProjectContainer::CProjectContainer(QObject* parent) : QObject(parent)
{}

QByteArray CProjectContainer::header()
{
    // The zero byte ends the text part: 24 + 1 + 11 + 1 + 1 = 38 bytes, then 62 line feeds fill up
    // to 100.
    QByteArray bytes = QByteArray(kMagic) + '\n' + "version_2.0" + '\n' + '\0';
    return bytes + QByteArray(int(kHeaderSize - bytes.size()), '\n');
}

QString CProjectContainer::decodeName(const QByteArray& bytes)
{
    QTextCodec::ConverterState state;
    const QString utf8 = QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    // remainingChars catches a sequence cut off at the end: the single byte E9 is incomplete UTF-8
    // and so becomes the Latin-1 letter "é".
    return state.invalidChars == 0 && state.remainingChars == 0 ? utf8 : QString::fromLatin1(bytes);
}

void CProjectContainer::report(qint64 done, qint64 size)
{
    // Rounded down, so 100 appears only once done reaches size: 1999 of 2000 gives 99. An empty
    // total counts as finished.
    const int percent = size > 0 ? int(done * 100 / size) : 100;
    if (percent != m_iLastPercent) {
        m_iLastPercent = percent;
        emit progress(percent);
    }
}

bool CProjectContainer::pack(const QString& folder, const QString& file)
{
    m_iLastPercent = -1;
    m_failure = WriteFailure();
    const QDir top(folder);
    QList<Record> records;
    // The top folder's own files must come first: no record leads back to the top once a folder
    // record has been read.
    if (!top.exists() || !appendFiles(top, &records, &m_failure))
        return false;
    const QStringList subFolders =
        top.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString& sub : subFolders) {
        // Goes in ahead of its files, because unpack puts files into the folder named last.
        // Folders inside a sub-folder are not listed.
        records.append(Record{QString(), sub.toUtf8(), 0});
        const QString reason = refusal(records.last(), false);
        if (!reason.isEmpty()) {
            m_failure = {top.filePath(sub), reason};
            return false;
        }
        if (!appendFiles(QDir(top.filePath(sub)), &records, &m_failure))
            return false;
    }
    // The 16 is the two 8-byte lengths of a record. One file "a.txt" of 10 bytes gives 100 + 16 +
    // 5 + 10 = 131.
    qint64 total = kHeaderSize;
    for (const Record& record : qAsConst(records))
        total += 16 + record.name.size() + record.size;

    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        m_failure = {file, out.errorString()};
        return false;
    }
    qint64 done = 0;
    // Output goes through here so that done ends exactly at total. A short write sets no failure
    // itself; the reason is filled in after the commit.
    auto put = [&](const QByteArray& bytes) {
        if (out.write(bytes) != bytes.size())
            return false;
        done += bytes.size();
        report(done, total);
        return true;
    };
    bool ok = put(header());
    QByteArray block(kBlockSize, Qt::Uninitialized);
    for (const Record& record : qAsConst(records)) {
        ok = ok && put(number(record.name.size())) && put(record.name) && put(number(record.size));
        // After a failure the remaining records pass through here without being opened.
        if (!ok || record.path.isEmpty())
            continue;
        QFile in(record.path);
        const QString changed = tr("The file changed while it was read.");
        if (!in.open(QIODevice::ReadOnly)) {
            m_failure = {record.path, in.errorString()};
            ok = false;
        }
        // Copies exactly the number of bytes announced in the record, whatever the file's length
        // is by now.
        for (qint64 left = record.size; ok && left > 0;) {
            const qint64 read = in.read(block.data(), qMin(left, kBlockSize));
            // A read of 0 with bytes still due means the file has shrunk; a negative result is a
            // read error.
            if (read <= 0) {
                m_failure = {record.path, read < 0 ? in.errorString() : changed};
                ok = false;
                break;
            }
            // Wraps the block without copying it, which holds because put is done with the bytes
            // before the next read overwrites them.
            ok = put(QByteArray::fromRawData(block.constData(), int(read)));
            left -= read;
        }
        // A file that grew since it was measured would break the records after it.
        if (ok && !in.atEnd()) {
            m_failure = {record.path, changed};
            ok = false;
        }
    }
    QString reason;
    if (commitSaveFile(out, ok, &reason))
        return true;
    // A failure already noted names the source file at fault and is kept; otherwise the output
    // file is named.
    if (m_failure.isNull())
        m_failure = {file, reason};
    return false;
}

bool CProjectContainer::unpack(const QString& file, const QString& folder)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) && unpack(&in, folder);
}

// The device must be open, stand at its start and know its size. On false, whatever was already
// written stays in folder.
bool CProjectContainer::unpack(QIODevice* in, const QString& folder)
{
    m_iLastPercent = -1;
    const qint64 size = in->size();
    const QByteArray head = in->read(kHeaderSize);
    if (head.size() != kHeaderSize)
        return false;
    report(kHeaderSize, size);
    const int end = head.indexOf('\0');
    // The magic text may stand anywhere before the zero byte; the version is not compared.
    if (!QString::fromLatin1(head.left(end)).contains(QLatin1String(kMagic)))
        return false;

    const QDir root(folder);
    if (!root.exists())
        return false;
    // Files met before the first folder record therefore land in the top folder.
    QDir current = root;
    // Allocated for the first file record only, so that lengths alone cost
    // nothing; no larger than the bytes left then, which hold every later file.
    QByteArray block;
    qint64 remaining = size - kHeaderSize;
    auto consumed = [&](qint64 bytes) {
        remaining -= bytes;
        report(size - remaining, size);
    };
    auto readNumber = [&](qint64* value) {
        const QByteArray bytes = in->read(8);
        if (bytes.size() != 8)
            return false;
        consumed(8);
        *value = qFromLittleEndian<qint64>(bytes.constData());
        return true;
    };

    while (remaining > 0) {
        qint64 nameLength = 0;
        // These tests come before the read, so a damaged length cannot ask for more than 255
        // bytes.
        if (!readNumber(&nameLength) || nameLength < 0 || nameLength > remaining || nameLength > MaxNameLength)
            return false;
        QByteArray rawName = in->read(nameLength);
        if (rawName.size() != nameLength)
            return false;
        consumed(nameLength);
        // The full stored length has been consumed; only the name is shortened, so a name padded
        // with zero bytes reads as its first part.
        const int nul = rawName.indexOf('\0');
        if (nul >= 0)
            rawName.truncate(nul);
        const QString name = decodeName(rawName);
        qint64 dataLength = 0;
        // The name is tested first: a name length of 0 gives an empty name and ends here, before
        // the data length is read.
        if (!isBareName(name) || !readNumber(&dataLength) || dataLength < 0 || dataLength > remaining)
            return false;

        if (dataLength == 0) {
            // Folders sit directly in the top folder; each comes once.
            if (!root.mkdir(name))
                return false;
            // Later file records go here until the next folder record.
            current.setPath(root.filePath(name));
            continue;
        }
        QFile out(current.filePath(name));
        if (!out.open(QIODevice::WriteOnly))
            return false;
        for (qint64 left = dataLength; left > 0;) {
            if (block.isEmpty())
                block.resize(int(qMin(remaining, kBlockSize)));
            const qint64 read = in->read(block.data(), qMin(left, qint64(block.size())));
            // A read of 0 means the data ends before its announced length.
            if (read <= 0 || out.write(block.constData(), read) != read)
                return false;
            left -= read;
            consumed(read);
        }
        // Brings out write errors that buffering has held back; the destructor would close the
        // file without reporting them.
        if (!out.flush())
            return false;
    }
    return true;
}
