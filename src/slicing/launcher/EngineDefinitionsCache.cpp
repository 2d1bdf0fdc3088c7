#include "EngineDefinitionsCache.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include "EngineDefinitions.h"

namespace EngineDefinitionsCache {

// FNV-1a, 64 bits.
quint64 checksum(const char* data, qint64 size)
{
    quint64 h = 14695981039346656037ull;
    for (qint64 i = 0; i < size; ++i) {
        h ^= static_cast<unsigned char>(data[i]);
        h *= 1099511628211ull;
    }
    return h;
}

namespace {

constexpr quint32 kMagic = 0x4b564443; // "KVDC"
constexpr quint32 kVersion = 2;
constexpr int kHashBytes = 8;

bool contentHash(const QString& path, quint64* hash)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    *hash = checksum(bytes.constData(), bytes.size());
    return true;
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

bool readPayload(QDataStream& in, EngineDefinitions* d)
{
    quint32 magic = 0, version = 0;
    in >> magic >> version;
    if (magic != kMagic || version != kVersion)
        return false;
    const bool sourcesOk = readItems(in, [&] {
        QString path;
        bool found = false;
        quint64 stored = 0, now = 0;
        if (!readText(in, &path))
            return false;
        in >> found >> stored;
        d->sources.append(path);
        return contentHash(path, &now) == found && now == stored;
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

bool read(const QString& cacheFile, EngineDefinitions* definitions)
{
    QFile file(cacheFile);
    return file.open(QIODevice::ReadOnly) && fromBytes(file.readAll(), definitions);
}

bool fromBytes(QByteArray bytes, EngineDefinitions* definitions)
{
    if (bytes.size() < kHashBytes)
        return false;
    const int payload = bytes.size() - kHashBytes;
    quint64 stored = 0;
    QDataStream(bytes.mid(payload)) >> stored;
    if (stored != checksum(bytes.constData(), payload))
        return false;
    bytes.truncate(payload);
    QDataStream in(bytes);
    EngineDefinitions d;
    if (!readPayload(in, &d))
        return false;
    *definitions = std::move(d);
    return true;
}

void write(const QString& cacheFile, const EngineDefinitions& d)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << kMagic << kVersion << quint32(d.sources.size());
        for (const QString& path : d.sources) {
            quint64 hash = 0;
            const bool found = contentHash(path, &hash);
            out << path << found << hash;
        }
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
    if (read(cache, definitions))
        return true;
    EngineDefinitions parsed;
    if (!parsed.load(definitionFile))
        return false;
    write(cache, parsed);
    *definitions = std::move(parsed);
    return true;
}

} // namespace EngineDefinitionsCache
