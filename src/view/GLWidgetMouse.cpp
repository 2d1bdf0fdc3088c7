// Picking by colour ID and the mouse input of the 3D view.
#include "view/GLWidget.h"

#include "gl/CVertexBuffer.h"
#include "model/CPrintableObject.h"
#include "model/CSupportObject.h"
#include "model/CSupportRodPreview.h"
#include "model/mesh.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "view/objectRotater.h"
#include "view/objectScaler.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The 24-bit value of a white pixel, 255 * 65536 + 255 * 256 + 255. Picking clears to white, so
// this is the id read where nothing was drawn.
const unsigned kNoId = 16777215;

// Writes the low 24 bits of an id as a colour, red taking the highest byte: id 258 becomes (0, 1,
// 2). readPickId is the inverse, so the two must keep the same byte order.
void pickColour(unsigned id)
{
    glColor4ub(GLubyte(id >> 16 & 255), GLubyte(id >> 8 & 255), GLubyte(id & 255), 255);
}

} // namespace

// ---- picking

bool GLWidget::boxCoversPixel(CPrintableObject* obj, int x, int y) const
{
    // The position is the middle of the footprint, so half the size goes to each side. An object
    // 20 wide at x = 100 is tested from 88 to 112 with the margin.
    float px, py, sx, sy, sz;
    obj->getPosition(&px, &py);
    obj->getSize(&sx, &sy, &sz);
    // Rods stand inside the footprint; the margin covers their radius.
    const float m = 2.0f;
    return m_camera.boxCoversPixel(glm::vec3(px - sx / 2 - m, py - sy / 2 - m, -m),
                                   glm::vec3(px + sx / 2 + m, py + sy / 2 + m, sz + m), x, y);
}

// Reads the id under a pixel counted from the lower left corner. The packed format puts red in the
// top byte and alpha in the lowest, so the shift drops alpha: (0, 1, 2, 255) gives 258 again.
unsigned int GLWidget::readPickId(int x, int y) const
{
    glFlush();
    GLuint word = 0;
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_INT_8_8_8_8, &word);
    return word >> 8;
}

DrawStamp GLWidget::pickStamp() const
{
    DrawStamp stamp;
    m_camera.stamp(&stamp);
    m_pointer.stamp(&stamp);
    stamp.add(m_viewMode);
    stamp.add(m_pScene);
    for (int i = 0; m_pScene && i < m_pScene->getObjectCount(); ++i)
        addDrawnObject(&stamp, m_pScene->getObject(i));
    return stamp;
}

// Draws each candidate object in a flat colour made from its scene index, lets the depth test keep
// the nearest, and reads the one pixel under the cursor back as the hovered object.
void GLWidget::pickObject()
{
    // Neither the cursor, the camera nor the objects moved: the last pick stands.
    if (m_pointer.objectPickStands(pickStamp()))
        return;
    int x, y;
    const bool inside = m_pointer.pickPixel(m_camera, &x, &y);
    // Dithering may alter a colour by a step, which would turn one id into its neighbour.
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    // The scissor confines the clear and the draws to the cursor's pixel. The clamp keeps the
    // corner from going negative when the cursor is outside the view.
    glScissor(std::max(x, 0), std::max(y, 0), 1, 1);
    // White reads back as kNoId. The alpha differs from the one in pickSupport without effect,
    // because readPickId drops it.
    glClearColor(1, 1, 1, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const bool layerMode = isLayerViewMode(m_viewMode);
    if (m_pScene && !layerMode && inside) {
        for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
            CPrintableObject* obj = m_pScene->getObject(i);
            if (!boxCoversPixel(obj, x, y))
                continue;
            // The id is the object's index in the scene. The brightness of 0 passed next keeps
            // this colour in force, as it does for the grey set by passBrightness.
            pickColour(unsigned(i));
            drawObject(obj, 0);
        }
    }
    // With a negative cursor x, or without a scene, the hovered object stays as it was.
    if (m_pointer.x() >= 0 && m_pScene) {
        const unsigned id = inside ? readPickId(x, y) : kNoId;
        // kNoId lies beyond the object count, so an empty pixel yields no object. Layer mode drew
        // none and also ends with nullptr.
        m_pointer.setHoveredObject(!layerMode && int(id) < m_pScene->getObjectCount() ? m_pScene->getObject(int(id))
                                                                                      : nullptr);
    }
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DITHER);
    // Stamped again after the draws, so that the kept stamp describes the state they leave behind
    // and not the one before them.
    m_pointer.keepObjectPick(pickStamp());
}

