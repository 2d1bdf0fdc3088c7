/*
 * Keeps one unit rod mesh and stretches it with a placement matrix, so following the pointer needs
 * a new matrix but no new triangles. setPoint makes the matrix from the picked point and the
 * current radius, which only update takes from the settings. Both finish in placeMesh, which hands
 * the matrix to the mesh. The settings stay the caller's and must outlive the preview.
 */
#include "model/CSupportRodPreview.h"

#include "model/mesh.h"

#include <QDebug>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cmath>

CSupportRodPreview::CSupportRodPreview(supportSettings* settings) : m_pSettings(settings)
{
    buildMesh();
}

CSupportRodPreview::~CSupportRodPreview()
{
    delete m_pMesh;
}

void CSupportRodPreview::buildMesh()
{
    if (!m_pSettings) {
        qDebug() << "(m_pSettings pointer not defined";
        return;
    }
    glm::vec3 lower[5];
    glm::vec3 upper[5];
    // Quarter turns from (0, 1) through (1, 0); the fifth corner repeats the first, so side j can
    // use corners j - 1 and j without wrapping.
    for (int k = 0; k < 5; ++k) {
        const float a = float(k) * 6.2831855f * 0.25f;
        lower[k] = glm::vec3(std::sin(a), std::cos(a), -1.0f);
        upper[k] = glm::vec3(std::sin(a), std::cos(a), 1.0f);
    }
    const glm::vec3 origin(0.0f, 0.0f, -1.0f);
    // A rebuild frees the previous mesh, so a pointer got from getMesh earlier must be fetched
    // again.
    delete m_pMesh;
    m_pMesh = new mesh();
    // Room for 32 triangles; the 12 of the rod are written, the rest stay zero.
    m_pMesh->allocate(32);
    for (int j = 1; j <= 4; ++j) {
        m_pMesh->addTriangle(origin, lower[j - 1], lower[j]);
        m_pMesh->addTriangle(lower[j - 1], lower[j], upper[j]);
        m_pMesh->addTriangle(upper[j - 1], lower[j - 1], upper[j]);
    }
    m_position = glm::vec3(0.0f);
    m_pMesh->computeNormals();
    placeMesh();
}

void CSupportRodPreview::update()
{
    if (!m_pSettings) {
        qDebug() << "(m_pSettings pointer not defined";
        return;
    }
    if (m_pSettings->SectionalShape != 0)
        buildMesh();
    // The stored value is a radius: every diameter but 0 differs from it.
    if (m_pSettings->RodDiameter != m_fRadius) {
        m_fRadius = float(m_pSettings->RodDiameter * 0.5);
        m_placement = glm::scale(glm::mat4(1.0f), glm::vec3(m_fRadius, m_fRadius, std::fabs(m_fTopZ - m_fBottomZ)));
    }
    placeMesh();
}

void CSupportRodPreview::setPoint(const glm::vec4& hit)
{
    m_fBottomZ = hit.w;
    m_fTopZ = hit.z;
    m_position = glm::vec3(hit.x, hit.y, (hit.z + hit.w) / 2.0f);
    // The scale acts first, then the shift: top 10 and bottom 4 give centre 7 and half height 3,
    // so the unit rod's -1 and +1 land on 4 and 10.
    m_placement = glm::scale(glm::translate(glm::mat4(1.0f), m_position),
                             glm::vec3(m_fRadius, m_fRadius, std::fabs(hit.z - hit.w) / 2.0f));
    placeMesh();
}

void CSupportRodPreview::getMatrix3(float out[9]) const
{
    // Writes the upper left 3x3 part column by column, leaving the translation out.
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r)
            out[3 * c + r] = m_placement[c][r];
    }
}

void CSupportRodPreview::placeMesh()
{
    if (!m_pMesh)
        return;
    static const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    m_pMesh->transform(glm::value_ptr(m_placement), identity);
}
