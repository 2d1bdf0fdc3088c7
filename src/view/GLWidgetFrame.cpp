// The frame of the 3D view: GPU buffers, passes, plate, footprints, handles,
// selection outline and layer views.
#include "view/GLWidget.h"

#include "app/boundedInt.h"
#include "gl/CVertexBuffer.h"
#include "gl/GLFunctionTable.h"
#include "gl/glDrawing.h"
#include "model/CPrintableObject.h"
#include "model/CSupportObject.h"
#include "model/CSupportRodPreview.h"
#include "model/mesh.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "profiles/PlateArea.h"
#include "view/CLayerLineArray.h"
#include "view/CLayerMesh.h"
#include "view/CTopLayerMesh.h"
#include "view/objectRotater.h"
#include "view/objectScaler.h"

#include <QGLShaderProgram>
#include <QOpenGLContext>
#include <QTimer>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Nothing is copied: the result points into the two vectors and is valid as long as they live
// unchanged.
VertexArrays arraysOf(const QVector<glm::vec3>& vertices, const QVector<glm::vec3>& normals, int count)
{
    VertexArrays a;
    a.vertices = reinterpret_cast<const float*>(vertices.constData());
    a.normals = reinterpret_cast<const float*>(normals.constData());
    // The count is cut to the shortest of the three, so a draw never reads past an array: 300
    // vertices with 297 normals give 297.
    a.vertexCount = std::min({count, vertices.size(), normals.size()});
    return a;
}

VertexArrays meshArrays(const mesh* m, bool plateSpace)
{
    return arraysOf(plateSpace ? m->getTransformedVertices() : m->getVertices(), m->getNormals(), m->getVertexCount());
}

// colourSet receives the one colour set the arrays point to.
VertexArrays layerArrays(CLayerMesh* view, const float** colourSet)
{
    VertexArrays a;
    a.vertices = view->getVertices();
    a.normals = view->getNormals();
    *colourSet = view->getColors();
    // The arrays keep the address of the caller's variable, so that variable must live as long as
    // the arrays are used.
    a.colourSets = colourSet;
    a.colourSetCount = 1;
    a.vertexCount = view->getVertexCount();
    return a;
}

} // namespace

// ---- GPU buffers

std::shared_ptr<const GLWidget::SharedMeshArrays> GLWidget::sharedArrays(const mesh* m, bool plateSpace)
{
    // Copies of a QVector share its data until one side writes. If the mesh changes while a worker
    // reads these arrays, the mesh gets new data and the worker's stays as it was.
    return std::make_shared<const SharedMeshArrays>(SharedMeshArrays{
        plateSpace ? m->getTransformedVertices() : m->getVertices(), m->getNormals(), m->getVertexCount()});
}

// Each call takes the buffer one step further: a mesh without one gets it filled at once, a
// pending one starts its background fill, and a filled one is finished. The buffer returned may
// therefore still be pending, and drawObject tests for that. Changed vertices in a finished buffer
// are not taken up here but in refreshMeshBuffer.
CVertexBuffer* GLWidget::meshBuffer(mesh* m, bool plateSpace)
{
    const mesh* view = m;
    // The buffer is tagged with the change count of the data it holds. Plate-space vertices have a
    // count of their own.
    const quint64 revision = plateSpace ? view->transformedChangeCount() : view->changeCount();
    CVertexBuffer* buffer = m->getVertexBuffer();
    if (!buffer) {
        buffer = new CVertexBuffer;
        buffer->create(meshArrays(view, plateSpace), revision);
        m->setVertexBuffer(buffer);
    } else if (buffer->isUploadPending()) {
        if (!buffer->isFilling()) {
            const auto shared = sharedArrays(view, plateSpace);
            // The shared arrays are passed a second time as their owner, so that they outlive this
            // call while the fill reads them.
            buffer->fillInBackground(arraysOf(shared->vertices, shared->normals, shared->count), revision, shared);
            // The new frame calls meshBuffer again, which then finds the buffer filled and
            // finishes it.
            buffer->whenFilled(this, [this] { update(); });
        } else if (buffer->isFilled()) {
            buffer->finishUpload(meshArrays(view, plateSpace), revision);
        }
    }
    return buffer;
}

