// The object pass of the 3D view: the objects and their rods in the view
// modes' colours, kept between frames where their rods may be drawn over them.
#include "GLWidget.h"

#include "CPrintableObject.h"
#include "CProfile.h"
#include "CSupportObject.h"
#include "scene.h"

#include <QGLShaderProgram>
#include <QMatrix3x3>

#include <cmath>

namespace {

const float kPi = 3.1415927f;

} // namespace

float GLWidget::brightnessOf(CPrintableObject* obj) const
{
    if (obj == m_pHoveredObject)
        return 1.2f;
    if (obj == m_pCurrentObject || (!m_pHoveredObject && !m_pCurrentObject))
        return 1.0f;
    return 0.8f;
}

void GLWidget::setOverhangUniforms(CPrintableObject* obj)
{
    float r[9];
    obj->getRotationMatrix3(r);
    // QMatrix3x3 takes rows; r is column-major.
    const float rows[9] = {r[0], r[3], r[6], r[1], r[4], r[7], r[2], r[5], r[8]};
    m_pOverhangProgram->setUniformValue("rotMatrix", QMatrix3x3(rows));
    float m[16], cx, cy, lowest;
    obj->getModelMatrix(m);
    obj->getCenter(&cx, &cy, &lowest);
    m_pOverhangProgram->setUniformValue("zRow", m[2], m[6], m[10], m[14]);
    m_pOverhangProgram->setUniformValue("lowestZ", lowest);
}

void GLWidget::drawObjectPass()
{
    m_bSelectionInStencil = false;
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_INCR, GL_INCR, GL_INCR);
    QGLShaderProgram* program = nullptr;
    if (m_bShadersReady) {
        program = m_iViewMode == 1 ? m_pOverhangProgram : m_pObjectProgram;
        program->bind();
        if (m_iViewMode == 1 && m_pProfile) {
            const float angle = m_pProfile->getSupportAngle();
            program->setUniformValue("cosAngle", std::cos((90.0f - angle) * kPi / 180.0f));
        }
    }
    if (m_pScene) {
        if (isObjectLayerKeepable()) {
            drawKeptObjects(program);
        } else {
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
    if (m_iViewMode == 3)
        drawXRayCounts();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
}

bool GLWidget::isObjectLayerKeepable() const
{
    // Opaque objects only: the rods drawn over them after all objects show
    // as they would drawn after each one.
    return (m_iViewMode == 0 || m_iViewMode == 1) && !(m_pCurrentObject && m_pCurrentObject->getSelectedMesh() >= 0);
}

DrawStamp GLWidget::objectLayerStamp() const
{
    DrawStamp stamp;
    stamp.addCamera(m_modelview, m_projection, m_viewport);
    stamp.add(m_iViewMode);
    stamp.add(m_bShadersReady);
    stamp.add(m_pProfile ? m_pProfile->getSupportAngle() : 0.0f);
    for (const QColor& c : m_modelColors)
        stamp.add(c.rgba());
    stamp.add(m_fPlatformWidth);
    stamp.add(m_fPlatformDepth);
    stamp.add(m_fPlatformHeight);
    for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
        CPrintableObject* obj = m_pScene->getObject(i);
        stamp.addObject(obj);
        stamp.add(brightnessOf(obj));
        stamp.add(isInsidePlatform(obj));
        stamp.add(isSelected(obj));
        for (int k = 0; k < obj->getMeshCount(); ++k)
            stamp.add(obj->getExtruder(k));
    }
    return stamp;
}

void GLWidget::drawKeptObjects(QGLShaderProgram* program)
{
    const QSize size(m_viewport[2], m_viewport[3]);
    // Each object sets its bits whatever was drawn before it: the halo needs
    // no count, and the selected objects' bit is their outline's mask.
    glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    m_bSelectionInStencil = objectLayerStamp().matches(m_objectLayerStamp) && m_objectLayer.restore(size);
    if (!m_bSelectionInStencil) {
        for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
            CPrintableObject* obj = m_pScene->getObject(i);
            const GLuint bit = isSelected(obj) ? kSelectedBit : kObjectBit;
            glStencilFunc(GL_ALWAYS, GLint(bit), 255);
            glStencilMask(bit);
            drawPassObject(obj, program, false);
        }
        // Stamped after drawing: buffers may have begun or ended their uploads.
        m_bSelectionInStencil = m_objectLayer.keep(size);
        m_objectLayerStamp = m_bSelectionInStencil ? objectLayerStamp() : DrawStamp();
    }
    glStencilFunc(GL_ALWAYS, GLint(kObjectBit), 255);
    glStencilMask(kObjectBit);
    for (int i = 0; i < m_pScene->getObjectCount(); ++i) {
        CPrintableObject* obj = m_pScene->getObject(i);
        if (m_iViewMode == 1 && program)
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
    glColor4f(0.5f * b, 0.5f * b, 0.5f * b, 0.8f * b);
    return 0;
}

void GLWidget::drawPassObject(CPrintableObject* obj, QGLShaderProgram* program, bool withRods)
{
    float b = brightnessOf(obj);
    if (obj == m_pCurrentObject || !m_pCurrentObject) {
        if (m_iViewMode == 2) {
            glColor4f(0, 0, 0, 0);
            drawObject(obj, 0);
            drawPassRods(obj, 0);
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            glDisable(GL_DEPTH_TEST);
            b *= 0.5f;
        } else if (m_iViewMode == 3) {
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            glStencilOp(GL_INCR, GL_INCR, GL_INCR);
            glEnable(GL_STENCIL_TEST);
        }
    }
    if (m_iViewMode == 1 && program)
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
    const int hovered = brightness != 0 && m_iSupportControlType == 3 ? rods->rods().indexOf(m_pHoveredRod) : -1;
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