// Extends pickStamp for rods. Both revisions are needed: the object's changes when its supports
// do, the batch's when the drawn rods catch up, and either can alter the result.
DrawStamp GLWidget::rodPickStamp() const
{
    DrawStamp stamp = pickStamp();
    stamp.add(m_pointer.hoveredObject());
    for (int i = 0; m_pScene && i < m_pScene->getObjectCount(); ++i) {
        const CPrintableObject* obj = m_pScene->getObject(i);
        stamp.add(obj->supportRevision());
        stamp.add(m_rodBatches.shownRevision(obj));
    }
    return stamp;
}

// Finds the rod under the cursor, object by object, with the rod's batch index as its colour. It
// builds on the hovered object set by pickObject, so that pick has to come first. The objects'
// bodies are not drawn here, so a rod behind one can still be hit.
void GLWidget::pickSupport()
{
    // Neither the cursor, the camera, the objects nor their rods changed: the last pick stands.
    const DrawStamp stamp = rodPickStamp();
    if (m_pointer.rodPickStands(stamp))
        return;
    // Kept before the early returns below, so that a pick which finds nothing also stands until
    // something changes. Clearing the hovered rod next makes that the default result.
    m_pointer.keepRodPick(stamp);
    m_pointer.setHoveredRod(nullptr, m_pointer.hoveredObject());
    int x, y;
    if (!m_pScene || isLayerViewMode(m_viewMode) || !m_pointer.pickPixel(m_camera, &x, &y))
        return;
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, 1, 1);
    glClearColor(1, 1, 1, 1);
    // Scene order decides between objects: the first one with a rod at the pixel ends the search.
    for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
        CPrintableObject* obj = m_pScene->getObject(i);
        if (!obj->hasSupports() || !boxCoversPixel(obj, x, y))
            continue;
        RodBatch* rods = m_rodBatches.of(obj);
        const glm::vec3 base = rodBase(obj);
        // Marks which rods of the batch the object still has; the batch may have been built before
        // some were removed.
        const QVector<bool> there = rods->stillThere(obj);
        bool drawn = false;
        // Only the rods whose box covers the pixel can show there.
        for (int j = 0; j < rods->rodCount(); ++j) {
            if (!there.at(j))
                continue;
            glm::vec3 lo, hi;
            rods->box(j, &lo, &hi);
            if (!m_camera.boxCoversPixel(base + lo, base + hi, x, y))
                continue;
            // Cleared once per object, before its first candidate rod, so the read finds white
            // unless one of its rods covers the pixel. Objects without a candidate skip both the
            // clear and the read.
            if (!drawn)
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            drawn = true;
            pickColour(unsigned(j));
            drawRods(obj, rods, j, j + 1, 0);
        }
        if (!drawn)
            continue;
        const unsigned id = readPickId(x, y);
        if (int(id) < rods->rodCount()) {
            // The id counts rods in the batch, whose order can differ from the object's list after
            // removals. The rod itself is therefore looked up in the object to get its present
            // index.
            m_pointer.setHoveredRod(obj->getSupport(obj->indexOfSupport(rods->rods().at(int(id)))), obj);
            break;
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DITHER);
}

// Depth of the nearest object surface at a pixel counted from the lower left corner. Rods are not
// drawn, so they do not hide the surface. Where no object covers the pixel the cleared depth comes
// back, normally 1 for the far plane.
float GLWidget::depthAt(int x, int y)
{
    makeCurrent();
    setupCamera(false);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, 1, 1);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Only depth is wanted, so the colours already in the buffer are left untouched.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    for (int i = 0; m_pScene && i < m_pScene->getObjectCount(); ++i) {
        CPrintableObject* obj = m_pScene->getObject(i);
        if (boxCoversPixel(obj, x, y))
            drawObject(obj, 0);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glFlush();
    GLfloat depth = 1.0f;
    glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    glDisable(GL_SCISSOR_TEST);
    return depth;
}

// ---- plate geometry

