/*
 * Sets up an OpenGL widget over a build plate, wraps each repaint and decides when the last frame
 * can be shown again without drawing. A paint that finds GL not set up yet runs initializeGL,
 * which loads the shaders. paintEvent calls paintGL and then records whether the back buffer can
 * be kept; eventFilter and showLastFrame use that record when the window is exposed. resizeGL
 * withdraws the record, and setupCamera goes through it too. The camera slots change the stored
 * camera and ask for a repaint.
 */
#include "view/GLWidget.h"

#include "gl/CVertexBuffer.h"
#include "gl/GLFunctionTable.h"
#include "gl/glDrawing.h"
#include "model/CPrintableObject.h"
#include "model/CSupportObject.h"
#include "model/CSupportRodPreview.h"
#include "model/mesh.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "view/CLayerLineArray.h"
#include "view/CLayerMesh.h"
#include "view/CTopLayerMesh.h"
#include "view/objectRotater.h"
#include "view/objectScaler.h"

#include <QGLShaderProgram>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <algorithm>

static void initShaderResources()
{
    Q_INIT_RESOURCE(shaders);
}

namespace {

// Pick IDs must come back exact: no multisampling.
QGLFormat pickableFormat()
{
    QGLFormat format = QGLFormat::defaultFormat();
    format.setSampleBuffers(false);
    return format;
}

} // namespace

GLWidget::GLWidget(QWidget* parent) : QGLWidget(pickableFormat(), parent, nullptr, Qt::WindowFlags())
{
    qRegisterMetaType<ChangeObject>("ChangeObject");
    m_frameClock.start();
    initShaderResources();
    makeCurrent();
    setAutoBufferSwap(true);
    setAutoFillBackground(false);
    if (!resolveGLFunctions(context())) {
        QMessageBox::critical(nullptr, tr("OpenGL features missing"),
                              tr("Failed to resolve OpenGL functions required to run this app.") + "\n"
                                  + "The program will now exit.",
                              QMessageBox::Ok);
    }
    m_pScaler = new objectScaler(this);
    m_pRotater = new objectRotater(this);
    connect(m_pRotater, &objectRotater::SetValue, this, &GLWidget::rotateModel);
    connect(m_pScaler, &objectScaler::SetValue, this, &GLWidget::scaleModel);
    setAttribute(Qt::WA_MouseTracking);
    m_pRepaintTimer = new QTimer(this);
    connect(m_pRepaintTimer, &QTimer::timeout, this, &GLWidget::updateGL);
    m_pPictureStartTimer = new QTimer(this);
    m_pPictureStartTimer->setSingleShot(true);
    // With interval 0 the timer fires from the event loop, so starting it within a frame puts the
    // picture off until that frame has ended.
    m_pPictureStartTimer->setInterval(0);
    connect(m_pPictureStartTimer, &QTimer::timeout, this, &GLWidget::startPlatePicture);
    m_pLayerMesh = new CLayerMesh;
    m_pTopLayerMesh = new CTopLayerMesh;
    m_pSecondTopLayerMesh = new CTopLayerMesh;
    const char* names[5] = {"yellow", "red", "green", "blue", "magenta"};
    for (int i = 0; i < 5; ++i) {
        m_modelColors[i].setNamedColor(names[i]);
        if (i < 4) {
            const QColor colour(names[i]);
            m_pLayerMesh->setColor(i, colour);
            m_pSecondTopLayerMesh->setColor(i, colour);
            m_pTopLayerMesh->setColor(i, colour);
            m_lines.lines()->setColor(i, colour);
        }
    }
}

GLWidget::~GLWidget()
{
    // The releases below need the context current; the base destructor, which runs after this
    // body, takes the context away.
    makeCurrent();
    deleteShaders();
    m_lines.release();
    m_outline.release();
    m_pictures.picture().cancel();
    m_objectLayer.release();
    m_rodBatches.clear();
    m_warmUp.finish(); // its plate's buffers while the context is current
    delete m_pLayerMesh;
    delete m_pTopLayerMesh;
    delete m_pSecondTopLayerMesh;
    delete m_pRodPreview;
    // The handles are children: the scaler's buffer goes while the context still lives.
    delete m_pScaler;
}

// A null scene detaches the view from its plate before the plate goes.
void GLWidget::setScene(scene* pScene)
{
    if (m_pScene)
        disconnect(m_pScene, &scene::objectLeaving, this, &GLWidget::objectLeaving);
    m_pScene = pScene;
    // What was kept from the old plate must go: objects of the new one could reuse the old
    // addresses.
    forgetKeptPasses();
    m_pictures.clear();
    m_coarseMeshes.clear();
    m_rodBatches.clear();
    if (!pScene) {
        m_selection.clear();
        m_pCurrentObject = m_pMergePartner = nullptr;
        m_pointer.clear();
        return;
    }
    connect(pScene, &scene::objectLeaving, this, &GLWidget::objectLeaving);
    pScene->getPlatformSize(&m_plate.width, &m_plate.depth, &m_plate.height);
}

