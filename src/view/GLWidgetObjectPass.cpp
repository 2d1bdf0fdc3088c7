// The object pass of the 3D view: the objects and their rods in the view
// modes' colours, kept between frames where their rods may be drawn over them.
#include "view/GLWidget.h"

#include "gl/CVertexBuffer.h"
#include "model/CPrintableObject.h"
#include "model/CSupportObject.h"
#include "model/mesh.h"
#include "model/scene.h"
#include "profiles/CProfile.h"

#include <QGLShaderProgram>
#include <QMatrix3x3>
#include <QOpenGLContext>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const float kPi = 3.1415927f;

// The overhang program's bound: faces turned further from the plate than
// the support angle are marked.
float cosOfSupportAngle(CProfile* profile)
{
    return profile ? std::cos((90.0f - profile->getSupportAngle()) * kPi / 180.0f) : 0.0f;
}

// The overhang program's values for an object: its rotation's rows, the
// height row of its model matrix and its lowest height.
void overhangValues(CPrintableObject* obj, float rows[9], float zRow[4], float* lowest)
{
    float r[9];
    obj->getRotationMatrix3(r);
    // r is column-major.
    const float transposed[9] = {r[0], r[3], r[6], r[1], r[4], r[7], r[2], r[5], r[8]};
    std::copy(transposed, transposed + 9, rows);
    float m[16], cx, cy;
    obj->getModelMatrix(m);
    obj->getCenter(&cx, &cy, lowest);
    const float row[4] = {m[2], m[6], m[10], m[14]};
    std::copy(row, row + 4, zRow);
}

// An object outside the printable volume: grey, whatever its colour.
std::array<float, 4> outsideColour(float b)
{
    return {0.5f * b, 0.5f * b, 0.5f * b, 0.8f * b};
}

} // namespace

float GLWidget::brightnessOf(CPrintableObject* obj) const
{
    if (obj == m_pointer.hoveredObject())
        return 1.2f;
    if (obj == m_pCurrentObject || (!m_pointer.hoveredObject() && !m_pCurrentObject))
        return 1.0f;
    return 0.8f;
}

void GLWidget::setOverhangUniforms(CPrintableObject* obj)
{
    float rows[9], zRow[4], lowest;
    overhangValues(obj, rows, zRow, &lowest);
    m_pOverhangProgram->setUniformValue("rotMatrix", QMatrix3x3(rows));
    m_pOverhangProgram->setUniformValue("zRow", zRow[0], zRow[1], zRow[2], zRow[3]);
    m_pOverhangProgram->setUniformValue("lowestZ", lowest);
}

void GLWidget::drawObjectPass()
{
    m_objectLayer.beginPass();
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_INCR, GL_INCR, GL_INCR);
    QGLShaderProgram* program = nullptr;
    if (m_bShadersReady) {
        program = m_viewMode == ViewOverhang ? m_pOverhangProgram : m_pObjectProgram;
        program->bind();
        if (m_viewMode == ViewOverhang && m_pProfile)
            program->setUniformValue("cosAngle", cosOfSupportAngle(m_pProfile));
    }
    if (m_pScene) {
        if (isObjectLayerKeepable()) {
            drawKeptObjects(program);
        } else {
            // No kept layer for a picture to become: every mesh drawn here.
            m_pictures.picture().cancel();
            m_pictures.clear();
            for (int i = 0; i < m_pScene->getObjectCount(); ++i)
                drawPassObject(m_pScene->getObject(i), program, true);
        }
        drawRodPreview();
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_BLEND);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    // The counts show in their own colours, without the program's lighting.
    if (program)
        program->release();
    if (m_viewMode == ViewXRay)
        drawXRayCounts();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
}

bool GLWidget::isObjectLayerKeepable() const
{
    // Opaque objects only: the rods drawn over them after all objects show
    // as they would drawn after each one.
    return (m_viewMode == ViewNormal || m_viewMode == ViewOverhang)
           && !(m_pCurrentObject && m_pCurrentObject->getSelectedMesh() >= 0);
}