void GLWidget::panView(int x, int y, bool invert)
{
    const float s = invert ? -1.0f : 1.0f;
    // Pans by the distance on the plate between the pointer's last position and (x, y), so the
    // plate follows the cursor at whatever zoom. Callers must not move the pointer to (x, y)
    // beforehand, or the distance is zero.
    const glm::vec3 d = m_camera.platePoint(m_pointer.x(), m_pointer.y()) - m_camera.platePoint(x, y);
    m_camera.panBy(s * d.x, s * d.y);
}

// Turns buttons and modifiers into the profile's action bits. As tested below: 1 pans, 2 turns the
// camera, 8 moves an object, 16 rotates, 32 scales, 64 selects several and 128 merges on release.
// Without a profile no bit is set.
int GLWidget::actionMask(int buttons, Qt::KeyboardModifiers modifiers) const
{
    return m_pProfile ? m_pProfile->getMouseActionMask(buttons, int(modifiers)) : 0;
}

// ---- rods by click

void GLWidget::editSupport(int phase)
{
    if (!m_pointer.supportTarget())
        return;
    // Phase 0 comes from the mouse press and changes the rods; phase 1 comes from the release and
    // rebuilds the buffers and redraws.
    if (phase == 1) {
        updateObjectBuffers();
        updateGL();
        return;
    }
    if (m_supportControl == SupportRemoveRod) {
        // A click beside the rods removes nothing.
        if (!m_pointer.hoveredRod())
            return;
        // Announced before the removal, while the rod is still part of the object. A connected
        // slot may change the target, hence the second test.
        emit ChangeSupport(false, m_pointer.supportTarget(), m_pointer.hoveredRod());
        if (m_pointer.supportTarget())
            m_pointer.supportTarget()->removeSupport(m_pointer.hoveredRod());
        // The pointer must not go on holding a rod that the object has given up.
        m_pointer.forgetRods();
    } else if (m_supportControl == SupportAddRod) {
        // Mouse rows count from the top, OpenGL's from the bottom: in a view 600 high, row 100
        // becomes 500.
        const int y = m_camera.viewport()[3] - m_pointer.y();
        // The surface depth under the cursor, together with the pixel, is what unproject needs to
        // find the clicked point in space.
        const float depth = depthAt(m_pointer.x(), y);
        float p[3] = {0, 0, 0};
        m_camera.unproject(float(m_pointer.x()), float(y), depth, p);
        CSupportObject* rod = m_pointer.supportTarget()->addSupportAt(p[0], p[1], p[2], m_pProfile);
        emit ChangeSupport(true, m_pointer.supportTarget(), rod);
        if (m_pScene)
            m_pScene->placeObject(m_pCurrentObject);
    }
}

void GLWidget::editSupportIfActive(int phase)
{
    if (m_bSupportMode)
        editSupport(phase);
}

void GLWidget::updateRodPreview(int x, int y)
{
    if (!m_pointer.supportTarget() || !m_pRodPreview)
        return;
    const int wy = m_camera.viewport()[3] - y;
    const float depth = depthAt(x, wy);
    float p[3] = {0, 0, 0};
    m_camera.unproject(float(x), float(wy), depth, p);
    glm::vec4 hit;
    // When no point is found the preview keeps its last one, and m_bRodPointFound tells that it
    // does not apply.
    m_bRodPointFound = m_pointer.supportTarget()->findSupportPoint(p[0], p[1], p[2], &hit);
    if (m_bRodPointFound)
        m_pRodPreview->setPoint(hit);
    if (m_pRodPreview->getMesh()->getVertexBuffer())
        refreshMeshBuffer(m_pRodPreview->getMesh(), true);
}

void GLWidget::updateRodPreviewIfActive(int x, int y)
{
    if (m_bSupportMode && m_pointer.supportTarget())
        updateRodPreview(x, y);
}

// ---- mouse

