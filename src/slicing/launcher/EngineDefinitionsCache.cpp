#include "slicing/launcher/EngineDefinitionsCache.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cstring>

#include "app/RegularFile.h"
#include "slicing/launcher/EngineDefinitions.h"
#include "slicing/launcher/FileStamp.h"

namespace {

// The cache's checksum and the files' hashes: eight bytes a step, each step a
// bijection of the state, so that any one changed word changes the result;
// the last bytes, the length and a final mix close it.
constexpr quint64 kChecksumSeed = 0x9e3779b97f4a7c15ull;
constexpr quint64 kMultiplier = 0xff51afd7ed558ccdull;

quint64 checksumWords(quint64 h, const char* data, qint64 words)
{
    for (qint64 i = 0; i < words; ++i) {
        quint64 word;
        std::memcpy(&word, data + 8 * i, 8);
        h = (h ^ word) * kMultiplier;
        h ^= h >> 32;
    }
    return h;
}

quint64 finishChecksum(quint64 h, const char* tail, int tailBytes, qint64 size)
{
    quint64 last = 0;
    std::memcpy(&last, tail, size_t(tailBytes));
    h = (h ^ last) * kMultiplier;
    h = (h ^ quint64(size)) * kMultiplier;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 33);
}

} // namespace

namespace EngineDefinitionsCache {

quint64 checksum(const char* data, qint64 size)
{
    const qint64 whole = size / 8 * 8;
    return finishChecksum(checksumWords(kChecksumSeed, data, whole / 8), data + whole, int(size - whole), size);
}

namespace {

constexpr quint32 kMagic = 0x4b564443; // "KVDC"
constexpr quint32 kVersion = 4;
constexpr int kHashBytes = 8;

// The checksum of a file's bytes, read through one block on the stack: a
// slice reads these files once, and fresh memory for them costs more than
// the reading. The stamp is taken before the reading.
bool contentHash(const QString& path, quint64* hash, FileStamp* stamp)
{
    QFile file;
    if (RegularFile::open(&file, path) != RegularFile::Status::Ok)
        return false;
    *stamp = FileStamp::ofOpen(file.handle());
    char block[1 << 16];
    quint64 h = kChecksumSeed;
    qint64 size = 0;
    for (;;) {
        // Filled whole but at the end, so that every block but the last holds whole words.
        qint64 filled = 0;
        for (qint64 n;
             filled < qint64(sizeof block) && (n = file.read(block + filled, qint64(sizeof block) - filled)) > 0;)
            filled += n;
        size += filled;
        if (size > EngineDefinitions::kMaxFileBytes)
            return false;
        if (filled < qint64(sizeof block)) {
            const qint64 whole = filled / 8 * 8;
            h = checksumWords(h, block, whole / 8);
            *hash = finishChecksum(h, block + whole, int(filled - whole), size);
            return true;
        }
        h = checksumWords(h, block, qint64(sizeof block) / 8);
    }
}

qint64 remaining(const QDataStream& in)
{
    return in.device()->size() - in.device()->pos();
}

// Reads a count that the rest of the stream can hold (each item takes at
// least four bytes), so a damaged count never allocates.
bool readCount(QDataStream& in, quint32* count)
{
    in >> *count;
    return in.status() == QDataStream::Ok && qint64(*count) * 4 <= remaining(in);
}

template <typename Item>
bool readItems(QDataStream& in, Item&& item)
{
    quint32 count = 0;
    if (!readCount(in, &count))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        if (!item() || in.status() != QDataStream::Ok)
            return false;
    }
    return true;
}

// A string or byte array whose stored length fits in what is left.
template <typename Text>
bool readText(QDataStream& in, Text* text)
{
    QIODevice* device = in.device();
    const qint64 at = device->pos();
    quint32 bytes = 0;
    in >> bytes;
    if (in.status() != QDataStream::Ok || (bytes != 0xffffffffu && bytes > remaining(in)) || !device->seek(at))
        return false;
    in >> *text;
    return in.status() == QDataStream::Ok;
}

bool readStrings(QDataStream& in, QStringList* out)
{
    return readItems(in, [&] {
        QString s;
        if (!readText(in, &s))
            return false;
        out->append(s);
        return true;
    });
}

QDataStream& operator>>(QDataStream& in, FileStamp& s)
{
    return in >> s.found >> s.settled >> s.device >> s.inode >> s.size >> s.modifiedNs >> s.changedNs;
}

QDataStream& operator<<(QDataStream& out, const FileStamp& s)
{
    return out << s.found << s.settled << s.device << s.inode << s.size << s.modifiedNs << s.changedNs;
}

// Whether a file still has the content hashed into the cache: taken from its
// stamp when the cache holds a settled one that stat still gives, else read.
// A read that finds the content unchanged gives the source a stamp that
// may now be settled, and staleStamps says so.
bool sourceCurrent(EngineDefinitions::Source* source, bool* staleStamps)
{
    if (source->stamp.settled && FileStamp::of(source->path).sameAs(source->stamp))
        return true;
    quint64 hash = 0;
    FileStamp stamp;
    const bool found = contentHash(source->path, &hash, &stamp);
    if (found != source->found || (found && hash != source->hash))
        return false;
    if (found && stamp.settled) {
        source->stamp = stamp;
        *staleStamps = true;
    }
    return true;
}

bool readPayload(QDataStream& in, EngineDefinitions* d, bool* staleStamps)
{
    quint32 magic = 0, version = 0;
    in >> magic >> version;
    if (magic != kMagic || version != kVersion)
        return false;
    const bool sourcesOk = readItems(in, [&] {
        EngineDefinitions::Source source;
        if (!readText(in, &source.path))
            return false;
        in >> source.found >> source.hash >> source.stamp;
        if (in.status() != QDataStream::Ok || !sourceCurrent(&source, staleStamps))
            return false;
        d->sources.append(source);
        return true;
    });
    if (!sourcesOk || d->sources.isEmpty())
        return false;
    const bool settingsOk = readItems(in, [&] {
        QString key;
        EngineDefinitions::Setting s;
        if (!readText(in, &key) || !readText(in, &s.type) || !readText(in, &s.formula) || !readStrings(in, &s.names))
            return false;
        d->settings.insert(key, s);
        return true;
    });
    QByteArray defaults;
    QJsonParseError error;
    if (!settingsOk || !readText(in, &defaults))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(defaults, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject values = document.object();
    for (auto it = values.begin(); it != values.end(); ++it)
        d->defaults.insert(it.key(), it.value());
    QStringList overrides, extruderKeys;
    if (!readStrings(in, &overrides) || !readStrings(in, &extruderKeys) || !in.atEnd())
        return false;
    d->machineOverrides = QSet<QString>(overrides.begin(), overrides.end());
    d->extruderKeys = QSet<QString>(extruderKeys.begin(), extruderKeys.end());
    return true;
}

void writeStrings(QDataStream& out, const QStringList& strings)
{
    out << quint32(strings.size());
    for (const QString& s : strings)
        out << s;
}

} // namespace

QString pathFor(const QString& definitionFile)
{
    const QFileInfo info(definitionFile);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".cache");
}