// Gives each mesh an empty, pending buffer, which sends meshBuffer down its background path
// instead of filling a new buffer within a frame.
void GLWidget::uploadInBackground(CPrintableObject* obj, const std::vector<CoarseCopy>& ahead)
{
    // Adopted before the loop, so that of() below finds the copies the load has already made.
    m_coarseMeshes.adopt(obj, ahead);
    for (int i = 0; i < obj->getMeshCount(); ++i) {
        mesh* m = obj->getMesh(i);
        if (!m->getVertexBuffer()) {
            auto* buffer = new CVertexBuffer;
            buffer->createInBackground();
            m->setVertexBuffer(buffer);
            // What frames draw meanwhile is made beside the load's first frame
            // unless the load made it.
            if (m->getVertexCount() >= m_iCoarseFromVertices)
                m_coarseMeshes.of(m);
        }
    }
}

// A mesh without a buffer is passed over: meshBuffer makes one from the data current at its first
// draw.
void GLWidget::refreshMeshBuffer(mesh* m, bool plateSpace)
{
    const mesh* view = m;
    if (CVertexBuffer* buffer = view->getVertexBuffer())
        buffer->refresh(meshArrays(view, plateSpace),
                        plateSpace ? view->transformedChangeCount() : view->changeCount());
}

// Object buffers hold the mesh's own vertices, not the plate-space ones. drawObject places them by
// matrix, so a mere move needs no new vertices.
void GLWidget::refreshObjectBuffers(CPrintableObject* obj)
{
    for (int i = 0; i < obj->getMeshCount(); ++i)
        refreshMeshBuffer(obj->getMesh(i), false);
}

void GLWidget::updateObjectBuffers()
{
    if (!m_pScene)
        return;
    for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
        CPrintableObject* obj = m_pScene->getObject(i);
        for (int k = 0; k < obj->getMeshCount(); ++k)
            refreshMeshBuffer(obj->getMesh(k), false);
    }
}

// Draws nothing itself. Only the current object's buffers are refreshed, which suits edits of that
// object; changes that touch others call updateObjectBuffers. The repaint is scheduled, and
// several requests may end in one frame.
void GLWidget::updateGL()
{
    if (m_pCurrentObject)
        refreshObjectBuffers(m_pCurrentObject);
    update();
}

// ---- frame

void GLWidget::paintGL()
{
    // Times the frame, however it ends.
    struct FrameTimer
    {
        GLWidget* view;
        // Members are initialised in the order they are declared, so view is set before it is read
        // here.
        const qint64 start = view->m_frameClock.nsecsElapsed();
        ~FrameTimer()
        {
            view->m_iLastFrameEndNs = view->m_frameClock.nsecsElapsed();
            view->m_iLastFrameNs = view->m_iLastFrameEndNs - start;
        }
    } frameTimer{this};
    // The GPU copy of line-view arrays released or reserved anew goes at once.
    m_lines.beginFrame();
    // The picture's targets stay for the next data while the view shows layer lines.
    if (m_viewMode != ViewLayerLines)
        m_lines.releaseImage();
    setupCamera(false);
    prepareNewBuffers();
    pickObject();
    if (m_bSupportMode)
        pickSupport();
    if (m_bScalingMode)
        m_pScaler->pick();
    // The outline at the end of the frame shows only where the stencil is 0, so the passes drawn
    // before it need the stencil switched on.
    glEnable(GL_STENCIL_TEST);
    setupCamera(true);
    const bool layerMode = isLayerViewMode(m_viewMode);
    if (m_viewMode == ViewLayerMeshes) {
        glPushMatrix();
        if (m_bShadersReady)
            m_pObjectProgram->bind();
        drawLayerMeshes();
        if (m_bShadersReady)
            m_pObjectProgram->release();
        glPopMatrix();
    } else if (m_viewMode == ViewLayerLines) {
        glPushMatrix();
        m_lines.draw(m_bShadersReady, m_camera);
        glPopMatrix();
    } else {
        drawObjectPass();
    }
    drawPlatform();
    // A layer view ends here: footprints, tool handles and the outline belong to the object view.
    if (layerMode) {
        drawCaption();
        return;
    }
    if (!m_pScene)
        return;
    drawFootprints();
    if (!m_pCurrentObject)
        return;
    // The current object gets its footprint whatever the setting tested in drawFootprints, which
    // leaves it out for that reason.
    drawFootprint(m_pCurrentObject, true);
    if (m_bRotationMode) {
        float x, y, sx, sy, sz;
        m_pCurrentObject->getPosition(&x, &y);
        m_pCurrentObject->getSize(&sx, &sy, &sz);
        glPushMatrix();
        // The rotater draws around the origin, so it is moved to the object's middle at half its
        // height. The scaler below already got its centre through setCenter and needs no shift.
        glTranslatef(x, y, sz / 2);
        m_pRotater->draw();
        glPopMatrix();
    }
    if (m_bScalingMode) {
        glPushMatrix();
        m_pScaler->draw();
        glPopMatrix();
    }
    // Comes last because it draws without the depth test and relies on the stencil of the objects
    // drawn before.
    drawSelectionOutline();
}