void GLWidget::setProfile(CProfile* profile)
{
    if (!profile)
        return;
    m_pProfile = profile;
    // Rebuilt for each profile, as the preview is constructed on the address of that profile's
    // settings. The first time there is none, and deleting null does nothing.
    delete m_pRodPreview;
    m_pRodPreview = new CSupportRodPreview(&profile->m_SupportSettings);
}

void GLWidget::setModelColors(const QColor* colours)
{
    // The caller must pass at least five colours; no count comes with the pointer.
    std::copy(colours, colours + 5, m_modelColors);
}

void GLWidget::updateSupportRodModel()
{
    if (m_pRodPreview)
        m_pRodPreview->update();
}

CPrintableObject* GLWidget::getSelectedObject(int i) const
{
    // An index out of range gives null, so getFirstSelectedObject returns null for an empty
    // selection.
    return i >= 0 && i < m_selection.size() ? m_selection.at(i) : nullptr;
}

float GLWidget::getCurrentObjectRadius() const
{
    return m_pCurrentObject ? m_pCurrentObject->getRadius() : 0.0f;
}

// ---- GL set-up

void GLWidget::initializeGL()
{
    m_bGLInitialized = true;
    m_keptFrame.setUp(rendersInSoftware());
    glDrawBuffer(GL_BACK);
    qglClearColor(palette().brush(backgroundRole()).color());
    m_bShadersReady = loadShaders();
}

// Compiles six shaders, then links them in pairs into three programs. A failed compile or link
// deletes what was made so far and returns false, so no half-loaded set stays behind.
bool GLWidget::loadShaders()
{
    if (!checkGLExtensions())
        return false;
    const struct
    {
        QGLShader** shader;
        QGLShader::ShaderType type;
        const char* file;
    } sources[] = {
        {&m_pObjectVertexShader, QGLShader::Vertex, "objectShader.vsh"},
        {&m_pObjectFragmentShader, QGLShader::Fragment, "objectShader.fsh"},
        {&m_pLoadVertexShader, QGLShader::Vertex, "objectLoadShader.vsh"},
        {&m_pLoadFragmentShader, QGLShader::Fragment, "objectLoadShader.fsh"},
        {&m_pOverhangVertexShader, QGLShader::Vertex, "objectOverhangShader.vsh"},
        {&m_pOverhangFragmentShader, QGLShader::Fragment, "objectOverhangShader.fsh"},
    };
    for (const auto& source : sources) {
        *source.shader = new QGLShader(source.type, context(), this);
        if (!(*source.shader)->compileSourceFile(m_shaderFolder + QLatin1String(source.file))) {
            deleteShaders();
            return false;
        }
    }
    // This table copies the shader pointers by value, so it must be built after the loop above has
    // filled them.
    const struct
    {
        QGLShaderProgram** program;
        QGLShader* vertex;
        QGLShader* fragment;
    } programs[] = {
        {&m_pObjectProgram, m_pObjectVertexShader, m_pObjectFragmentShader},
        {&m_pLoadProgram, m_pLoadVertexShader, m_pLoadFragmentShader},
        {&m_pOverhangProgram, m_pOverhangVertexShader, m_pOverhangFragmentShader},
    };
    for (const auto& p : programs) {
        *p.program = new QGLShaderProgram(context(), this);
        if (!(*p.program)->addShader(p.vertex) || !(*p.program)->addShader(p.fragment) || !(*p.program)->link()) {
            deleteShaders();
            return false;
        }
    }
    return true;
}

void GLWidget::deleteShaders()
{
    // Programs come before the shaders they use. After a failed load some entries are still null,
    // which delete accepts; the nulling below lets the destructor call this again.
    QObject** all[] = {
        reinterpret_cast<QObject**>(&m_pObjectProgram),          reinterpret_cast<QObject**>(&m_pLoadProgram),
        reinterpret_cast<QObject**>(&m_pOverhangProgram),        reinterpret_cast<QObject**>(&m_pObjectVertexShader),
        reinterpret_cast<QObject**>(&m_pObjectFragmentShader),   reinterpret_cast<QObject**>(&m_pLoadVertexShader),
        reinterpret_cast<QObject**>(&m_pLoadFragmentShader),     reinterpret_cast<QObject**>(&m_pOverhangVertexShader),
        reinterpret_cast<QObject**>(&m_pOverhangFragmentShader),
    };
    for (QObject** object : all) {
        delete *object;
        *object = nullptr;
    }
    m_bShadersReady = false;
}