DrawStamp GLWidget::objectLayerStamp(bool dueDrawn) const
{
    DrawStamp stamp;
    m_camera.stamp(&stamp);
    stamp.add(m_viewMode);
    stamp.add(m_bShadersReady);
    stamp.add(m_pProfile ? m_pProfile->getSupportAngle() : 0.0f);
    for (const QColor& c : m_modelColors)
        stamp.add(c.rgba());
    stamp.add(m_plate.width);
    stamp.add(m_plate.depth);
    stamp.add(m_plate.height);
    // Meshes of a picture count as drawn whether or not their fills have
    // ended; those due are told apart by their own mark.
    const auto shown = [this](const mesh* m) { return m_pictures.isPictured(m); };
    for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
        CPrintableObject* obj = m_pScene->getObject(i);
        stamp.addObject(obj, shown);
        stamp.add(brightnessOf(obj));
        stamp.add(isInsidePlatform(obj));
        stamp.add(isSelected(obj));
        for (int k = 0; k < obj->getMeshCount(); ++k) {
            const mesh* m = obj->getMesh(k);
            stamp.add(obj->getExtruder(k));
            // A worker's picture shows it in full.
            const bool pictured = m_pictures.isShown(m) || (dueDrawn && m_pictures.isDue(m));
            stamp.add(pictured ? MeshDrawing::Full : drawingOf(m));
        }
    }
    return stamp;
}

GLWidget::MeshDrawing GLWidget::drawingOf(const mesh* m) const
{
    const CVertexBuffer* buffer = m->getVertexBuffer();
    // Without a buffer, the first draw makes and fills one at once.
    if (!m_pictures.isDue(m) && (!buffer || !buffer->isUploadPending()))
        return MeshDrawing::Full;
    return m->getVertexCount() < m_iCoarseFromVertices || m_coarseMeshes.made(m) ? MeshDrawing::StandIn
                                                                                 : MeshDrawing::Nothing;
}

void GLWidget::addDrawnObject(DrawStamp* stamp, const CPrintableObject* obj) const
{
    stamp->addObject(obj);
    for (int k = 0; k < obj->getMeshCount(); ++k)
        stamp->add(drawingOf(obj->getMesh(k)));
}

std::shared_ptr<const void> GLWidget::standIn(const mesh* m, StoredArrays* arrays)
{
    std::shared_ptr<const void> held;
    if (m->getVertexCount() < m_iCoarseFromVertices) {
        const auto own = sharedArrays(m, false);
        arrays->vertexData = reinterpret_cast<const float*>(own->vertices.constData());
        arrays->normalData = reinterpret_cast<const float*>(own->normals.constData());
        arrays->vertexCount = std::min({own->count, own->vertices.size(), own->normals.size()});
        held = own;
    } else if (const auto coarse = m_coarseMeshes.of(m)) {
        arrays->vertexData = reinterpret_cast<const float*>(coarse->vertices.constData());
        arrays->normalData = reinterpret_cast<const float*>(coarse->normals.constData());
        arrays->vertexCount = coarse->vertices.size();
        held = coarse;
    }
    return held;
}

bool GLWidget::showsMesh(const mesh* m) const
{
    const CVertexBuffer* buffer = m->getVertexBuffer();
    return !m_pictures.isDue(m) && (m_pictures.isShown(m) || (buffer && !buffer->isUploadPending()));
}