bool fromBytes(const QByteArray& bytes, EngineDefinitions* definitions, bool* staleStamps)
{
    if (bytes.size() < kHashBytes)
        return false;
    const int payload = bytes.size() - kHashBytes;
    quint64 stored = 0;
    QDataStream(bytes.mid(payload)) >> stored;
    if (stored != checksum(bytes.constData(), payload))
        return false;
    // Read in place: the stream's buffer shares the bytes.
    QDataStream in(QByteArray::fromRawData(bytes.constData(), payload));
    EngineDefinitions d;
    bool stale = false;
    if (!readPayload(in, &d, &stale))
        return false;
    *definitions = std::move(d);
    if (staleStamps)
        *staleStamps = stale;
    return true;
}

bool read(const QString& cacheFile, EngineDefinitions* definitions, bool* staleStamps)
{
    QFile file(cacheFile);
    return file.open(QIODevice::ReadOnly) && fromBytes(file.readAll(), definitions, staleStamps);
}

void write(const QString& cacheFile, const EngineDefinitions& d)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << kMagic << kVersion << quint32(d.sources.size());
        for (const EngineDefinitions::Source& source : d.sources)
            out << source.path << source.found << source.hash << source.stamp;
        out << quint32(d.settings.size());
        for (auto it = d.settings.begin(); it != d.settings.end(); ++it) {
            out << it.key() << it->type << it->formula;
            writeStrings(out, it->names);
        }
        QJsonObject defaults;
        for (auto it = d.defaults.begin(); it != d.defaults.end(); ++it)
            defaults.insert(it.key(), it.value());
        out << QJsonDocument(defaults).toJson(QJsonDocument::Compact);
        writeStrings(out, d.machineOverrides.values());
        writeStrings(out, d.extruderKeys.values());
        out << checksum(bytes.constData(), bytes.size());
    }
    QSaveFile file(cacheFile);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        file.commit();
}

bool load(const QString& definitionFile, EngineDefinitions* definitions)
{
    const QString cache = pathFor(definitionFile);
    bool staleStamps = false;
    if (read(cache, definitions, &staleStamps)) {
        // Stamps that can now stand for the content save the next run its reads.
        if (staleStamps)
            write(cache, *definitions);
        return true;
    }
    EngineDefinitions parsed;
    if (!parsed.load(definitionFile))
        return false;
    write(cache, parsed);
    *definitions = std::move(parsed);
    return true;
}

} // namespace EngineDefinitionsCache
