/*
 * Turns the last cursor position into the pixel to pick, and lets go of object and rod pointers
 * before they dangle.
 */
#include "view/ViewPointer.h"

#include "model/CPrintableObject.h"
#include "view/ViewCamera.h"

bool ViewPointer::pickPixel(const ViewCamera& camera, int* x, int* y) const
{
    const int h = camera.viewport()[3];
    *x = m_iLastX;
    *y = h - m_iLastY;
    // At height 600, widget y = 1 gives row 599, while y = 0 gives 600 and is refused.
    return m_iLastX >= 0 && *x < camera.viewport()[2] && *y >= 0 && *y < h;
}

void ViewPointer::stamp(DrawStamp* stamp) const
{
    stamp->add(m_iLastX);
    stamp->add(m_iLastY);
}

void ViewPointer::forget(CPrintableObject* obj)
{
    for (CPrintableObject** p : {&m_pHoveredObject, &m_pPressedObject, &m_pSupportTarget})
        if (*p == obj)
            *p = nullptr;
    // The rod is found through obj's own list, so call this while obj still exists and holds its
    // rods.
    for (int i = 0; i < obj->getSupportCount(); ++i)
        if (m_pHoveredRod == obj->getSupport(i))
            m_pHoveredRod = nullptr;
}

void ViewPointer::clear()
{
    m_pHoveredObject = m_pPressedObject = m_pSupportTarget = nullptr;
    m_pHoveredRod = nullptr;
}
