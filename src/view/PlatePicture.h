#pragma once

#include "gl/BufferFill.h"
#include "gl/CVertexBuffer.h"
#include "gl/WorkerGLContext.h"
#include "view/DrawStamp.h"

#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class KeptLayer;
class QObject;
class QOpenGLContext;

// The objects of the plate over its backdrop, as the object pass draws them
// into the kept layer, drawn on a worker thread in a context that shares the
// view's: the first picture of a big new mesh blocks no frame. The view then
// takes the picture as its kept layer.
class PlatePicture
{
public:
    // One mesh: drawn with the camera, then translated, then the object's matrix.
    struct Item
    {
        StoredArrays arrays;
        float translation[3];
        float model[16];
        float colour[4];
        GLuint stencilBit;
        // The overhang program's rotation rows, height row and lowest height.
        float rotation[9];
        float zRow[4];
        float lowestZ;
    };
    struct Scene
    {
        QSize size;
        float projection[16];
        float camera[16];
        // The overhang program, else the object program, from the folder's files.
        bool overhang = false;
        float cosAngle = 0;
        QString shaderFolder;
        std::vector<Item> items;
        // Holds the client arrays items draw from.
        std::vector<std::shared_ptr<const void>> keep;
    };

    PlatePicture() = default;
    ~PlatePicture() { cancel(); }
    PlatePicture(const PlatePicture&) = delete;
    PlatePicture& operator=(const PlatePicture&) = delete;

    // Starts drawing the scene for the view's context (current); stamp names
    // what it shows. False when no worker context can share that context.
    bool start(QOpenGLContext* context, Scene scene, const DrawStamp& stamp);
    bool isStarted() const { return m_job != nullptr; }
    bool isDone() const { return m_job && m_job->isDone(); }
    // The drawing ended without a picture: no target, program or context for it.
    bool hasFailed() const { return m_job && m_job->isFinished() && !m_job->isDone(); }
    const DrawStamp& stamp() const { return m_stamp; }
    // done runs on receiver's thread once the drawing has ended.
    void whenDone(QObject* receiver, std::function<void()> done);
    // Hands the finished picture to layer; false when it is not finished or
    // could not be taken. Either way the picture and its stamp are gone
    // after. The context must be current.
    bool handTo(KeptLayer& layer);
    // Stops the drawing and frees what it made.
    void cancel();

    // Vertices drawn between two looks at the stop flag.
    static const int kChunkVertices;

private:
    struct Target
    {
        GLuint colour = 0;
        GLuint depthStencil = 0;
    };
    static bool draw(const Scene& scene, Target& target, const std::atomic<bool>& stop);

    DrawStamp m_stamp;
    QSize m_size;
    std::shared_ptr<Target> m_target;
    QPointer<QOpenGLContext> m_pContext;
    // Declared before the job, which uses it and goes first.
    std::unique_ptr<WorkerGLContext> m_worker;
    std::unique_ptr<BufferFill> m_job;
};