void GLWidget::resizeGL(int w, int h)
{
    // It clears the buffers: called outside a frame, the last one is gone.
    m_keptFrame.lose();
    glViewport(0, 0, w, h);
    // glLightfv transforms the position by the current modelview matrix, so the identity is loaded
    // first.
    glLoadIdentity();
    const GLfloat light[4] = {0.2f, 0.2f, 1.0f, 1.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, light);
    glDisable(GL_RESCALE_NORMAL);
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(1, 1, 1, 0);
    glClearStencil(0);
    glClearDepth(1);
    glMatrixMode(GL_PROJECTION);
    ViewCamera::loadProjection(w, h, m_plate);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GLWidget::setupCamera(bool withBackground)
{
    const int w = width(), h = height();
    // The order matters: resizeGL clears the buffers, so the backdrop must follow it, and the
    // backdrop is drawn before look() while the modelview matrix is still the identity.
    resizeGL(w, h);
    if (withBackground)
        drawBackdrop(w, h);
    m_camera.look();
}

// ---- camera

void GLWidget::setCameraPreset(int elevation, float rotationY, float rotationZ)
{
    m_camera.setTurn(elevation, rotationY, rotationZ);
    update();
}

void GLWidget::onResetView()
{
    // This slot alone also resets the pan; the six views below set only the turn.
    m_camera.resetPan();
    setCameraPreset(60, 0, 210);
}

void GLWidget::onTopView()
{
    setCameraPreset(0, 0, 180);
}
void GLWidget::onBottomView()
{
    setCameraPreset(0, 180, 180);
}
void GLWidget::onRightView()
{
    setCameraPreset(90, 0, 90);
}
void GLWidget::onLeftView()
{
    setCameraPreset(90, 0, 270);
}
void GLWidget::onFrontView()
{
    setCameraPreset(90, 0, 180);
}
void GLWidget::onBehindView()
{
    setCameraPreset(90, 0, 0);
}

void GLWidget::zoomBy(float factor)
{
    // Steps multiply the distance and do not undo each other exactly: from 100, zoom plus asks for
    // 90 and zoom minus then for 99.
    m_camera.setDistance(m_camera.distance() * factor, 1.0f, m_plate);
    update();
}

void GLWidget::onZoomPlus()
{
    zoomBy(0.9f);
}
void GLWidget::onZoomMinus()
{
    zoomBy(1.1f);
}

void GLWidget::onZoomRect()
{
    m_zoom.toggle();
    setCursor(m_zoom.isOn() ? Qt::CrossCursor : Qt::ArrowCursor);
    update();
}

// ---- painting

void GLWidget::paintEvent(QPaintEvent*)
{
    if (!isValid())
        return;
    // Times the whole paint, buffer swap included, for the time besides the lines.
    struct FrameCost
    {
        // Members are initialised in order of declaration: view must stay before start, whose
        // initialiser reads the clock through it.
        GLWidget* view;
        const qint64 start = view->m_frameClock.nsecsElapsed();
        // Runs when paintEvent returns. frameCost is declared before the painters, so they have
        // ended by the time the clock is read here.
        ~FrameCost()
        {
            if (view->m_viewMode != ViewLayerLines)
                return;
            view->m_lines.endPaint(view->m_frameClock.nsecsElapsed() - start);
        }
    } frameCost{this};
    m_lines.beginPaint();
    // The renderer may size its buffers anew only at the swap: a frame at a
    // new size may be drawn into buffers of the old one.
    const bool sizeSettled = m_keptFrame.isAt(size());
    makeCurrent();
    if (!m_bGLInitialized)
        glInit();
    // Here the GL frame is finished before a painter opens, so it needs no native-painting
    // bracket; the painter then lays the dashed rectangle over it.
    if (m_zoom.isOn()) {
        paintGL();
        QPainter painter(this);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBackgroundMode(Qt::TransparentMode);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QBrush(Qt::black, Qt::SolidPattern), 2.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawRect(m_zoom.rect());
        painter.restore();
        painter.end();
    } else {
        QPainter painter(this);
        // paintGL issues raw GL calls while the painter is active, so they must stand inside this
        // bracket, whose end restores the painter's own state.
        painter.beginNativePainting();
        paintGL();
        painter.endNativePainting();
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.restore();
        painter.end();
    }
    // Shown by the swap, the frame stays in the back buffer. Nothing of one
    // drawn at a new size is trusted; the next frame draws at that size.
    m_keptFrame.painted(autoBufferSwap() && sizeSettled, size());
    // sizeSettled was taken before the frame, as painted() has just been told the new size. Passes
    // kept from this frame are dropped and one more frame is asked for.
    if (!sizeSettled) {
        forgetKeptPasses();
        update();
    }
    startWarmUpAfterFrame();
}

void GLWidget::showEvent(QShowEvent* event)
{
    QGLWidget::showEvent(event);
    // Each show installs the filter again; Qt then moves the one already there, so an event is not
    // filtered twice.
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
}

bool GLWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the expose, so Qt starts no repaint for it. If the last frame cannot
    // be shown, the event goes on as usual.
    if (event->type() == QEvent::Expose && watched == windowHandle() && showLastFrame())
        return true;
    return QGLWidget::eventFilter(watched, event);
}

// Uncovering the mapped window asks for no new frame: the last one is shown
// again. A change made meanwhile has asked for its own frame, which follows.
bool GLWidget::showLastFrame()
{
    QWindow* window = windowHandle();
    // resizeGL loses the kept frame, so one cleared outside paintEvent is not shown again here.
    // The tests come before makeCurrent, so a refusal leaves the current context alone.
    if (!m_keptFrame.canShowAgain(size()) || !isValid() || !window || !window->isExposed()
        || !testAttribute(Qt::WA_Mapped))
        return false;
    makeCurrent();
    swapBuffers();
    return true;
}
