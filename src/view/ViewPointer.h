#pragma once

#include "view/DrawStamp.h"

class CPrintableObject;
class CSupportObject;
class GLWidgetProbe;
class ViewCamera;

// The cursor over the 3D view: where it last was, what the last frame's
// picks found under it, and what its last press found and started.
class ViewPointer
{
public:
    // The widget position (y down); x is -1 before the first mouse event.
    int x() const { return m_iLastX; }
    int y() const { return m_iLastY; }
    void moveTo(int x, int y)
    {
        m_iLastX = x;
        m_iLastY = y;
    }
    // The pixel the picks read (y from the bottom); false when the cursor is
    // outside the window or no mouse event came yet.
    bool pickPixel(const ViewCamera& camera, int* x, int* y) const;
    // Adds the cursor to a pick's stamp.
    void stamp(DrawStamp* stamp) const;

    CPrintableObject* hoveredObject() const { return m_pHoveredObject; }
    void setHoveredObject(CPrintableObject* obj) { m_pHoveredObject = obj; }
    CSupportObject* hoveredRod() const { return m_pHoveredRod; }
    // The object whose rods a click edits: the hovered rod's, else the hovered object.
    CPrintableObject* supportTarget() const { return m_pSupportTarget; }
    // The rod pick found rod (null for none) of target.
    void setHoveredRod(CSupportObject* rod, CPrintableObject* target)
    {
        m_pHoveredRod = rod;
        m_pSupportTarget = target;
    }
    // The rods under the cursor are gone.
    void forgetRods() { m_pHoveredRod = nullptr; }
    // The object leaves the plate: neither it nor its rods are kept.
    void forget(CPrintableObject* obj);
    // No plate: nothing is under the cursor.
    void clear();

    // Whether a pick with this stamp finds what the last one found; a new
    // one is kept.
    bool objectPickStands(const DrawStamp& stamp) const { return stamp.matches(m_pickStamp); }
    void keepObjectPick(const DrawStamp& stamp) { m_pickStamp = stamp; }
    bool rodPickStands(const DrawStamp& stamp) const { return stamp.matches(m_rodPickStamp); }
    void keepRodPick(const DrawStamp& stamp) { m_rodPickStamp = stamp; }
    // The next frame picks anew.
    void forgetPicks()
    {
        m_pickStamp.clear();
        m_rodPickStamp.clear();
    }

    // A press takes the object hovered.
    void press() { m_pPressedObject = m_pHoveredObject; }
    CPrintableObject* pressedObject() const { return m_pPressedObject; }
    // A right press waits for its release to open the context menu, unless a
    // turn of the view or a left release takes it.
    bool isRightPressOpen() const { return m_bRightButtonPressed; }
    void setRightPressOpen(bool open) { m_bRightButtonPressed = open; }
    // The press moved the view, or dragged the current object.
    bool hasMovedView() const { return m_bViewMoved; }
    void setViewMoved(bool moved) { m_bViewMoved = moved; }
    bool hasDraggedObject() const { return m_bObjectDragged; }
    void setObjectDragged(bool dragged) { m_bObjectDragged = dragged; }

private:
    friend class GLWidgetProbe;

    int m_iLastX = -1;
    int m_iLastY = -1;
    CPrintableObject* m_pHoveredObject = nullptr;
    CSupportObject* m_pHoveredRod = nullptr;
    CPrintableObject* m_pSupportTarget = nullptr;
    // Those of the last object pick and rod pick.
    DrawStamp m_pickStamp;
    DrawStamp m_rodPickStamp;
    CPrintableObject* m_pPressedObject = nullptr;
    bool m_bRightButtonPressed = false;
    bool m_bViewMoved = false;
    bool m_bObjectDragged = false;
};