// An extruder outside 0 to 4 takes colour 0, so -1 and 7 both stay within the table.
QColor GLWidget::meshColor(CPrintableObject* obj, int meshIndex) const
{
    const int extruder = obj->getExtruder(meshIndex);
    return m_modelColors[extruder >= 0 && extruder < 5 ? extruder : 0];
}

// With brightness 0 no colour is set and just the shapes are drawn, as the outline needs for its
// mask. Otherwise the brightness multiplies the part colours.
void GLWidget::drawObject(CPrintableObject* obj, float brightness)
{
    float x, y, cx, cy, lowest, m[16];
    obj->getPosition(&x, &y);
    // The centre and lowest point hold for the object after its model matrix, so the shift is
    // applied outside that matrix. At position 40 with the box centre at 5 the shift is 35; a
    // lowest point of -3 lifts the object by 3 onto the plate.
    obj->getCenter(&cx, &cy, &lowest);
    obj->getModelMatrix(m);
    glPushMatrix();
    // The same placement as the plate-space vertices: position minus box centre.
    glTranslatef(x - cx, y - cy, -lowest);
    glPushMatrix();
    glMultMatrixf(m);
    const float b = brightness;
    for (int i = 0; i < obj->getMeshCount(); ++i) {
        mesh* part = obj->getMesh(i);
        // A mesh due in a worker's picture waits for it, its buffer unfilled.
        CVertexBuffer* buffer = m_pictures.isDue(part) ? nullptr : meshBuffer(part, false);
        StoredArrays standInArrays;
        std::shared_ptr<const void> held;
        if (!buffer || buffer->isUploadPending()) {
            held = standIn(part, &standInArrays);
            if (!held)
                continue;
        }
        const VertexArrays arrays = meshArrays(part, false);
        const auto draw = [&] {
            if (held)
                standInArrays.draw(0, standInArrays.vertexCount);
            else
                buffer->draw(GL_TRIANGLES, arrays);
        };
        const QColor c = meshColor(obj, i);
        if (b == 0.0f) {
            // While one part of the current object is selected, its other parts are blended at 0.3
            // so that the selected one stands out.
            draw();
        } else if (obj == m_pCurrentObject && obj->getSelectedMesh() >= 0 && i != obj->getSelectedMesh()) {
            glEnable(GL_ALPHA_TEST);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glColor4f(b * c.redF(), b * c.greenF(), b * c.blueF(), 0.3f);
            draw();
            glDisable(GL_BLEND);
            glDisable(GL_ALPHA_TEST);
        } else {
            glColor4f(b * c.redF(), b * c.greenF(), b * c.blueF(), 0.0f);
            draw();
        }
    }
    glPopMatrix();
    glPopMatrix();
}