void GLWidget::mousePressEvent(QMouseEvent* event)
{
    noteInteraction();
    // Moved first, because the rod edit, the rays and the zoom rectangle below all start from the
    // pointer's position.
    m_pointer.moveTo(qRound(event->localPos().x()), qRound(event->localPos().y()));
    m_pointer.press();
    // Rods are edited by the left button alone: other presses start camera turns.
    if (m_bSupportMode && !m_bEditLocked && event->button() == Qt::LeftButton)
        editSupport(0);
    const int mask = actionMask(int(event->buttons()), event->modifiers());
    m_pMergePartner = m_pointer.hoveredObject();
    if (m_pointer.hoveredObject() && (mask & (8 | 128)) && !m_bEditLocked && !m_bSupportMode) {
        changeCurrentObject(m_pointer.hoveredObject());
        float x = 0, y = 0;
        if (m_pCurrentObject)
            m_pCurrentObject->getPosition(&x, &y);
        emit ChangeModel(Move, x, y, 0, 'a', nullptr);
    }
    if (m_bRotationMode && m_pCurrentObject && (mask & 16) && !m_bEditLocked) {
        float ax, ay, az, q[4] = {0, 0, 0, 1};
        m_pCurrentObject->getRotation(&ax, &ay, &az);
        m_pCurrentObject->getQuaternion(q);
        emit ChangeModel(Rotate, ax, ay, az, 'a', q);
        // Tested again because a slot connected to the signal may have changed the current object.
        if (m_pCurrentObject) {
            float n[3], f[3], c[3];
            m_camera.screenRay(m_pointer.x(), m_pointer.y(), n, f);
            getCurrentObjectCenter(&c[0], &c[1], &c[2]);
            m_pRotater->setCenter(c);
            m_pRotater->setAngles(int(ax), int(ay), int(az));
            m_pRotater->press(n, f);
        }
    }
    if (m_bScalingMode && m_pCurrentObject && (mask & 32) && !m_bEditLocked) {
        float n[3], f[3], sx, sy, sz;
        m_camera.screenRay(m_pointer.x(), m_pointer.y(), n, f);
        m_pCurrentObject->getScale(&sx, &sy, &sz);
        emit ChangeModel(ChangeObject::Scale, sx, sy, sz, 'a', nullptr);
        // The drag goes on from the factors the object shows.
        m_pScaler->setScales(sx, sy, sz);
        m_pScaler->press(n, f);
    }
    if (m_zoom.isOn())
        m_zoom.begin(QPoint(m_pointer.x(), m_pointer.y()));
    // An open right press becomes a context menu on release, unless a camera turn or a step to the
    // next mesh closes it first.
    if (event->buttons() & Qt::RightButton)
        m_pointer.setRightPressOpen(true);
}

void GLWidget::mouseMoveEvent(QMouseEvent* event)
{
    const int x = qRound(event->localPos().x());
    const int y = qRound(event->localPos().y());
    const int mask = actionMask(int(event->buttons()), event->modifiers());
    const bool leftHeld = event->buttons() & Qt::LeftButton;
    if (event->buttons() != Qt::NoButton)
        noteInteraction();
    bool done = false;
    // Panning applies outside the three object modes. A press on the current object is left alone
    // here, so that the same drag can move the object further down.
    if ((mask & 1) && !m_bTranslationMode && !m_bRotationMode && !m_bScalingMode) {
        if (m_zoom.isOn() && leftHeld) {
            m_zoom.extendTo(QPoint(x, y));
            update();
            done = true;
        } else if (!m_zoom.isOn() && !(m_pointer.pressedObject() && m_pointer.pressedObject() == m_pCurrentObject)) {
            panView(x, y, false);
            m_pointer.setViewMoved(true);
            update();
            done = true;
        }
    } else if (leftHeld && m_zoom.isOn()) {
        m_zoom.extendTo(QPoint(x, y));
        update();
        done = true;
    }
    if (!done && (mask & 2)) {
        m_camera.turnBy(m_pointer.y() - y, float(x - m_pointer.x()));
        // Turning the camera uses up the right press, so no menu opens at its end.
        m_pointer.setRightPressOpen(false);
        m_pointer.moveTo(x, y);
        m_pointer.setViewMoved(true);
        update();
        done = true;
    }
    if (!done) {
        float n[3], f[3], c[3];
        if (m_bRotationMode && m_pCurrentObject) {
            m_camera.screenRay(m_pointer.x(), m_pointer.y(), n, f);
            getCurrentObjectCenter(&c[0], &c[1], &c[2]);
            m_pRotater->setCenter(c);
            if (mask & 16) {
                m_pRotater->drag(n, f);
                updateGL();
            } else {
                m_pRotater->hover(n, f);
                update();
            }
        } else if (m_bScalingMode && m_pCurrentObject) {
            m_camera.screenRay(m_pointer.x(), m_pointer.y(), n, f);
            if (mask & 32) {
                m_pScaler->drag(n, f);
                updateGL();
            } else {
                m_pScaler->setHoverPoint(m_pointer.x(), m_camera.viewport()[3] - m_pointer.y());
                update();
            }
        } else if (!m_bRotationMode && !m_bScalingMode && (mask & (8 | 128)) && m_pCurrentObject
                   && m_pCurrentObject == m_pointer.pressedObject() && !m_bSupportMode) {
            // Outside translation mode this mark is what tells the release that an object was
            // dragged and has to be put down.
            if (!m_bTranslationMode)
                m_pointer.setObjectDragged(true);
            // Moves the object by the step on the plate since the last event: from plate x 10 to
            // 13, an object at 50 goes to 53.
            const glm::vec3 d = m_camera.platePoint(x, y) - m_camera.platePoint(m_pointer.x(), m_pointer.y());
            float px, py;
            m_pCurrentObject->getPosition(&px, &py);
            px += d.x;
            py += d.y;
            m_pCurrentObject->setPosition(px, py, false);
            emit Translation(px, py, 0);
            update();
        } else {
            update();
        }
    }
    // Comes last, since the steps above measure from the previous position.
    m_pointer.moveTo(x, y);
    if (m_bSupportMode && m_pointer.supportTarget())
        updateRodPreview(x, y);
}

void GLWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Uses the button just released; buttons() no longer contains it at this point.
    const int mask = actionMask(int(event->button()), event->modifiers());
    bool multipleSelection = mask & 64;
    const int rx = qRound(event->localPos().x());
    const int ry = qRound(event->localPos().y());
    if (m_bRotationMode && m_pCurrentObject) {
        m_pRotater->release();
        float ax, ay, az, q[4] = {0, 0, 0, 1};
        m_pCurrentObject->getRotation(&ax, &ay, &az);
        m_pCurrentObject->getQuaternion(q);
        emit ChangeModel(Rotate, ax, ay, az, 'a', q);
        m_pRotater->setAngles(int(ax), int(ay), int(az));
        m_pScene->placeObject(m_pCurrentObject);
        updateObjectBuffers();
    } else if (m_bScalingMode && m_pCurrentObject) {
        m_pScaler->release();
        float sx, sy, sz, c[3];
        m_pCurrentObject->getScale(&sx, &sy, &sz);
        emit ChangeModel(ChangeObject::Scale, sx, sy, sz, 'a', nullptr);
        if (m_pCurrentObject) {
            m_pCurrentObject->setScale(sx, sy, sz, true);
            // From here the three variables hold the object's size, no longer its scale factors.
            m_pCurrentObject->getSize(&sx, &sy, &sz);
            m_pScaler->setSize(sx, sy, sz);
            getCurrentObjectCenter(&c[0], &c[1], &c[2]);
            m_pScaler->setCenter(c);
            m_pScaler->setScales(1, 1, 1);
            m_pScene->placeObject(m_pCurrentObject);
        }
        updateObjectBuffers();
    } else if ((m_bTranslationMode || m_pointer.hasDraggedObject()) && m_pCurrentObject) {
        m_pointer.setObjectDragged(false);
        float px, py;
        m_pCurrentObject->getPosition(&px, &py);
        // Adds the stretch between the last move event and the release, which mouseMoveEvent has
        // not applied.
        const glm::vec3 d = m_camera.platePoint(rx, ry) - m_camera.platePoint(m_pointer.x(), m_pointer.y());
        px += d.x;
        py += d.y;
        bool drop = mask & 8;
        if (mask & 128) {
            // A merge needs an overlapping object. Without one the release counts as a plain drop,
            // and the selection is not toggled.
            if (CPrintableObject* o = m_pScene->findNearestOverlapping(m_pCurrentObject)) {
                m_pMergePartner = o;
                mergeModel(false);
                m_pScene->placeObject(o);
            } else {
                drop = true;
                multipleSelection = false;
            }
        }
        if (drop && m_pCurrentObject) {
            emit ChangeModel(Move, px, py, 0, 'a', nullptr);
            m_bObjectMovedByMouse = true;
            if (m_pCurrentObject)
                m_pCurrentObject->setPosition(px, py, true);
        }
        m_pScene->placeObject(m_pCurrentObject);
        updateObjectBuffers();
    }
    // Has to run before the flag is reset below: it reads it to keep the selection after a pan or
    // turn.
    selectionStep(multipleSelection);
    m_pointer.setViewMoved(false);
    if (m_bSupportMode)
        editSupport(1);
    if (m_zoom.isOn()) {
        zoomToRectangle();
        m_zoom.clear();
        update();
    }
    // Here buttons() lists what is still held, so this is another button released while the left
    // one stays down. It steps to the next mesh, and closing the right press suppresses the menu.
    if (m_pCurrentObject && m_pCurrentObject == m_pointer.hoveredObject() && (event->buttons() & Qt::LeftButton)
        && m_pointer.isRightPressOpen()) {
        m_pCurrentObject->selectNextMesh();
        m_pointer.setRightPressOpen(false);
        update();
    }
    if (m_pointer.isRightPressOpen()) {
        const bool bMerge =
            canMerge()
            && (m_pointer.hoveredObject() == m_pCurrentObject || m_selection.contains(m_pointer.hoveredObject()));
        const bool bUnmerge = m_pCurrentObject && m_pCurrentObject->getMeshCount() > 1;
        emit ShowContextMenu(event->globalPos(), m_pointer.hoveredObject() != nullptr, bMerge, bUnmerge);
        m_pointer.setRightPressOpen(false);
    }
}