void GLWidget::prepareNewBuffers()
{
    if (!m_pScene)
        return;
    const bool pictured = isObjectLayerKeepable() && m_bShadersReady;
    for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
        CPrintableObject* obj = m_pScene->getObject(i);
        for (int k = 0; k < obj->getMeshCount(); ++k) {
            mesh* m = obj->getMesh(k);
            const CVertexBuffer* buffer = m->getVertexBuffer();
            if (!buffer || !buffer->isUploadPending())
                continue;
            if (!buffer->isFilling()) {
                // A big mesh is filled once its picture shows, not to slow that picture.
                if (m_pictures.isDue(m))
                    continue;
                if (pictured && m_pictures.takesPicture(m)) {
                    m_pictures.addDue(m);
                    m_pictures.picture().cancel(); // a picture under way lacks this mesh
                    continue;
                }
            }
            meshBuffer(m, false);
            if (!buffer->isUploadPending()) {
                // Drawn from its storage from now on, whatever pictures are under way.
                m_pictures.forget(m);
                m_coarseMeshes.forget(m);
            }
        }
    }
}

void GLWidget::pictureNewMeshes()
{
    // The camera is the last frame's, which the next one sets up again.
    if (!m_pScene || !isValid() || !isVisible() || !m_bShadersReady || !isObjectLayerKeepable()
        || !m_keptFrame.isAt(size()))
        return;
    bool added = false;
    for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
        CPrintableObject* obj = m_pScene->getObject(i);
        for (int k = 0; k < obj->getMeshCount(); ++k) {
            if (m_pictures.takesPicture(obj->getMesh(k))) {
                m_pictures.addDue(obj->getMesh(k));
                added = true;
            }
        }
    }
    if (!added)
        return;
    m_pictures.picture().cancel(); // one under way lacks them
    startPlatePicture();
}

bool GLWidget::plateScene(PlatePicture::Scene* scene)
{
    scene->size = m_camera.viewportSize();
    std::copy(m_camera.projection(), m_camera.projection() + 16, scene->projection);
    std::copy(m_camera.modelview(), m_camera.modelview() + 16, scene->camera);
    scene->overhang = m_viewMode == ViewOverhang;
    scene->cosAngle = cosOfSupportAngle(m_pProfile);
    scene->shaderFolder = m_shaderFolder;
    for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
        CPrintableObject* obj = m_pScene->getObject(i);
        PlatePicture::Item item;
        const float b = brightnessOf(obj);
        overhangValues(obj, item.rotation, item.zRow, &item.lowestZ);
        const glm::vec3 base = rodBase(obj);
        const float translation[3] = {base.x, base.y, -item.lowestZ};
        std::copy(translation, translation + 3, item.translation);
        obj->getModelMatrix(item.model);
        item.stencilBit = isSelected(obj) ? ObjectLayer::kSelectedBit : ObjectLayer::kObjectBit;
        for (int k = 0; k < obj->getMeshCount(); ++k) {
            mesh* m = obj->getMesh(k);
            const bool pictured = m_pictures.isPictured(m) && m->getVertexBuffer();
            // A due mesh's fill waits for its picture.
            const CVertexBuffer* buffer = pictured ? m->getVertexBuffer() : meshBuffer(m, false);
            if (pictured && buffer->isUploadPending()) {
                // Not filled yet: drawn from a copy of its arrays.
                item.arrays = copiedArrays(m, scene);
            } else if (buffer->isUploadPending()) {
                // As the view's own pass draws it meanwhile.
                const std::shared_ptr<const void> held = standIn(m, &item.arrays);
                if (!held)
                    continue;
                scene->keep.push_back(held);
            } else {
                item.arrays = buffer->stored();
                if (!item.arrays.isValid())
                    return false;
            }
            const QColor c = meshColor(obj, k);
            const std::array<float, 4> colour =
                isInsidePlatform(obj)
                    ? std::array<float, 4>{b * float(c.redF()), b * float(c.greenF()), b * float(c.blueF()), 0.0f}
                    : outsideColour(b);
            std::copy(colour.begin(), colour.end(), item.colour);
            scene->items.push_back(item);
        }
    }
    return true;
}