// The same sideways shift as in drawObject, but without the lift by the lowest point: rods keep
// their own heights.
glm::vec3 GLWidget::rodBase(CPrintableObject* obj)
{
    float x, y, cx, cy, lowest;
    obj->getPosition(&x, &y);
    obj->getCenter(&cx, &cy, &lowest);
    return glm::vec3(x - cx, y - cy, 0.0f);
}

void GLWidget::drawRods(CPrintableObject* obj, RodBatch* rods, int first, int last, float brightness)
{
    // An empty range leaves the matrix and the colour untouched. As in drawObject, brightness 0
    // draws in whatever colour is set.
    if (first >= last)
        return;
    const glm::vec3 base = rodBase(obj);
    glPushMatrix();
    glTranslatef(base.x, base.y, base.z);
    if (brightness != 0.0f) {
        const QColor& c = m_modelColors[2];
        glColor4f(brightness * c.redF(), brightness * c.greenF(), brightness * c.blueF(), 0.0f);
    }
    rods->draw(first, last);
    glPopMatrix();
}

bool GLWidget::isInsidePlatform(CPrintableObject* obj) const
{
    // The plate's check, on the plate this view shows.
    float x, y, sx, sy, sz;
    obj->getPosition(&x, &y);
    obj->getSize(&sx, &sy, &sz);
    // Without a scene no reach is added around the object. The box edges come from the centre: at
    // x 90 with a width of 30 they are 75 and 105.
    const float reach = m_pScene ? m_pScene->adhesionReach(obj) : 0.0f;
    return standsOnPlate(x - sx / 2, y - sy / 2, x + sx / 2, y + sy / 2, reach, m_plate.width, m_plate.depth)
           && sz <= m_plate.height;
}

void GLWidget::drawRodPreview()
{
    if (!m_pRodPreview || !m_bRodPointFound || m_supportControl != SupportAddRod)
        return;
    glPushMatrix();
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    mesh* m = m_pRodPreview->getMesh();
    // Plate-space vertices already carry the rod's place, so no translation is applied here.
    CVertexBuffer* buffer = meshBuffer(m, true);
    // The preview moves with the cursor: its plate-space vertices change.
    refreshMeshBuffer(m, true);
    const QColor& c = m_modelColors[2];
    glColor4f(c.redF(), c.greenF(), c.blueF(), 0.99f);
    if (m_bShadersReady)
        m_pLoadProgram->bind();
    buffer->draw(GL_TRIANGLES, meshArrays(m, true));
    glPopMatrix();
    glDisable(GL_BLEND);
}