// m_selection holds the objects selected besides the current one. A multiple selection click
// toggles the hovered object; any other click clears the list, unless the view moved or a right
// press is open.
void GLWidget::selectionStep(bool multipleSelection)
{
    CPrintableObject* hovered = m_pointer.hoveredObject();
    if (multipleSelection && hovered) {
        if (hovered == m_pCurrentObject) {
            if (!m_selection.isEmpty()) {
                // Toggling the current object off promotes the first of the others: current A with
                // B and C selected becomes current B with C.
                changeCurrentObject(m_selection.takeFirst());
                update();
            }
        } else if (m_selection.contains(hovered)) {
            m_selection.removeAll(hovered);
            update();
        } else {
            m_selection.append(hovered);
            update();
        }
    } else if (!m_pointer.hasMovedView() && !m_pointer.isRightPressOpen()) {
        m_selection.clear();
        update();
    }
}

void GLWidget::zoomToRectangle()
{
    const QRect& rect = m_zoom.rect();
    const int x1 = rect.left(), y1 = rect.top();
    const int x2 = rect.right(), y2 = rect.bottom();
    // Rectangles spanning 9 pixels or less either way count as a click and leave the camera alone.
    if (x2 - x1 <= 9 || y2 - y1 <= 9)
        return;
    // panView measures from the pointer, so putting it at the rectangle's middle makes the next
    // call bring that point to the view's centre. Corners (100, 50) and (300, 150) give (200,
    // 100).
    m_pointer.moveTo(x1 + (x2 - x1) / 2, y1 + (y2 - y1) / 2);
    panView(m_camera.viewport()[2] / 2, m_camera.viewport()[3] / 2, false);
    // The longer side in pixels sets the distance.
    const float span = x2 - x1 > y2 - y1 ? m_camera.plateSpan(x1, y1, x2, y1) : m_camera.plateSpan(x1, y1, x1, y2);
    m_camera.setDistance(span / 0.4142135751758648f, 1.0f, m_plate);
}

void GLWidget::wheelEvent(QWheelEvent* event)
{
    noteInteraction();
    const int d = event->angleDelta().y();
    // A step of 4 or more brings the camera 4% nearer, one below -4 takes it 4% away: distance 200
    // becomes 192 or 208. Smaller steps scale with the movement, so 2 gives 0.98 and 0 changes
    // nothing.
    const float factor = d >= 4 ? 0.96f : d < -4 ? 1.04f : 1.0f - float(d) / 100.0f;
    m_camera.setDistance(m_camera.distance() * factor, 10.0f, m_plate);
    update();
}