StoredArrays GLWidget::copiedArrays(const mesh* m, PlatePicture::Scene* scene)
{
    const auto shared = sharedArrays(m, false);
    StoredArrays arrays;
    arrays.vertexData = reinterpret_cast<const float*>(shared->vertices.constData());
    arrays.normalData = reinterpret_cast<const float*>(shared->normals.constData());
    arrays.vertexCount = std::min({shared->count, shared->vertices.size(), shared->normals.size()});
    scene->keep.push_back(shared);
    return arrays;
}

void GLWidget::notePicturedMeshes()
{
    bool shown = false;
    for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
        CPrintableObject* obj = m_pScene->getObject(i);
        for (int k = 0; k < obj->getMeshCount(); ++k) {
            mesh* m = obj->getMesh(k);
            const CVertexBuffer* buffer = m->getVertexBuffer();
            if (m_pictures.isDue(m) && buffer && buffer->isUploadPending()) {
                m_pictures.show(m);
                shown = true;
            }
        }
    }
    // After this frame: a fill started in it would share its core.
    if (shown)
        QTimer::singleShot(0, this, &GLWidget::startPicturedFills);
}

void GLWidget::startPicturedFills()
{
    if (!m_pScene || !isValid())
        return;
    makeCurrent();
    for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
        CPrintableObject* obj = m_pScene->getObject(i);
        for (int k = 0; k < obj->getMeshCount(); ++k) {
            mesh* m = obj->getMesh(k);
            const CVertexBuffer* buffer = m->getVertexBuffer();
            if (m_pictures.isShown(m) && buffer && buffer->isUploadPending() && !buffer->isFilling())
                meshBuffer(m, false);
        }
    }
}

void GLWidget::startPlatePicture()
{
    // A hidden view draws no frame to take it; the next frame asks again.
    if (!m_pictures.hasDue() || m_pictures.picture().isStarted() || !m_pScene || !isValid() || !isVisible())
        return;
    makeCurrent();
    PlatePicture::Scene scene;
    if (plateScene(&scene)
        && m_pictures.picture().start(QOpenGLContext::currentContext(), std::move(scene), objectLayerStamp(true))) {
        m_pictures.picture().whenDone(this, [this] { update(); });
        return;
    }
    // Left to the view's own frames, from their storage.
    for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
        CPrintableObject* obj = m_pScene->getObject(i);
        for (int k = 0; k < obj->getMeshCount(); ++k)
            if (m_pictures.isDue(obj->getMesh(k)))
                meshBuffer(obj->getMesh(k), false);
    }
    m_pictures.clearDue();
    update();
}

void GLWidget::updatePlatePicture()
{
    if (!m_pictures.hasDue())
        return;
    if (m_pictures.picture().hasFailed()) {
        // Left to the view's own pass, which starts their fills.
        m_pictures.picture().cancel();
        m_pictures.clearDue();
        return;
    }
    if (m_pictures.picture().isStarted()) {
        const DrawStamp stamp = m_pictures.picture().stamp();
        if (!stamp.matches(objectLayerStamp(true))) {
            m_pictures.picture().cancel(); // drawn again for the plate as it is now
        } else if (m_pictures.picture().isDone()) {
            if (m_objectLayer.adopt(m_pictures.picture(), stamp)) {
                notePicturedMeshes();
            }
            m_pictures.clearDue();
            return;
        }
    }
    // On the next turn: its worker would take the core from this frame.
    if (!m_pictures.picture().isStarted())
        m_pPictureStartTimer->start();
}