void GLWidget::drawPlatform()
{
    // The plate is centred on the origin: with a width of 200, x runs from -100 to 100. H is the
    // height of the walls.
    const float W = m_plate.width, D = m_plate.depth, H = m_plate.height;
    glPushMatrix();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    for (GLenum smooth : {GL_LINE_SMOOTH, GL_POINT_SMOOTH, GL_POLYGON_SMOOTH})
        glEnable(smooth);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);

    glColor4ub(224, 224, 224, 255);
    // Disc centres are measured from the plate's corner at minus half its width and depth, hence
    // the subtraction: with a width of 230, 206 becomes 91.
    const float discs[3][2] = {{206, 19.5f}, {207, 194.5f}, {23, 107}};
    for (const auto& d : discs)
        drawDisc(d[0] - W / 2, d[1] - D / 2, 0.02f, 25.0f);

    const int cells = 20;
    const float sx = W / cells, sy = D / cells;
    // The loops cover about twice the plate, and the clamps cut the excess. With a width of 200 a
    // cell is 10 wide: j = 9 spans 90 to 100, while j = 10 would span 100 to 110 and collapses to
    // no width at 100. A quotient rounded down to 19 still covers the plate.
    const int n = boundedInt(W / sx, 0, cells), m = boundedInt(D / sy, 0, cells);
    auto cx = [&](float v) { return std::clamp(v, -W / 2, W / 2); };
    auto cy = [&](float v) { return std::clamp(v, -D / 2, D / 2); };
    glColor4ub(255, 255, 255, 128);
    glBegin(GL_QUADS);
    for (int j = -n - 1; j <= n + 1; ++j)
        for (int i = -m - 1; i <= m + 1; ++i) {
            // The surfaces lie at slightly different heights, so the depth test keeps them apart:
            // cells at -0.02, grid lines at -0.01, discs at 0.02 and footprints from 0.1 up.
            glVertex3f(cx(j * sx), cy(i * sy), -0.02f);
            glVertex3f(cx((j + 1) * sx), cy(i * sy), -0.02f);
            glVertex3f(cx((j + 1) * sx), cy((i + 1) * sy), -0.02f);
            glVertex3f(cx(j * sx), cy((i + 1) * sy), -0.02f);
        }
    glEnd();
    glColor4ub(224, 224, 224, 255);
    glLineWidth(2);
    // Each cell draws just two of its four edges, and its neighbours supply the others. The border
    // at the far sides comes from the collapsed cells beyond it, so the loops must run past the
    // edge.
    glBegin(GL_LINES);
    for (int j = -n - 1; j <= n + 1; ++j)
        for (int i = -m - 1; i <= m + 1; ++i) {
            glVertex3f(cx(j * sx), cy(i * sy), -0.01f);
            glVertex3f(cx((j + 1) * sx), cy(i * sy), -0.01f);
            glVertex3f(cx(j * sx), cy(i * sy), -0.01f);
            glVertex3f(cx(j * sx), cy((i + 1) * sy), -0.01f);
        }
    glEnd();

    // In line mode the four walls of the build space show as frames. The mode is global and must
    // go back to fill for what is drawn next.
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glColor4ub(180, 180, 180, 128);
    // Each row holds the two bottom corners of one wall; the quad repeats them at the top height.
    const float sides[4][4] = {{-W / 2, D / 2, W / 2, D / 2},
                               {W / 2, D / 2, W / 2, -D / 2},
                               {-W / 2, D / 2, -W / 2, -D / 2},
                               {-W / 2, -D / 2, W / 2, -D / 2}};
    glBegin(GL_QUADS);
    for (const auto& s : sides) {
        glVertex3f(s[0], s[1], 0);
        glVertex3f(s[2], s[3], 0);
        glVertex3f(s[2], s[3], H);
        glVertex3f(s[0], s[1], H);
    }
    glEnd();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);

    glColor4f(0, 0, 0.5f, 1);
    glLineWidth(4);
    // Three strokes start 1 inside the corner. Along x and y they end 12 from the plate's edge and
    // so are 11 long; the upright one runs from 1 to 14.
    const float ox = -W / 2 + 1, oy = -D / 2 + 1;
    glBegin(GL_LINES);
    glVertex3f(ox, oy, 1);
    glVertex3f(ox, oy, 14);
    glVertex3f(ox, oy, 1);
    glVertex3f(12 - W / 2, oy, 1);
    glVertex3f(ox, oy, 1);
    glVertex3f(ox, 12 - D / 2, 1);
    glEnd();

    glDisable(GL_BLEND);
    for (GLenum smooth : {GL_LINE_SMOOTH, GL_POINT_SMOOTH, GL_POLYGON_SMOOTH})
        glDisable(smooth);
    glPopMatrix();
}

// An object that does not fit the plate gets no footprint. The inner rectangle is its own size and
// is drawn for a selected object; the outer one adds the distance to keep from other parts.
void GLWidget::drawFootprint(CPrintableObject* obj, bool selected)
{
    if (!isInsidePlatform(obj))
        return;
    float x, y, sx, sy, sz, gx = 0, gy = 0;
    obj->getPosition(&x, &y);
    obj->getSize(&sx, &sy, &sz);
    if (m_pScene)
        m_pScene->getPartsDistance(&gx, &gy, obj);
    float hx = sx / 2, hy = sy / 2;
    // The half sizes are captured by reference, so the second call draws the widened rectangle.
    auto quad = [&](float z) {
        glBegin(GL_QUADS);
        glVertex3f(-hx, hy, z);
        glVertex3f(-hx, -hy, z);
        glVertex3f(hx, -hy, z);
        glVertex3f(hx, hy, z);
        glEnd();
    };
    glPushMatrix();
    glTranslatef(x, y, 0);
    glEnable(GL_BLEND);
    // The corners run counterclockwise seen from above, so with GL's default culling the footprint
    // does not show from below the plate.
    glEnable(GL_CULL_FACE);
    if (selected) {
        glColor4f(0, 0, 0, 0.12f);
        quad(0.11f);
    }
    // Half the distance goes on each side: a width of 30 with a distance of 10 widens the half
    // size from 15 to 20.
    hx += gx / 2;
    hy += gy / 2;
    glColor4f(0, 0, 0, selected ? 0.07f : 0.05f);
    quad(0.1f);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glPopMatrix();
}

