#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QGLWidget>
#include <QRect>
#include <QVector>

#include "popups/SupportControl.h"
#include "view/ChangeObject.h"
#include "view/CoarseMesh.h"
#include "view/DrawStamp.h"
#include "view/KeptFrame.h"
#include "view/LayerLineDrawing.h"
#include "view/MeshPictures.h"
#include "view/ObjectLayer.h"
#include "view/RodBatch.h"
#include "view/SilhouetteOutline.h"
#include "view/ViewCamera.h"
#include "view/ViewMode.h"
#include "view/ViewPointer.h"
#include "view/ViewWarmUp.h"
#include "view/ZoomRectangle.h"

#include <glm/vec3.hpp>

#include <memory>

class CLayerLineArray;
class CLayerMesh;
class CProfile;
class CPrintableObject;
class CSupportObject;
class CSupportRodPreview;
class CTopLayerMesh;
class CVertexBuffer;
class QGLShader;
class QGLShaderProgram;
class QMouseEvent;
class QTimer;
class QWheelEvent;
class mesh;
class objectRotater;
class objectScaler;
class scene;
struct VertexArrays;

// The OpenGL view of the build plate: the objects, their rods, the handles
// and the layer preview, in six view modes.
class GLWidget : public QGLWidget
{
    Q_OBJECT
    friend class GLWidgetProbe;

public:
    explicit GLWidget(QWidget* parent = nullptr);
    ~GLWidget() override;

    void setScene(scene* pScene);
    // The build volume in mm.
    void setPlatformSize(float x, float y, float z) { m_plate = {x, y, z}; }
    void setProfile(CProfile* profile);
    void setViewMode(ViewMode mode) { m_viewMode = mode; }
    ViewMode getViewMode() const { return m_viewMode; }
    void setModelColors(const QColor* colours);
    void updateSupportRodModel();
    // Shows the layers up to layer; countOnly changes only the drawn counts.
    void setCurrentLayer(int layer, bool countOnly);
    // Hands the line view's newly added layer to the GPU; the feed calls it
    // after every layer it adds.
    void layerLinesAdded() { m_lines.linesAdded(); }
    // While on (a feed is running), a frame draws no more layer lines than
    // fit its time budget, an even share of them and always the newest;
    // turned off, the frames after draw them all: in one frame when they
    // fit it, else into an offscreen picture a piece a frame.
    void setDrawingBudgeted(bool on) { m_lines.setBudgeted(on); }
    // Layer lines are drawn within the frame budget too while the user moves
    // the view, and in full once the view has been still this long.
    void setSettleTime(int ms) { m_lines.setSettleTime(ms); }
    // Whether the last frame showed fewer layer lines than are visible: a
    // budgeted frame, or one of those that build the full detail when it
    // does not fit one frame; these go on by themselves until it is done.
    bool isLineDetailPending() const { return m_lines.isDetailPending(); }
    void updateObjectBuffers();
    // The object's meshes go up to the GPU on a worker thread from the next
    // frame on, instead of all in the frame that first draws them; each is
    // drawn from the frame after its copy has ended, and until then from
    // what stands in for it: a coarse copy, taken from ahead when it was
    // made there (see coarseFromVertices).
    void uploadInBackground(CPrintableObject* obj, const std::vector<CoarseCopy>& ahead = {});
    // Meshes of at least this many vertices stand in as coarse copies; a
    // load makes them with CoarseMeshes::copiesOf beside its reading.
    int coarseFromVertices() const { return m_iCoarseFromVertices; }
    // The new big meshes of the plate, as it and the current object now
    // stand, go to a worker's picture at once instead of after the next
    // frame: it draws while that frame and the caller's other work run.
    void pictureNewMeshes();

    CLayerMesh* getLayerMeshView() const { return m_pLayerMesh; }
    CTopLayerMesh* getTopLayerView() const { return m_pTopLayerMesh; }
    CTopLayerMesh* getSecondTopLayerView() const { return m_pSecondTopLayerMesh; }
    CLayerLineArray* getLineView() const { return m_lines.lines(); }

