#pragma once

#include <QtOpenGL/qgl.h>

#include <QSize>

#include <array>

class QGLContext;
class QGLShaderProgram;

// The layer lines' full-detail picture, built offscreen a piece a frame when
// drawing every line in one frame would block the window too long. Two
// targets of colour, depth and stencil: the preview, which takes one frame's
// share of the lines, and the full picture, which takes all of them in buffer
// order, as the direct drawing does, so that it comes out the same, ties in
// depth included. show() writes the nearer of the two, colour and depth, into
// the window, so what is drawn after it is hidden by the lines as it would
// be; once the full picture is complete, that alone.
class LayerLineImage
{
public:
    // What the picture shows; another one starts it again.
    struct Scene
    {
        QSize size;
        // The model-view matrix, then the projection.
        std::array<float, 32> camera{};
        int generation = -1;
        int vertices = 0;
        bool operator==(const Scene& other) const
        {
            return size == other.size && camera == other.camera && generation == other.generation
                   && vertices == other.vertices;
        }
    };

    LayerLineImage() = default;
    LayerLineImage(const LayerLineImage&) = delete;
    LayerLineImage& operator=(const LayerLineImage&) = delete;
    ~LayerLineImage();

    // Whether the picture of this scene is complete.
    bool isCompleteFor(const Scene& scene) const { return m_scene == scene && isComplete(); }
    // Makes the program that shows the picture, once; false when it cannot be had.
    bool prepareProgram(const QGLContext* context);
    // Makes the targets for a viewport of the size, unless they are made;
    // false when the window cannot have them (offscreen targets or depth
    // textures missing). Targets made anew have been drawn to once with the
    // window's line state and shown, so that GL has its code for both before
    // the first picture (software GL makes it on first use); the program is
    // ready.
    bool prepareTargets(const QSize& size);
    // Makes the targets ready for the scene, starting again when the scene
    // changed; false as prepareTargets, nothing is built then. The program
    // is ready.
    bool prepare(const Scene& scene);
    // Whether the program or the targets of the last size could not be made.
    bool hasFailed() const { return m_bProgramFailed || (!m_size.isEmpty() && !m_bUsable); }
    bool hasPreview() const { return m_bPreviewed; }
    bool isComplete() const { return m_iDrawn >= m_scene.vertices; }
    // The scene the picture shows, complete or not.
    const Scene& scene() const { return m_scene; }
    // The vertices the full picture holds: the first ones in buffer order.
    int getDrawnCount() const { return m_iDrawn; }
    // The lines drawn between begin and end go to the preview or the full
    // picture, with the GL state of the window's drawing; endFull takes the
    // vertices drawn, the next ones in buffer order.
    void beginPreview();
    void endPreview();
    void beginFull();
    void endFull(int drawn);
    // Writes the picture into the current framebuffer where it holds lines.
    void show();
    // Frees the targets; the context that made them must be current.
    void release();

private:
    struct Target
    {
        GLuint framebuffer = 0;
        GLuint colour = 0;
        GLuint depth = 0;
    };
    bool makeTarget(Target* target);
    void prime();
    void freeTarget(Target* target);
    void bind(const Target& target, bool clear);

    Target m_preview;
    Target m_full;
    QSize m_size;
    bool m_bUsable = false;
    Scene m_scene;
    bool m_bPreviewed = false;
    int m_iDrawn = 0;
    QGLShaderProgram* m_pProgram = nullptr;
    bool m_bProgramFailed = false;
};
