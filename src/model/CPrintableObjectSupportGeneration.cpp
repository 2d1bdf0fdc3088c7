// The support-generation members of CPrintableObject: one generator per mesh.
#include "model/CPrintableObject.h"

#include "model/CSupportHelper.h"
#include "model/mesh.h"
#include "profiles/CProfile.h"

namespace {

// The profile of the last computeSupports of any object; the rods made from
// the generators' results take their settings from it.
CProfile* s_pSupportProfile = nullptr;

} // namespace

void CPrintableObject::createSupportHelpers(bool create)
{
    for (int i = m_supportHelpers.size() - 1; i >= 0; --i) {
        CSupportHelper* helper = m_supportHelpers.takeAt(i);
        helper->disconnect(this);
        helper->deleteLater();
    }
    m_iPreparing = 0;
    if (!create)
        return;

    for (int i = 0; i < m_meshes.count(); ++i) {
        auto* helper = new CSupportHelper(i, &m_meshes.at(i)->getTransformedVertices());
        m_supportHelpers.append(helper);
        connect(helper, &CSupportHelper::prepareOverhandFinished, this, &CPrintableObject::prepareOverhandFinished);
        connect(helper, &CSupportHelper::allSupportFinished, this, &CPrintableObject::allSupportFinished);
        connect(helper, &CSupportHelper::progress, this, &CPrintableObject::supportMeshProgress);
    }
}

void CPrintableObject::prepareOverhandFinished()
{
    // A generator's flag is set on its worker thread before its report is
    // delivered here, so count the reports: the last one ends the operation.
    if (m_iPreparing > 0 && --m_iPreparing == 0)
        emit supportOperationDone();
}

void CPrintableObject::allSupportFinished(QVector<glm::vec4>* coords)
{
    if (s_pSupportProfile)
        for (const glm::vec4& point : qAsConst(*coords))
            addSupport(point, s_pSupportProfile);
    delete coords;
    for (const CSupportHelper* helper : qAsConst(m_supportHelpers))
        if (!helper->isComputed())
            return;
    emit supportOperationDone();
}

void CPrintableObject::supportMeshProgress(int ID, int progress)
{
    // The object reports the integer average over its generators.
    const int n = m_supportHelpers.size();
    if (n <= 0 || ID < 0 || ID >= m_supportProgress.size())
        return;
    int sum = 0;
    for (int i = 0; i < m_supportProgress.size(); ++i)
        if (i != ID)
            sum += m_supportProgress.at(i);
    const int old = m_supportProgress.at(ID);
    m_supportProgress[ID] = progress;
    const int newAverage = (progress + sum) / n;
    if (newAverage != (old + sum) / n)
        emit supportProgress(uint(m_iId), newAverage);
}

void CPrintableObject::startPrepareOverhang()
{
    m_supportProgress.fill(0, m_supportHelpers.size());
    m_iPreparing = m_supportHelpers.size();
    for (CSupportHelper* helper : qAsConst(m_supportHelpers))
        helper->startPrepareOverhang();
}

void CPrintableObject::computeSupports(CProfile* profile)
{
    if (!profile)
        return;
    s_pSupportProfile = profile;
    const supportSettings& settings = profile->m_SupportSettings;
    for (CSupportHelper* helper : qAsConst(m_supportHelpers))
        helper->startComputeSupports(new QVector<glm::vec4>(), float(settings.DistanceBetweenRod),
                                     float(settings.RodDiameter), 0.0f);
}

bool CPrintableObject::findSupportPoint(float x, float y, float z, glm::vec4* out)
{
    for (CSupportHelper* helper : qAsConst(m_supportHelpers)) {
        *out = glm::vec4(x, y, z, 0.0f);
        if (helper->findSupportPoint(out))
            return true;
    }
    return false;
}

CSupportObject* CPrintableObject::addSupportAt(float x, float y, float z, CProfile* profile)
{
    glm::vec4 point;
    return findSupportPoint(x, y, z, &point) ? addSupport(point, profile) : nullptr;
}