    CPrintableObject* getCurrentObject() const { return m_pCurrentObject; }
    CPrintableObject* getMergePartner() const { return m_pMergePartner; }
    int getSelectedObjectCount() const { return m_selection.size(); }
    CPrintableObject* getSelectedObject(int i) const;
    CPrintableObject* getSelectedObjectAt(int i) const { return getSelectedObject(i); }
    CPrintableObject* getFirstSelectedObject() const { return getSelectedObject(0); }
    float getCurrentObjectRadius() const;
    bool isObjectMovedByMouse() const { return m_bObjectMovedByMouse; }
    void setEditLocked(bool locked) { m_bEditLocked = locked; }
    // True when a repaint now would come at least factor times the last
    // frame's duration after that frame ended.
    bool isRepaintDue(int factor) const
    {
        return m_frameClock.nsecsElapsed() - m_iLastFrameEndNs >= factor * m_iLastFrameNs;
    }
    SupportControl getSupportControlType() const { return m_supportControl; }
    CPrintableObject* getHoveredObject() const { return m_pointer.hoveredObject(); }
    CSupportObject* getHoveredRod() const { return m_pointer.hoveredRod(); }
    // Position x, position y and half the height of the current object; zeros without one.
    void getCurrentObjectCenter(float* x, float* y, float* z) const;

    void setCurrentObject(CPrintableObject* obj);
    // The current object as the user changes it. An open rotation or
    // scaling tool reports the old object's state as its edit's end and the
    // new object's as the start of the next, so the edits of each object
    // are undone on that object.
    void changeCurrentObject(CPrintableObject* obj);
    // Merge has a partner: the current object and a selected object other than it.
    bool canMerge() const;
    void setRotationMode(bool on);
    void setTranslationMode(bool on);
    void setScalingMode(bool on);
    void setSupportMode(bool on);

    bool areShadersReady() const { return m_bShadersReady; }
    // Once a frame has set GL up, while the plate stays empty, the passes a
    // first model's frames need are drawn once each for a small object of
    // the view's own, never shown, one pass per event-loop turn: software
    // GL makes its code for each on first use.
    void warmUp();
    bool isWarmedUp() const { return m_warmUp.isDone(); }
    // Frames show the object's mesh: its upload has ended, or the kept
    // layer is a worker's picture of it.
    bool showsMesh(const mesh* m) const;
    // The matrices and viewport of the last camera set-up (column-major).
    const float* getModelviewMatrix() const { return m_camera.modelview(); }
    const float* getProjectionMatrix() const { return m_camera.projection(); }
    const int* getViewport() const { return m_camera.viewport(); }

    bool isInsidePlatform(CPrintableObject* obj) const;
    void drawObject(CPrintableObject* obj, float brightness);

signals:
    void ChangeModel(ChangeObject type, float x, float y, float z, char axis, void* pVoid);
    void ChangeObjectCount(ChangeObject type, uint curClone, CPrintableObject* pObj);
    void Rotation(float x, char axis);
    void Translation(double x, double y, double z);
    void Scale(double x, double y, double z);
    void ChangeModelIndex(int currentModel);
    void ShowContextMenu(QPoint point, bool bFull, bool bMerge, bool bUnmerge);
    void ChangeSupport(bool bAdd, CPrintableObject* pObj, CSupportObject* pSupObj);
    void SplitModel(QVector<CPrintableObject*> pObj, QVector<int> objPosInArray);
    void PrepareAddingObgect();
    void RectZoomingDone();

public slots:
    // Re-uploads the current object's changed buffers and schedules a repaint.
    void updateGL() override;
    void onResetView();
    void onTopView();
    void onBottomView();
    void onRightView();
    void onLeftView();
    void onFrontView();
    void onBehindView();
    void onZoomPlus();
    void onZoomMinus();
    void onZoomRect();

    void rotateModel(float val, char axis);
    void layFlat();
    void resetRotation();
    void translateModel(double val, char axis);
    void resetTranslation();
    void scaleModel(double val, char axis);
    void resetScale();
    void toMax();
    void multiplyModel(int count);
    void splitModel();
    void deleteModel();
    void clearPlatform();
    void mergeModel(bool bFromMenu);
    void mergeModels();
    void unmergeModels();
    void setSupportControl(SupportControl type);
    void supportDone();

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    // Picking passes of the frame: one pixel under the last cursor position.
    void pickObject();
    void pickSupport();
    // Scissors the passes to the pick pixel; objects whose box misses it are skipped.
    bool boxCoversPixel(CPrintableObject* obj, int x, int y) const;
    // Where the object's rods stand: their model-space vertices plus this.
    static glm::vec3 rodBase(CPrintableObject* obj);
    unsigned int readPickId(int x, int y) const;
    // The objects' depth at a window pixel (y from the bottom), drawn anew for this read.
    float depthAt(int x, int y);
    void panView(int x, int y, bool invert);
    void editSupport(int phase);
    void editSupportIfActive(int phase);
    void updateRodPreview(int x, int y);
    void updateRodPreviewIfActive(int x, int y);
    int actionMask(int buttons, Qt::KeyboardModifiers modifiers) const;
    // The scene lets obj go: no pointer of the view may keep it.
    void objectLeaving(CPrintableObject* obj);
    void selectionStep(bool multipleSelection);
    // The current object's rotation or scale, for undo.
    void reportRotation();
    // The placement when a transform tool opens or closes.
    void placeAfterTool(bool opening);
    void reportScale();
    // The vertices in use of first, with the split worker's output sized for
    // them and its boundaries emptied.
    QVector<glm::vec3> prepareSplit(const mesh* first);
    // Runs the split worker on the vertices in use with the progress dialog;
    // true when it finished.
    bool runSplitWorker(const mesh* first);
    // Cuts obj into the parts the split worker found and adds them to the plate.
    void applySplitResult(CPrintableObject* obj);
    void zoomToRectangle();

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // An expose of the window shows the last frame again where the back buffer still holds it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool showLastFrame();
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