void GLWidget::drawFootprints()
{
    if (!m_pScene->getDrawRectangleForAllParts())
        return;
    for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
        CPrintableObject* obj = m_pScene->getObject(i);
        if (obj != m_pCurrentObject)
            drawFootprint(obj, false);
    }
}

// Finds the window rectangle that holds the boxes of all selected objects, so that the outline's
// mask can be limited to it. A current object is required, as it is added to the list untested.
QRect GLWidget::selectionArea() const
{
    const int* viewport = m_camera.viewport();
    const QRect window(viewport[0], viewport[1], viewport[2], viewport[3]);
    const glm::mat4 mvp = glm::make_mat4(m_camera.projection()) * glm::make_mat4(m_camera.modelview());
    // The limits start inverted, so the first corner sets both of them.
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    QVector<CPrintableObject*> objects = m_selection;
    objects.append(m_pCurrentObject);
    for (CPrintableObject* obj : qAsConst(objects)) {
        float px, py, sx, sy, sz;
        obj->getPosition(&px, &py);
        obj->getSize(&sx, &sy, &sz);
        // The bits of c choose the corner. 5 is binary 101: the high x side, the low y side and
        // the top.
        for (int c = 0; c < 8; ++c) {
            const glm::vec4 clip =
                mvp * glm::vec4(px + (c & 1 ? sx : -sx) / 2, py + (c & 2 ? sy : -sy) / 2, c & 4 ? sz : 0.0f, 1.0f);
            // A corner level with or behind the eye has no usable projection, since dividing by
            // its w would fail or mirror it. The whole window is then taken.
            if (clip.w <= 0.0f)
                return window;
            for (int k = 0; k < 2; ++k) {
                // Maps -1 to 1 onto the viewport, whose size follows its origin two places on: 0.5
                // in a window 800 wide gives 1.5 / 2 * 800 = 600.
                const float w = viewport[k] + (clip[k] / clip.w + 1) / 2 * viewport[k + 2];
                lo[k] = std::min(lo[k], w);
                hi[k] = std::max(hi[k], w);
            }
        }
    }
    // The outline reaches beyond the object by its radius, so the rectangle has to grow by at
    // least that much.
    const int margin = SilhouetteOutline::kRadius + 2;
    // Corners close to the eye project far outside any window.
    constexpr int far = 1 << 24;
    // The value is bounded before it becomes an int, because converting a float outside the int
    // range is undefined. The bound also leaves room for the margin.
    auto pixel = [](float v) { return boundedInt(v, -far, far); };
    const QRect box(QPoint(pixel(std::floor(lo[0])) - margin, pixel(std::floor(lo[1])) - margin),
                    QPoint(pixel(std::ceil(hi[0])) + margin, pixel(std::ceil(hi[1])) + margin));
    return box.intersected(window);
}

// Drops what was kept of earlier frames: the outline's stamp, the picks, the object layer and the
// picture in progress. objectLeaving calls it because these are tied to objects by address.
void GLWidget::forgetKeptPasses()
{
    m_outlineStamp.clear();
    m_pointer.forgetPicks();
    m_objectLayer.forget();
    m_pictures.picture().cancel();
    // Its meshes get another picture, without waiting for a frame that only
    // a touch of the view would bring (a warm-up pass asks for none).
    if (m_pictures.hasDue())
        m_pPictureStartTimer->start();
}

