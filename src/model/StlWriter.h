#pragma once

#include "model/StlCipher.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class QIODevice;
class mesh;

// Writes binary STL to an open device: header, facet count and one record
// per facet of the meshes' plate-space vertices (zero normal, zero attribute
// bytes), gathered in large blocks.
class StlWriter
{
public:
    explicit StlWriter(QIODevice* device, const StlCipher& cipher = StlCipher());

    // Facets that writeMesh writes for m.
    static int facetCount(const mesh* m);
    static qint64 facetCount(const QVector<const mesh*>& meshes);

    // An 80-byte header: zeros, or the enciphered mark when the cipher asks for it.
    bool writeHeader(qint32 facets);
    bool writeMesh(const mesh* m);
    // Writes what is still gathered.
    bool flush();

private:
    QIODevice* m_pDevice;
    StlCipher m_cipher;
    QByteArray m_block;
    int m_iUsed = 0;
};

// How a file is replaced: through a temporary file and a rename for the
// files the user chose, directly for temporary files.
enum class StlFileKind { Chosen, Temporary };

// One binary STL with the facets of meshes; logs and returns false on
// failure, with the system's reason in error.
bool writeStlFile(const QString& file, const QVector<const mesh*>& meshes, StlFileKind kind,
                  const StlCipher& cipher = StlCipher(), QString* error = nullptr);