void GLWidget::drawKeptObjects(QGLShaderProgram* program)
{
    const QSize size = m_camera.viewportSize();
    // Each object sets its bits whatever was drawn before it: the halo needs
    // no count, and the selected objects' bit is their outline's mask.
    glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    updatePlatePicture();
    const bool restored = m_objectLayer.restore(objectLayerStamp(), size);
    if (!restored && m_pictures.hasShown()) {
        // Meshes still filling showed only in a picture that no longer stands: they wait for another.
        m_pictures.dueAgain();
        updatePlatePicture();
    }
    if (!restored) {
        const DrawStamp planned = objectLayerStamp();
        for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
            CPrintableObject* obj = m_pScene->getObject(i);
            const GLuint bit = isSelected(obj) ? ObjectLayer::kSelectedBit : ObjectLayer::kObjectBit;
            glStencilFunc(GL_ALWAYS, GLint(bit), 255);
            glStencilMask(bit);
            drawPassObject(obj, program, false);
        }
        m_objectLayer.keep(size, planned, objectLayerStamp());
    }
    glStencilFunc(GL_ALWAYS, GLint(ObjectLayer::kObjectBit), 255);
    glStencilMask(ObjectLayer::kObjectBit);
    for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
        CPrintableObject* obj = m_pScene->getObject(i);
        if (m_viewMode == ViewOverhang && program)
            setOverhangUniforms(obj);
        drawPassRods(obj, passBrightness(obj, brightnessOf(obj)));
    }
    glStencilMask(255);
    glStencilOp(GL_INCR, GL_INCR, GL_INCR);
}

float GLWidget::passBrightness(CPrintableObject* obj, float b)
{
    if (isInsidePlatform(obj))
        return b;
    glColor4fv(outsideColour(b).data());
    return 0;
}

void GLWidget::drawPassObject(CPrintableObject* obj, QGLShaderProgram* program, bool withRods)
{
    float b = brightnessOf(obj);
    if (obj == m_pCurrentObject || !m_pCurrentObject) {
        if (m_viewMode == ViewTransparent) {
            glColor4f(0, 0, 0, 0);
            drawObject(obj, 0);
            drawPassRods(obj, 0);
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            glDisable(GL_DEPTH_TEST);
            b *= 0.5f;
        } else if (m_viewMode == ViewXRay) {
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            glStencilOp(GL_INCR, GL_INCR, GL_INCR);
            glEnable(GL_STENCIL_TEST);
        }
    }
    if (m_viewMode == ViewOverhang && program)
        setOverhangUniforms(obj);
    b = passBrightness(obj, b);
    drawObject(obj, b);
    if (withRods)
        drawPassRods(obj, b);
}

void GLWidget::drawPassRods(CPrintableObject* obj, float brightness)
{
    RodBatch* rods = m_rodBatches.of(obj);
    if (!rods)
        return;
    // In runs: the hovered rod alone and brighter; rods gone since the batch
    // was built are left out.
    const int n = rods->rodCount();
    const int hovered =
        brightness != 0 && m_supportControl == SupportRemoveRod ? rods->rods().indexOf(m_pointer.hoveredRod()) : -1;
    const QVector<bool> there = rods->stillThere(obj);
    int first = 0;
    for (int k = 0; k < n; ++k) {
        if (k != hovered && there.at(k))
            continue;
        drawRods(obj, rods, first, k, brightness);
        if (k == hovered && there.at(k))
            drawRods(obj, rods, k, k + 1, brightness + 0.3f);
        first = k + 1;
    }
    drawRods(obj, rods, first, n, brightness);
}

void GLWidget::drawXRayCounts()
{
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDisable(GL_DEPTH_TEST);
    auto quad = [](int k, float r, float g, float b) {
        glStencilFunc(GL_EQUAL, k, 255);
        glColor3f(r, g, b);
        glBegin(GL_QUADS);
        glVertex3f(-1000, -1000, -10);
        glVertex3f(1000, -1000, -10);
        glVertex3f(1000, 1000, -10);
        glVertex3f(-1000, 1000, -10);
        glEnd();
    };
    for (int k = 2; k <= 14; k += 2)
        quad(k, k / 10.0f, k / 10.0f, k / 5.0f);
    for (int k = 1; k <= 13; k += 2)
        quad(k, k / 10.0f, 0, 0);
    glPopMatrix();
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
}