// Two equal stamps mean that the outline mask of an earlier frame still fits. The current object
// goes in first and is skipped in the loop, so it counts once even when it is selected as well.
DrawStamp GLWidget::selectionStamp() const
{
    DrawStamp stamp;
    m_camera.stamp(&stamp);
    addDrawnObject(&stamp, m_pCurrentObject);
    for (CPrintableObject* obj : m_selection)
        if (obj != m_pCurrentObject)
            addDrawnObject(&stamp, obj);
    return stamp;
}

void GLWidget::beginOutlineState()
{
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // The halo shows only where no object is drawn.
    glEnable(GL_STENCIL_TEST);
    // All eight bits are compared, so any mark left by an object, whichever bit it uses, keeps the
    // halo out.
    glStencilFunc(GL_EQUAL, 0, 255);
}

void GLWidget::endOutlineState()
{
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
}

QColor GLWidget::haloColour() const
{
    const QColor& c = m_modelColors[4];
    return QColor::fromRgbF(c.redF(), c.greenF(), c.blueF(), 0.5);
}

// Reuses drawFootprint with polygons switched to lines, which leaves just the rectangle edges. For
// an object that does not fit the plate nothing appears.
void GLWidget::drawFootprintEdges()
{
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glLineWidth(2);
    drawFootprint(m_pCurrentObject, true);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

// Tries four ways in turn: repainting the kept mask, taking a mask from the stencil, drawing the
// selection into an offscreen mask, and drawing wide lines. Each way that fails leaves painted
// false and so leads to the next. There must be a current object.
void GLWidget::drawSelectionOutline()
{
    beginOutlineState();
    const QColor halo = haloColour();
    const auto drawSelected = [this] {
        drawObject(m_pCurrentObject, 0);
        for (CPrintableObject* obj : qAsConst(m_selection))
            if (obj != m_pCurrentObject)
                drawObject(obj, 0);
    };
    // The mask of an unchanged selection seen by an unchanged camera is kept;
    // else it comes from the objects' stencil where that marks the selection.
    const QSize size = m_camera.viewportSize();
    // The stamps are compared before paint is tried, so a mask of another selection or camera is
    // not shown.
    bool painted = m_bShadersReady && selectionStamp().matches(m_outlineStamp) && m_outline.paint(halo);
    if (!painted && m_bShadersReady && m_objectLayer.isSelectionInStencil()
        && m_outline.maskFromStencil(context(), size, selectionArea(), m_objectLayer.depthStencil(),
                                     ObjectLayer::kSelectedBit)) {
        painted = m_outline.paint(halo);
        // Records what the new mask shows, so that the next frame can repaint it if nothing has
        // changed.
        m_outlineStamp = selectionStamp();
    }
    if (!painted && m_bShadersReady && m_outline.begin(context(), size, selectionArea())) {
        // Drawn between begin and end, with brightness 0, since the mask needs the shapes and not
        // the colours; the halo's colour comes in with end.
        drawSelected();
        m_outline.end(halo);
        m_outlineStamp = selectionStamp();
        painted = true;
    }
    if (!painted) {
        // Without offscreen buffers: the edges as wide lines.
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        // A line twice the radius wide reaches one radius to either side of an edge. The stencil
        // hides the inner half, which leaves a halo of about the usual width.
        glLineWidth(2 * SilhouetteOutline::kRadius);
        glColor4f(halo.redF(), halo.greenF(), halo.blueF(), halo.alphaF());
        drawSelected();
    }
    drawFootprintEdges();
    endOutlineState();
}

void GLWidget::drawCaption()
{
    glDisable(GL_DEPTH_TEST);
    glPushMatrix();
    // With the camera's matrix replaced, the text stands at a fixed place in front of the eye
    // however the view is turned.
    glLoadIdentity();
    glTranslatef(0, -4, -10);
    glColor4ub(60, 60, 60, 255);
    renderText(0, 0, 1, tr("Loading toolpath for visualization..."), QFont("helvetica", 12, 75, true));
    glPopMatrix();
}

// ---- layer views

void GLWidget::drawLayerMeshes()
{
    if (!m_pLayerMesh || !m_pTopLayerMesh || !m_pSecondTopLayerMesh)
        return;
    glPushMatrix();
    for (CLayerMesh* view : {static_cast<CLayerMesh*>(m_pLayerMesh), static_cast<CLayerMesh*>(m_pTopLayerMesh),
                             static_cast<CLayerMesh*>(m_pSecondTopLayerMesh)}) {
        // A view with nothing visible gets no buffer yet; it is made in the first frame that has
        // something to show.
        if (view->getVisibleVertexCount() == 0)
            continue;
        const float* colours;
        const VertexArrays arrays = layerArrays(view, &colours);
        if (!view->getVertexBuffer()) {
            auto* buffer = new CVertexBuffer;
            buffer->create(arrays);
            // The buffer takes the whole mesh and the draw count limits it to the visible layers,
            // so another layer can be shown without a new upload.
            buffer->setDrawCount(view->getVisibleVertexCount(), false);
            view->setVertexBuffer(buffer);
        }
        view->getVertexBuffer()->draw(GL_TRIANGLES, arrays);
    }
    glPopMatrix();
}

void GLWidget::setCurrentLayer(int layer, bool countOnly)
{
    m_lines.lines()->setVisibleLayer(layer);
    for (CLayerMesh* view : {static_cast<CLayerMesh*>(m_pLayerMesh), static_cast<CLayerMesh*>(m_pTopLayerMesh)}) {
        CVertexBuffer* buffer = view->getVertexBuffer();
        if (!buffer)
            continue;
        view->setVisibleLayer(layer);
        // With countOnly the buffer's contents stay and just the number of vertices drawn changes.
        // Otherwise the arrays are handed over again, for contents that may have changed.
        if (countOnly) {
            buffer->setDrawCount(view->getVisibleVertexCount(), false);
        } else {
            const float* colours;
            VertexArrays arrays = layerArrays(view, &colours);
            // layerArrays sets the full count, so it is replaced here by that of the visible
            // layers.
            arrays.vertexCount = view->getVisibleVertexCount();
            buffer->setArrays(arrays);
        }
    }
    update();
}

void GLWidget::noteInteraction()
{
    // In other views the call is ignored, so a caller need not know the view mode; buildLineDetail
    // does the same.
    if (m_viewMode != ViewLayerLines)
        return;
    m_lines.noteInteraction();
}

void GLWidget::buildLineDetail()
{
    if (m_viewMode != ViewLayerLines)
        return;
    m_lines.buildDetail(&m_keptFrame);
}

// Draws three labelled axes in a corner viewport of their own, turned like the camera.
void GLWidget::drawAxes()
{
    const int w = width(), h = height();
    // The viewport is a fifth of the window each way, at the lower right: in a window of 1000 by
    // 500 it starts at x 800 and measures 200 by 100. The proportions stay the same, so the
    // projection can be loaded with the full size.
    glViewport(4 * w / 5, 0, w / 5, h / 5);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    ViewCamera::loadProjection(w, h, m_plate);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(0, 0, -1.5f);
    // Only the camera's turn is applied, after a fixed step back of 1.5, so the axes stay in their
    // corner however the scene is moved.
    m_camera.turn();
    glLineWidth(2);
    const QFont font("helvetica", 8, 75, true);
    const struct
    {
        float r, g, b;
        float x, y, z;
        const char* label;
    } axes[3] = {{1, 0, 0, 0.5f, 0, 0, "X"}, {0, 1, 0, 0, 0.5f, 0, "Y"}, {0, 0, 1, 0, 0, 0.5f, "Z"}};
    for (const auto& a : axes) {
        glColor3f(a.r, a.g, a.b);
        glBegin(GL_LINES);
        glVertex3f(0, 0, 0);
        glVertex3f(a.x, a.y, a.z);
        glEnd();
        renderText(a.x, a.y, a.z, QString::fromLatin1(a.label), font);
    }
    glPopMatrix();
    // A pop acts on the current matrix mode, so the mode is switched to pop the projection pushed
    // above and then back to modelview. The full viewport is restored last for later drawing.
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glViewport(0, 0, w, h);
}