    bool loadShaders();
    void deleteShaders();
    void setupCamera(bool withBackground);
    void setCameraPreset(int elevation, float rotationY, float rotationZ);
    void zoomBy(float factor);

    // Frame parts.
    void drawObjectPass();
    // The objects of a frame whose rods may be drawn after all of them.
    bool isObjectLayerKeepable() const;
    // What the objects without their rods draw from; dueDrawn counts the
    // meshes due in a worker's picture as drawn.
    DrawStamp objectLayerStamp(bool dueDrawn = false) const;
    // Starts the fills of new buffers, but a big one's first picture comes
    // due before its fill; ends the uploads of filled ones.
    void prepareNewBuffers();
    // How drawObject draws a mesh now: in full, from what stands in for it
    // while it cannot be drawn itself yet, or not at all.
    enum class MeshDrawing : char { Nothing, StandIn, Full };
    MeshDrawing drawingOf(const mesh* m) const;
    // The object as drawObject draws it.
    void addDrawnObject(DrawStamp* stamp, const CPrintableObject* obj) const;
    // What stands in for a mesh not drawable yet: its own arrays when it is
    // small, else its coarse copy once made (its making starts). Null when
    // nothing does; the result holds the arrays.
    std::shared_ptr<const void> standIn(const mesh* m, StoredArrays* arrays);
    // The plate as the object pass draws it; false when a mesh cannot be
    // drawn from another context.
    bool plateScene(PlatePicture::Scene* scene);
    // The due meshes not yet drawable, now shown by the kept layer's
    // picture: their fills start.
    void notePicturedMeshes();
    // Starts the fills of the meshes the kept layer shows from a picture.
    void startPicturedFills();
    // Starts the picture of the due meshes on a worker, outside a frame;
    // when it cannot, they are filled and drawn by the view's frames.
    void startPlatePicture();
    // While meshes are due: a finished picture of the plate as it still is
    // becomes the kept layer; one of a plate changed since is drawn again.
    void updatePlatePicture();
    // The objects, kept from an earlier frame while their stamp stays, then their rods.
    void drawKeptObjects(QGLShaderProgram* program);
    void drawPassObject(CPrintableObject* obj, QGLShaderProgram* program, bool withRods);
    // Brightness 0: in the colour already set.
    void drawPassRods(CPrintableObject* obj, float brightness);
    // The object's rods first to last - 1.
    void drawRods(CPrintableObject* obj, RodBatch* rods, int first, int last, float brightness);
    // b for an object on the plate; 0 with its grey set for one off it.
    float passBrightness(CPrintableObject* obj, float b);
    bool isSelected(CPrintableObject* obj) const { return obj == m_pCurrentObject || m_selection.contains(obj); }
    void drawXRayCounts();
    void drawLayerMeshes();
    // Between frames, while the view shows layer lines: the next piece of their full picture.
    void buildLineDetail();
    void drawPlatform();
    void drawRodPreview();
    void drawFootprint(CPrintableObject* obj, bool selected);
    void drawFootprints();
    void drawSelectionOutline();
    // The state the halo and the current object's footprint edges are drawn in, and back.
    void beginOutlineState();
    void endOutlineState();
    QColor haloColour() const;
    void drawFootprintEdges();
    // The window rectangle the selected objects (and their halo) may cover.
    QRect selectionArea() const;
    // What the outline's mask and the object pick draw from.
    DrawStamp selectionStamp() const;
    DrawStamp pickStamp() const;
    // What the rod pick draws from: that of the object pick and the rods.
    DrawStamp rodPickStamp() const;
    // The next frame draws every pass anew.
    void forgetKeptPasses();
    void drawCaption();
    void drawAxes();
    float brightnessOf(CPrintableObject* obj) const;
    QColor meshColor(CPrintableObject* obj, int meshIndex) const;
    // The mesh's buffer, created on first use from its model-space or
    // plate-space vertices.
    CVertexBuffer* meshBuffer(mesh* m, bool plateSpace);
    // Copies that share a mesh's arrays: what a worker reads from them stays
    // as it is while the mesh changes.
    struct SharedMeshArrays
    {
        QVector<glm::vec3> vertices;
        QVector<glm::vec3> normals;
        int count;
    };
    static std::shared_ptr<const SharedMeshArrays> sharedArrays(const mesh* m, bool plateSpace);
    // The mesh's arrays for a worker's picture: a copy that the scene holds.
    static StoredArrays copiedArrays(const mesh* m, PlatePicture::Scene* scene);
    void refreshMeshBuffer(mesh* m, bool plateSpace);
    void refreshObjectBuffers(CPrintableObject* obj);
    void setOverhangUniforms(CPrintableObject* obj);
    // The user moves the view: budgeted layer-line frames until it settles.
    void noteInteraction();
    // Starts the warm-up asked for once a frame has set GL up.
    void startWarmUpAfterFrame();
    void warmUpStep();
    // Draws the warm-up's pass of this step; false, with nothing drawn,
    // while the view cannot draw it for an empty plate in an object mode.
    bool drawWarmUpPass();
    void drawWarmUpPass(CPrintableObject* obj);
    // The object by the object program, its stencil marked with stencilBit.
    void drawMarkedObject(CPrintableObject* obj, GLuint stencilBit);
    // The worker's picture of the warm-up's object, at the view's size.
    void startWarmUpPicture(CPrintableObject* obj);
    void endWarmUp();

