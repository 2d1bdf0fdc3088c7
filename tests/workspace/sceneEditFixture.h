#pragma once

// A shown workspace on a scene with its own undo stack, for the scene edit
// tests and benchmarks.

#include "../view/GLWidgetProbe.h"
#include "app/CGlobalSettings.h"
#include "model/CPrintableObject.h"
#include "model/CSupportObject.h"
#include "model/mesh.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "view/GLWidget.h"
#include "workspace/glWidgetContainer.h"

#include "../model/modelFixtures.h"
#include "guiTestHelpers.h"

#include <QMouseEvent>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include <cmath>
#include <memory>

// Two cubes of the size, apart along x: a mesh that splits into two parts.
inline void fillCubes(mesh* m, const QVector<glm::vec3>& corners, float size)
{
    m->allocate(12 * corners.size());
    for (const glm::vec3& corner : corners) {
        mesh cube;
        fillBox(&cube, corner, corner + glm::vec3(size));
        const QVector<glm::vec3>& v = cube.getVertices();
        for (int t = 0; t < 12; ++t)
            m->addTriangle(v[3 * t], v[3 * t + 1], v[3 * t + 2]);
    }
}

inline CPrintableObject* makeCubes(int count, float x, float y, const QString& name = QStringLiteral("cubes.stl"))
{
    auto* obj = new CPrintableObject(name);
    QVector<glm::vec3> corners;
    for (int i = 0; i < count; ++i)
        corners << glm::vec3(15.0f * i, 0, 0);
    fillCubes(obj->getLastMesh(), corners, 10);
    obj->prepareAfterLoad();
    obj->setPosition(x, y, true);
    return obj;
}

struct SceneEditFixture
{
    QTemporaryDir dir;
    scene plate;
    CProfile profile;
    QUndoStack stack;
    std::unique_ptr<glWidgetContainer> workspace;
    GLWidget* view = nullptr;

    SceneEditFixture()
    {
        CGlobalSettings::tempDir = dir.path();
        qRegisterMetaType<ChangeObject>("ChangeObject");
        workspace = std::make_unique<glWidgetContainer>(nullptr);
        workspace->setProfile(&profile);
        workspace->setScene(&plate);
        workspace->setUndoStack(&stack);
        view = workspace->getGLWidget();
        workspace->resize(900, 700);
        workspace->show();
        if (!waitExposed(workspace.get()))
            qFatal("The workspace was not shown");
    }
    ~SceneEditFixture()
    {
        stack.clear();
        workspace.reset();
    }
    CPrintableObject* add(CPrintableObject* obj)
    {
        plate.addObject(obj, true);
        return obj;
    }
    // Merges obj into target as the view does on the menu's merge.
    void merge(CPrintableObject* obj, CPrintableObject* target)
    {
        view->setCurrentObject(obj);
        GLWidgetProbe(view).setMergePartner(target);
        view->mergeModel(true);
    }
    // A move of obj as a drag reports it: its old place, then the new one.
    void move(CPrintableObject* obj, float x, float y)
    {
        view->setCurrentObject(obj);
        float px, py;
        obj->getPosition(&px, &py);
        workspace->changeModel(Move, px, py, 0, 'a', nullptr);
        workspace->changeModel(Move, x, y, 0, 'a', nullptr);
        obj->setPosition(x, y, true);
        plate.placeObject(obj);
    }
    // A rod added by a click: a rod from bottom to top at (x, y) relative to the object.
    CSupportObject* addRod(CPrintableObject* obj, float x, float y, float top, float bottom = 0.0f)
    {
        float px, py, cx, cy;
        obj->getPosition(&px, &py);
        obj->getCenter(&cx, &cy, nullptr);
        CSupportObject* rod = obj->addSupport(glm::vec4(px - cx + x, py - cy + y, top, bottom), &profile);
        workspace->changeSupport(true, obj, rod);
        return rod;
    }
    // Paints a frame into the unswapped back buffer, so that the picks see the cursor.
    void paintFrame()
    {
        GLWidgetProbe(view).setAutoBufferSwap(false);
        view->repaint();
        view->makeCurrent();
    }
    // Widget position (y down) of a plate point in the last frame.
    QPoint at(float x, float y, float z) const
    {
        const glm::vec4 clip = glm::make_mat4(view->getProjectionMatrix()) * glm::make_mat4(view->getModelviewMatrix())
                               * glm::vec4(x, y, z, 1.0f);
        const int* vp = view->getViewport();
        const int gx = int(std::lround(vp[0] + (clip.x / clip.w + 1) / 2 * vp[2] - 0.5));
        const int gy = int(std::lround(vp[1] + (clip.y / clip.w + 1) / 2 * vp[3] - 0.5));
        return QPoint(gx, view->height() - gy);
    }
    void send(QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers)
    {
        QMouseEvent event(type, QPointF(p), view->mapToGlobal(p), button, buttons, modifiers);
        QCoreApplication::sendEvent(view, &event);
    }
    // A press and a release in one place, over what the frame before shows.
    void click(const QPoint& p, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        paintFrame();
        send(QEvent::MouseButtonPress, p, button, button, modifiers);
        send(QEvent::MouseButtonRelease, p, button, Qt::NoButton, modifiers);
    }
    // A camera turn with the button, starting at p.
    void turn(const QPoint& p, Qt::MouseButton button)
    {
        send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        paintFrame();
        send(QEvent::MouseButtonPress, p, button, button, Qt::NoModifier);
        for (int i = 1; i <= 5; ++i)
            send(QEvent::MouseMove, p + QPoint(8 * i, 3 * i), Qt::NoButton, button, Qt::NoModifier);
        send(QEvent::MouseButtonRelease, p + QPoint(40, 15), button, Qt::NoButton, Qt::NoModifier);
    }
    // A left drag; between press and release runs duringDrag when given.
    void drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const std::function<void()>& duringDrag = nullptr)
    {
        send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        paintFrame();
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
        if (duringDrag)
            duringDrag();
        for (int i = 1; i <= 5; ++i)
            send(QEvent::MouseMove, from + (to - from) * i / 5, Qt::NoButton, Qt::LeftButton, modifiers);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
    }
};

