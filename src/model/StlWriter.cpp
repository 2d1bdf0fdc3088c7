/*
 * Turns meshes into one binary STL file. writeStlFile counts the facets first, because the count
 * stands ahead of the records, then opens the device and drives a StlWriter through writeHeader,
 * one writeMesh per mesh and a final flush. Records gather in m_block, with m_iUsed marking the
 * filled part, and reach the device when the block is full or flush is called. The first failure
 * stops the chain, and its result decides how the file is completed.
 */
#include "model/StlWriter.h"

#include "app/SaveFileCommit.h"
#include "model/StlFormat.h"
#include "model/mesh.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

#include <limits>
#include <memory>

namespace {

constexpr int kBlockFacets = 20000;

// writeMesh reads the vertex array as one run of floats, nine to a facet, so padding would shift
// every value after the first vertex.
static_assert(sizeof(glm::vec3) == 12, "vertices must be three packed floats");

} // namespace

StlWriter::StlWriter(QIODevice* device, const StlCipher& cipher) : m_pDevice(device), m_cipher(cipher)
{}

int StlWriter::facetCount(const mesh* m)
{
    // A null mesh counts as 0, which lets writeMesh return before it touches the pointer. The
    // division drops an incomplete last triangle.
    return m ? m->processedCount() / 3 : 0;
}

qint64 StlWriter::facetCount(const QVector<const mesh*>& meshes)
{
    qint64 n = 0;
    for (const mesh* m : meshes)
        n += facetCount(m);
    return n;
}

bool StlWriter::writeHeader(qint32 facets)
{
    const QByteArray header =
        m_cipher.enciphersOnWrite() ? m_cipher.header() : QByteArray(StlFormat::kHeaderSize, '\0');
    if (header.isEmpty()) {
        qDebug() << "No digest for the STL password header";
        return false;
    }
    if (m_pDevice->write(header) != header.size()) {
        qDebug() << "Failed to save the STL header";
        return false;
    }
    char count[StlFormat::kCountSize];
    qToLittleEndian<qint32>(facets, count);
    if (m_pDevice->write(count, sizeof count) != qint64(sizeof count)) {
        qDebug() << "Failed to save the number of facets of binary STL";
        return false;
    }
    return true;
}

bool StlWriter::writeMesh(const mesh* m)
{
    // Header and records use the same facetCount, so the number announced matches the records
    // written.
    const int facets = facetCount(m);
    if (facets == 0)
        return true;
    if (m_block.isEmpty())
        m_block = QByteArray(kBlockFacets * StlFormat::kFacetSize, '\0');
    const bool encipher = m_cipher.enciphersOnWrite();
    const float* vertices = reinterpret_cast<const float*>(m->getTransformedVertices().constData());
    for (int i = 0; i < facets; ++i) {
        // The block size is a whole number of records, so m_iUsed meets it exactly and no record
        // is split between two blocks.
        if (m_iUsed == m_block.size() && !flush())
            return false;
        char* record = m_block.data() + m_iUsed;
        std::memset(record, 0, StlFormat::kNormalSize);
        char* v = record + StlFormat::kNormalSize;
        StlFormat::floatsToBytes(vertices + 9 * qint64(i), 9, v);
        if (encipher)
            m_cipher.apply(v);
        v[StlFormat::kVertexBytes] = 0;
        v[StlFormat::kVertexBytes + 1] = 0;
        m_iUsed += StlFormat::kFacetSize;
    }
    return true;
}

bool StlWriter::flush()
{
    if (m_iUsed == 0)
        return true;
    const bool ok = m_pDevice->write(m_block.constData(), m_iUsed) == m_iUsed;
    m_iUsed = 0;
    if (!ok)
        qDebug() << "Failed to save the Vertex of binary STL";
    return ok;
}

bool writeStlFile(const QString& file, const QVector<const mesh*>& meshes, StlFileKind kind, const StlCipher& cipher,
                  QString* error)
{
    const qint64 facets = StlWriter::facetCount(meshes);
    // The count field is a signed 32-bit number. The check comes before open, so a refused model
    // leaves an existing file untouched.
    if (facets > std::numeric_limits<qint32>::max()) {
        qDebug() << "Failed to save the number of facets of binary STL";
        return false;
    }
    std::unique_ptr<QFileDevice> device;
    if (kind == StlFileKind::Chosen)
        device.reset(new QSaveFile(file));
    else
        device.reset(new QFile(file));
    if (!device->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        logMissingFile(file);
        if (error)
            *error = device->errorString();
        return false;
    }
    StlWriter writer(device.get(), cipher);
    bool ok = writer.writeHeader(qint32(facets));
    for (int i = 0; ok && i < meshes.size(); ++i)
        ok = writer.writeMesh(meshes.at(i));
    // The last block is usually only partly full and would be lost without this call.
    ok = ok && writer.flush();
    // For a temporary file the device's own buffer is flushed below, so a late write error still
    // turns the result false.
    if (kind == StlFileKind::Chosen) {
        const bool written = ok;
        QString reason;
        ok = commitSaveFile(*static_cast<QSaveFile*>(device.get()), written, &reason);
        if (written && !ok)
            qDebug() << "Failed to save the STL file" << reason;
        if (!ok && error)
            *error = reason;
    } else if (!ok || !device->flush()) {
        const QString reason = writeErrorString(*device);
        qDebug() << "Failed to save the STL file" << reason;
        if (error)
            *error = reason;
        ok = false;
    }
    return ok;
}