    scene* m_pScene = nullptr;
    CLayerMesh* m_pLayerMesh = nullptr;
    CTopLayerMesh* m_pTopLayerMesh = nullptr;
    CTopLayerMesh* m_pSecondTopLayerMesh = nullptr;
    ViewMode m_viewMode = ViewNormal;
    bool m_bRotationMode = false;
    bool m_bTranslationMode = false;
    bool m_bScalingMode = false;
    // A value was typed or dragged in since the transform tool opened.
    bool m_bEditedInTool = false;
    bool m_bSupportMode = false;
    SupportControl m_supportControl = SupportNoTool;
    CProfile* m_pProfile = nullptr;
    PlateSize m_plate;
    ViewCamera m_camera;
    CPrintableObject* m_pCurrentObject = nullptr;
    CPrintableObject* m_pMergePartner = nullptr;
    CSupportRodPreview* m_pRodPreview = nullptr;
    bool m_bRodPointFound = false;
    QGLShaderProgram* m_pObjectProgram = nullptr;
    QGLShader* m_pObjectVertexShader = nullptr;
    QGLShader* m_pObjectFragmentShader = nullptr;
    QGLShaderProgram* m_pLoadProgram = nullptr;
    QGLShader* m_pLoadVertexShader = nullptr;
    QGLShader* m_pLoadFragmentShader = nullptr;
    QGLShaderProgram* m_pOverhangProgram = nullptr;
    QGLShader* m_pOverhangVertexShader = nullptr;
    QGLShader* m_pOverhangFragmentShader = nullptr;
    bool m_bShadersReady = false;
    // Where loadShaders reads the six shader files.
    QString m_shaderFolder = QStringLiteral(":/new/prefix/shaders/");
    objectScaler* m_pScaler = nullptr;
    objectRotater* m_pRotater = nullptr;
    QTimer* m_pRepaintTimer = nullptr;
    QColor m_modelColors[5];
    bool m_bEditLocked = false;
    QElapsedTimer m_frameClock;
    qint64 m_iLastFrameEndNs = 0;
    qint64 m_iLastFrameNs = 0;
    LayerLineDrawing m_lines{this, m_frameClock, [this] { buildLineDetail(); }};
    QTimer* m_pPictureStartTimer = nullptr;
    bool m_bObjectMovedByMouse = false;
    QVector<CPrintableObject*> m_selection;
    ViewPointer m_pointer;
    ZoomRectangle m_zoom;
    uint m_iMultiplyCounter = 0;
    QVector<glm::vec3> m_splitVertices;
    QVector<int> m_splitBoundaries;

    SilhouetteOutline m_outline;
    // That of the outline's kept mask.
    DrawStamp m_outlineStamp;
    // Rods built aside and copied to the GPU ask for a frame.
    RodBatches m_rodBatches{this, [this] { update(); }};
    ObjectLayer m_objectLayer;
    MeshPictures m_pictures;
    // Meshes of at least this many vertices are drawn from a coarse copy
    // until they can be drawn themselves; smaller ones from their arrays.
    int m_iCoarseFromVertices = 200000;
    CoarseMeshes m_coarseMeshes{this, [this] { update(); }};
    bool m_bGLInitialized = false;
    ViewWarmUp m_warmUp;
    KeptFrame m_keptFrame;
};
