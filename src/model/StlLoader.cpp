#include "model/StlLoader.h"

#include "app/RegularFile.h"
#include "app/shownNumber.h"
#include "model/CPrintableObject.h"
#include "model/CSupportObject.h"
#include "model/StlFormat.h"
#include "model/StlWriter.h"
#include "model/mesh.h"
#include "model/modelLimits.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <glm/common.hpp>

#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>

using namespace StlFormat;

namespace {

constexpr int kReadBlockFacets = 20000;
constexpr int kMinLineBlock = 4096;
constexpr int kLineBlock = 1 << 20;
// Longer lines are cut: a binary file under a "solid" header may have few line ends.
constexpr int kMaxLine = 4 << 20;
// Lines the ASCII counting pass reads without a vertex before it gives up.
constexpr int kLinesBeforeBinary = 21;

// Reads up to length bytes, as many as the device has.
qint64 readFully(QIODevice* device, char* data, qint64 length)
{
    qint64 done = 0;
    while (done < length) {
        const qint64 n = device->read(data + done, length - done);
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

// The message for facet data that ends after `available` bytes of facet
// records: inside the vertices, or else at a normal (a cut attribute pair is
// no error, so the next facet's normal is where the read fails).
void logTruncatedFacet(qint64 available)
{
    const qint64 inRecord = available % kFacetSize;
    if (inRecord >= kNormalSize && inRecord < kNormalSize + kVertexBytes)
        qDebug() << "Failed to read the Vertex of binary STL";
    else
        qDebug() << "Failed to read the Normal of binary STL";
}

// A device that cannot seek, read into memory so that it can.
bool withRandomAccess(QIODevice* device, const std::function<bool(QIODevice*)>& read)
{
    if (!device->isSequential())
        return read(device);
    QByteArray data = device->readAll();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return read(&buffer);
}

// Lines of a device in large blocks, without their "\n".
class LineReader
{
public:
    // The buffer fits what the device holds, up to a block; it is never
    // read beyond what was filled, so it starts uninitialised.
    explicit LineReader(QIODevice* device)
        : m_pDevice(device),
          m_buffer(int(qBound<qint64>(kMinLineBlock, device->bytesAvailable() + 1, kLineBlock)), Qt::Uninitialized)
    {}

    bool next(const char** begin, const char** end)
    {
        for (;;) {
            const char* data = m_buffer.constData();
            const void* nl = std::memchr(data + m_iPos, '\n', size_t(m_iEnd - m_iPos));
            if (nl) {
                *begin = data + m_iPos;
                *end = static_cast<const char*>(nl);
                m_iPos = int(*end - data) + 1;
                return true;
            }
            const bool full = m_iPos == 0 && m_iEnd == kMaxLine;
            if (m_bAtEnd || full) {
                if (m_iPos == m_iEnd)
                    return false;
                *begin = data + m_iPos;
                *end = data + m_iEnd;
                m_iPos = m_iEnd;
                return true;
            }
            fill();
        }
    }

private:
    void fill()
    {
        const int kept = m_iEnd - m_iPos;
        if (kept > 0 && m_iPos > 0)
            std::memmove(m_buffer.data(), m_buffer.constData() + m_iPos, size_t(kept));
        m_iPos = 0;
        m_iEnd = kept;
        if (m_iEnd == m_buffer.size())
            m_buffer.resize(qMin(m_buffer.size() * 2, kMaxLine)); // a line longer than the buffer
        const qint64 n = readFully(m_pDevice, m_buffer.data() + m_iEnd, m_buffer.size() - m_iEnd);
        m_iEnd += int(n);
        if (n == 0)
            m_bAtEnd = true;
    }

    QIODevice* m_pDevice;
    QByteArray m_buffer;
    int m_iPos = 0;
    int m_iEnd = 0;
    bool m_bAtEnd = false;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

void trim(const char** begin, const char** end)
{
    while (*begin < *end && isBlank(**begin))
        ++*begin;
    while (*end > *begin && isBlank((*end)[-1]))
        --*end;
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

// The first "vertex" in [begin, end), in any case, or null.
const char* findVertex(const char* begin, const char* end)
{
    static const char kWord[] = "vertex";
    for (const char* p = begin; p + 6 <= end; ++p) {
        if (lower(*p) != 'v')
            continue;
        int k = 1;
        while (k < 6 && lower(p[k]) == kWord[k])
            ++k;
        if (k == 6)
            return p;
    }
    return nullptr;
}

bool finiteFacet(const float facet[9])
{
    for (int i = 0; i < 9; ++i)
        if (!std::isfinite(facet[i]))
            return false;
    return true;
}

enum class Number { Ok, Bad, NotFinite };

// A number in C syntax, surrounded by nothing but white space. NaN and
// infinity, which from_chars also reads, are no coordinates.
Number parseFloat(const char* begin, const char* end, float* out)
{
    trim(&begin, &end);
    if (begin < end && *begin == '+')
        ++begin;
    if (begin == end)
        return Number::Bad;
    const std::from_chars_result r = std::from_chars(begin, end, *out);
    if (r.ec != std::errc() || r.ptr != end)
        return Number::Bad;
    return std::isfinite(*out) ? Number::Ok : Number::NotFinite;
}

// The line without its first "vertex", with leading spaces removed and runs
// of spaces taken as one separator, must hold exactly three parts.
enum class VertexLine { Ok, WrongParts, BadNumber, NotFinite };

VertexLine parseVertexLine(const char* begin, const char* end, const char* word, std::string* work, float out[3])
{
    work->assign(begin, word);
    work->append(word + 6, end);
    const char* p = work->data();
    const char* e = p + work->size();
    while (p < e && *p == ' ')
        ++p;
    const char* parts[4][2];
    int count = 0;
    for (;;) {
        const char* q = p;
        while (q < e && *q != ' ')
            ++q;
        if (count == 4)
            return VertexLine::WrongParts;
        parts[count][0] = p;
        parts[count][1] = q;
        ++count;
        if (q == e)
            break;
        p = q;
        while (p < e && *p == ' ')
            ++p;
    }
    if (count != 3)
        return VertexLine::WrongParts;
    for (int i = 0; i < 3; ++i) {
        switch (parseFloat(parts[i][0], parts[i][1], out + i)) {
        case Number::Bad: return VertexLine::BadNumber;
        case Number::NotFinite: return VertexLine::NotFinite;
        case Number::Ok: break;
        }
    }
    return VertexLine::Ok;
}

} // namespace

StlLoader::StlLoader(QObject* parent) : QObject(parent), m_cipher(StlCipher::current())
{}

bool StlLoader::fail(const QString& reason)
{
    m_sError = reason;
    return false;
}

bool StlLoader::loadMesh(CPrintableObject* obj, const QString& file)
{
    m_sFileName = file;
    m_sError.clear();
    if (!obj) {
        qDebug() << "CPrintableObject *obj is Null pointer";
        return false;
    }
    m_pObject = obj;
    const QFileInfo info(file);
    if (!info.exists()) {
        logMissingFile(file);
        return fail(tr("the file does not exist"));
    }
    if (info.isDir())
        return fail(tr("it is a folder, not a file"));
    // The open of a pipe waits for a writer; a device may never end.
    if (RegularFile::isIrregular(file))
        return fail(tr("it is not a regular file"));
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        logMissingFile(file);
        return fail(tr("the file cannot be read"));
    }
    if (!f.isSequential() && f.size() == 0)
        return fail(tr("the file is empty"));
    const bool ok = withRandomAccess(&f, [this](QIODevice* device) {
        if (headerText(device, 30).startsWith(QLatin1String("solid")))
            return readAsciiFrom(device);
        return readBinaryFrom(device);
    });
    if (!ok || !withinPrintableSize(*obj))
        return false;
    obj->prepareAfterLoad();
    return true;
}

bool StlLoader::withinPrintableSize(const CPrintableObject& obj)
{
    // In double: the extent of coordinates near float's limit is beyond it.
    glm::dvec3 lo(HUGE_VAL);
    glm::dvec3 hi(-HUGE_VAL);
    for (int i = 0; i < obj.getMeshCount(); ++i) {
        for (const glm::vec3& v : static_cast<const mesh*>(obj.getMesh(i))->getVertices()) {
            lo = glm::min(lo, glm::dvec3(v));
            hi = glm::max(hi, glm::dvec3(v));
        }
    }
    const glm::dvec3 size = hi - lo;
    if (size.x <= kMaxModelExtent && size.y <= kMaxModelExtent && size.z <= kMaxModelExtent)
        return true;
    return fail(tr("its size of %1 x %2 x %3 mm is beyond any printable size")
                    .arg(shownNumber(size.x, 'g', 6), shownNumber(size.y, 'g', 6), shownNumber(size.z, 'g', 6)));
}

bool StlLoader::readBinary(QIODevice* device)
{
    return withRandomAccess(device, [this](QIODevice* d) { return readBinaryFrom(d); });
}

bool StlLoader::readAscii(QIODevice* device)
{
    return withRandomAccess(device, [this](QIODevice* d) { return readAsciiFrom(d); });
}

void StlLoader::reportProgress(qint64 done, qint64 total)
{
    if (done < m_iNextProgressAt || total <= 0)
        return;
    const int p = int(100 * done / total);
    if (p != m_iLastProgress) {
        m_iLastProgress = p;
        emit progress(p);
        QCoreApplication::processEvents();
    }
    // The first count of done at which the percentage changes again.
    m_iNextProgressAt = ((m_iLastProgress + 1) * total + 99) / 100;
}

bool StlLoader::readBinaryFrom(QIODevice* device)
{
    mesh* target = m_pObject ? m_pObject->getLastMesh() : nullptr;
    if (!target) {
        qDebug() << "CPrintableObject *obj is Null pointer";
        return false;
    }
    m_iLastProgress = 0;
    m_iNextProgressAt = 0;
    device->reset();
    if (device->skip(kHeaderSize) != kHeaderSize) {
        qDebug() << "Failed to skip Header of binary STL";
        return notStl();
    }
    char countBytes[kCountSize];
    const qint32 n =
        readFully(device, countBytes, kCountSize) == kCountSize ? qFromLittleEndian<qint32>(countBytes) : 0;
    // A header and a count of 0 make a whole STL without facets.
    if (n == 0 && device->size() == kDataStart)
        return noFacets();
    if (n < 1 || n > kMaxFacets) {
        qDebug() << "Wrong file format";
        return notStl();
    }
    // The records must be there before the mesh is sized for them; the last
    // one may lack its attribute bytes. A file that holds not even a third
    // of them is no cut STL but something else.
    const qint64 available = device->size() - kDataStart;
    if (available < qint64(n) * kFacetSize - 2) {
        logTruncatedFacet(available);
        return available < qint64(n) * kFacetSize / 3 ? notStl() : damagedAt(qMax<qint64>(available, 0) / kFacetSize);
    }
    if (!target->allocate(n))
        return tooLarge();

    QByteArray block(int(qMin<qint64>(n, kReadBlockFacets)) * kFacetSize, '\0');
    char vertexBytes[kVertexBytes];
    float facet[9];
    for (qint64 first = 0; first < n;) {
        const int count = int(qMin<qint64>(n - first, kReadBlockFacets));
        const qint64 wanted = qint64(count) * kFacetSize;
        const qint64 got = readFully(device, block.data(), wanted);
        const bool last = first + count == n;
        if (got < wanted && !(last && got >= wanted - 2)) {
            logTruncatedFacet(got);
            return damagedAt(first + got / kFacetSize);
        }
        const char* record = block.constData();
        for (int i = 0; i < count; ++i, record += kFacetSize) {
            std::memcpy(vertexBytes, record + kNormalSize, kVertexBytes);
            m_cipher.apply(vertexBytes);
            bytesToFloats(vertexBytes, facet);
            if (!finiteFacet(facet)) {
                qDebug() << "Coordinate not a finite number in facet" << first + i << "of binary STL";
                target->clear();
                return damagedAt(first + i);
            }
            target->addTriangle(facet);
            reportProgress(first + i + 1, n);
        }
        first += count;
    }
    return true;
}

bool StlLoader::readAsciiFrom(QIODevice* device)
{
    mesh* target = m_pObject ? m_pObject->getLastMesh() : nullptr;
    if (!target) {
        qDebug() << "CPrintableObject *obj is Null pointer";
        return false;
    }
    m_iLastProgress = 0;
    m_iNextProgressAt = 0;

    // Counting pass: all lines and the vertex lines.
    device->reset();
    qint64 lines = 0;
    qint64 vertexLines = 0;
    bool closed = false;
    {
        LineReader reader(device);
        const char* b;
        const char* e;
        while (reader.next(&b, &e)) {
            ++lines;
            trim(&b, &e);
            if (findVertex(b, e))
                ++vertexLines;
            else if (e - b >= 8 && qstrnicmp(b, "endsolid", 8) == 0)
                closed = true;
            if (vertexLines == 0 && lines == kLinesBeforeBinary)
                break;
        }
    }
    if (vertexLines == 0) {
        qDebug() << "wrong file format try to open as binary";
        // "solid" and "endsolid" with no vertex between, and no binary STL
        // in the bytes: a whole STL without facets.
        if (readBinaryFrom(device))
            return true;
        return closed ? noFacets() : false;
    }
    if (vertexLines / 3 > kMaxFacets || !target->allocate(int(vertexLines / 3)))
        return tooLarge();

    // Reading pass.
    device->reset();
    LineReader reader(device);
    std::string work;
    float facet[9];
    int inFacet = 0;
    qint64 facets = 0;
    const char* b;
    const char* e;
    for (qint64 k = 0; reader.next(&b, &e); ++k) {
        reportProgress(k, lines);
        trim(&b, &e);
        const char* word = findVertex(b, e);
        if (!word)
            continue;
        switch (parseVertexLine(b, e, word, &work, facet + 3 * inFacet)) {
        case VertexLine::WrongParts: qDebug() << "Error at line" << k; return damagedAt(facets);
        case VertexLine::BadNumber: return damagedAt(facets);
        case VertexLine::NotFinite:
            qDebug() << "Wrong file format";
            target->clear();
            return damagedAt(facets);
        case VertexLine::Ok: break;
        }
        if (++inFacet == 3) {
            target->addTriangle(facet);
            inFacet = 0;
            ++facets;
        }
    }
    // One or two vertices cannot make a facet.
    if (facets == 0) {
        qDebug() << "Wrong file format";
        return notStl();
    }
    return true;
}

bool StlLoader::saveObject(CPrintableObject* obj, const QString& file, bool withSupports, int extruder, QString* error)
{
    m_sFileName = file;
    if (!obj) {
        qDebug() << "CPrintableObject *obj is Null pointer";
        return false;
    }
    m_pObject = obj;
    QVector<const mesh*> meshes;
    for (int i = 0; i < obj->getMeshCount(); ++i) {
        if (extruder < 0 || obj->getExtruder(i) == extruder)
            meshes.append(obj->getMesh(i));
    }
    for (int i = 0; withSupports && i < obj->getSupportCount(); ++i)
        meshes.append(obj->getSupport(i)->getMesh());
    if (StlWriter::facetCount(meshes) == 0) {
        qDebug() << "There is no mesh for extruder:" << extruder;
        return false;
    }
    // A password too short to key the cipher would leave the vertices plain
    // under a header that claims otherwise.
    if (m_cipher.enciphersOnWrite() && !m_cipher.hasKey()) {
        qDebug() << "STL password too short";
        return false;
    }
    // Characters outside Latin-1 would all key the cipher alike.
    if (m_cipher.enciphersOnWrite() && !m_cipher.isLatin1()) {
        qDebug() << "STL password has characters outside Latin-1";
        return false;
    }
    return writeStlFile(file, meshes, StlFileKind::Chosen, m_cipher, error);
}

bool saveObjectAsStl(CPrintableObject* obj, const QString& file, bool withSupports, int extruder, QString* error)
{
    StlLoader loader;
    return loader.saveObject(obj, file, withSupports, extruder, error);
}

bool saveMeshAsStl(CPrintableObject* obj, int meshIndex, const QString& file, QString* error)
{
    if (!obj) {
        qDebug() << "CPrintableObject *obj is Null pointer";
        return false;
    }
    if (meshIndex < 0 || meshIndex >= obj->getMeshCount()) {
        qDebug() << "Failed to save the STL wrong mesh number";
        return false;
    }
    return writeStlFile(file, {obj->getMesh(meshIndex)}, StlFileKind::Temporary, StlCipher(), error);
}

bool saveSupportAsStl(CPrintableObject* obj, int supportIndex, const QString& file)
{
    if (!obj) {
        qDebug() << "CPrintableObject *obj is Null pointer";
        return false;
    }
    if (supportIndex < 0 || supportIndex >= obj->getSupportCount()) {
        qDebug() << "Failed to save the STL wrong support index";
        return false;
    }
    return writeStlFile(file, {obj->getSupport(supportIndex)->getMesh()}, StlFileKind::Temporary);
}
