/*
 * Steps through a single warm-up and supplies a plate with a small cube for it. ask requests it,
 * begin returns true once for that request, plate builds the scene when first needed, and finish
 * hands it to the caller.
 */
#include "view/ViewWarmUp.h"

#include "model/CPrintableObject.h"
#include "model/mesh.h"
#include "model/scene.h"

namespace {

// A 20 mm cube on the plate's centre.
CPrintableObject* makeWarmUpObject()
{
    auto* obj = new CPrintableObject(QStringLiteral("warm-up"));
    mesh* m = obj->getLastMesh();
    m->allocate(12);
    const float s = 10.0f;
    const glm::vec3 c[8] = {{-s, -s, -s}, {s, -s, -s}, {s, s, -s}, {-s, s, -s},
                            {-s, -s, s},  {s, -s, s},  {s, s, s},  {-s, s, s}};
    // The corners run counter-clockwise seen from outside, so the normals point outwards.
    const int faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                              {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    for (const auto& f : faces)
        m->addTriangle(c[f[0]], c[f[1]], c[f[2]]);
    obj->prepareAfterLoad();
    obj->setPosition(0.0f, 0.0f, true);
    return obj;
}

} // namespace

ViewWarmUp::ViewWarmUp() = default;
ViewWarmUp::~ViewWarmUp() = default;

void ViewWarmUp::ask()
{
    // Asking again during or after the warm-up changes nothing, so it is not repeated.
    if (m_iStep == kNotAsked)
        m_iStep = kAsked;
}

bool ViewWarmUp::begin()
{
    if (m_iStep != kAsked)
        return false;
    m_iStep = kPicturePass;
    return true;
}

scene* ViewWarmUp::plate(const scene& like)
{
    // like is read only when the plate is built; later calls return the same scene.
    if (!m_pPlate) {
        m_pPlate = std::make_unique<scene>();
        float w, d, h;
        like.getPlatformSize(&w, &d, &h);
        m_pPlate->setPlatformSize(w, d, h);
        m_pPlate->addObject(makeWarmUpObject(), true);
    }
    return m_pPlate.get();
}

std::unique_ptr<scene> ViewWarmUp::finish()
{
    m_iStep = kDone;
    // The caller now owns the scene, or gets null if plate was never called.
    return std::move(m_pPlate);
}
