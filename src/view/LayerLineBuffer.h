#pragma once

#include <QSharedPointer>
#include <QtOpenGL/qgl.h>

#include <vector>

class CLayerLineArray;
class LayerLineStore;
struct LineVertex;

// The line view's GPU copy, taken as the view stores its vertices, in buffer
// objects of a fixed size made only as the vertices arrive: no call reserves
// more than one of them, whatever the view's size. Once GL holds a piece,
// the view's own pages of it are given back. Where software GL can read the
// view's pages in place ("GL_AMD_pinned_memory"), the buffer objects are made
// over them instead: nothing is copied, and the store stays until they go.
class LayerLineBuffer
{
public:
    // Vertices a buffer object holds; even, so no line spans two of them.
    static constexpr int chunkVertices = 1 << 16;
    // Whether copies started from now on may use the store's pages in place
    // where software GL offers it; on unless turned off.
    static void setPinningAllowed(bool allowed);

    LayerLineBuffer() = default;
    LayerLineBuffer(const LayerLineBuffer&) = delete;
    LayerLineBuffer& operator=(const LayerLineBuffer&) = delete;

    // Uploads the vertices written since the last call; arrays reserved anew
    // start a new copy. Needs the context current and buffer objects.
    void upload(CLayerLineArray* view);
    // Whether the copy belongs to the view's current arrays.
    bool isCurrentFor(const CLayerLineArray* view) const;
    struct Range
    {
        int first;
        int count;
    };
    // What a frame drawing no more than budget of the first count vertices
    // uploaded shows, newest first: all of them when they fit; else an even
    // share of their buffer objects that ends with the newest, as many as
    // the budget holds, or when it holds less than one, the newest budget
    // vertices (even).
    std::vector<Range> share(int count, int budget) const;
    // Draws vertices first to first + count of those uploaded, in buffer
    // order; first and count even, buffer objects current. The vertices drawn.
    int drawRange(int first, int count) const;
    // Deletes the buffer objects; the context they were made in is current.
    void release();
    int getUploadedCount() const { return m_iUploaded; }
    // Whether buffer objects of this copy read the store's pages in place.
    bool isPinned() const { return !m_pinnedStore.isNull(); }

private:
    // Makes buffer objects over the store's pages up to vertex end; false
    // when GL refuses one, the copy goes on by copying then.
    bool pin(int end);
    void copy(const LineVertex* vertices, int end);

    std::vector<GLuint> m_chunks;
    QSharedPointer<LayerLineStore> m_pinnedStore;
    bool m_bPinning = false;
    int m_iGeneration = -1;
    int m_iUploaded = 0;
};