inline QPointF positionOf(const CPrintableObject* obj)
{
    float x, y;
    obj->getPosition(&x, &y);
    return QPointF(x, y);
}

// One line per object: what undo and redo must bring back.
inline QStringList plateState(const scene& plate)
{
    QStringList lines;
    for (int i = 0; i < plate.getObjectCount(); ++i) {
        const CPrintableObject* o = plate.getObject(i);
        float x, y, ax, ay, az, sx, sy, sz, w, d, h, q[4];
        o->getPosition(&x, &y);
        o->getRotation(&ax, &ay, &az);
        o->getQuaternion(q);
        o->getScale(&sx, &sy, &sz);
        o->getSize(&w, &d, &h);
        QString line =
            QString("id %1 src %2 %3 at %4,%5 turn %6,%7,%8 q %9,%10,%11,%12 scale %13,%14,%15 size %16,%17,%18")
                .arg(o->m_iId)
                .arg(o->m_iSourceId)
                .arg(o->m_sName)
                .arg(x, 0, 'f', 3)
                .arg(y, 0, 'f', 3)
                .arg(ax)
                .arg(ay)
                .arg(az)
                .arg(q[0], 0, 'f', 4)
                .arg(q[1], 0, 'f', 4)
                .arg(q[2], 0, 'f', 4)
                .arg(q[3], 0, 'f', 4)
                .arg(sx)
                .arg(sy)
                .arg(sz)
                .arg(w, 0, 'f', 2)
                .arg(d, 0, 'f', 2)
                .arg(h, 0, 'f', 2);
        for (int m = 0; m < o->getMeshCount(); ++m)
            line += QString(" mesh %1/e%2").arg(o->getMesh(m)->getVertexCount()).arg(o->getExtruder(m));
        for (int r = 0; r < o->getMergedObjectCount(); ++r)
            line += QString(" part %1").arg(o->getMergedObject(r)->m_iId);
        for (int s = 0; s < o->getSupportCount(); ++s) {
            const CSupportObject* rod = o->getSupport(s);
            float p[2];
            rod->getPosition(p);
            line += QString(" rod %1,%2 %3-%4").arg(p[0]).arg(p[1]).arg(rod->getTopZ()).arg(rod->getBottomZ());
        }
        lines << line;
    }
    return lines;
}

inline QStringList stackTexts(const QUndoStack& stack)
{
    QStringList texts;
    for (int i = 0; i < stack.count(); ++i)
        texts << stack.command(i)->text();
    return texts;
}
