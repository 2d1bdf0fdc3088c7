#pragma once

#include "view/PlatePicture.h"

#include <QSet>

class GLWidgetProbe;
class mesh;

// Meshes whose first draw a worker's picture of the plate makes: those due
// in the next picture, which no frame draws until it is the kept layer, and
// those not yet drawable that the kept layer shows from one; and the picture
// under way.
class MeshPictures
{
public:
    PlatePicture& picture() { return m_picture; }
    bool isDue(const mesh* m) const { return m_due.contains(m); }
    bool isShown(const mesh* m) const { return m_shown.contains(m); }
    bool isPictured(const mesh* m) const { return isDue(m) || isShown(m); }
    bool hasDue() const { return !m_due.isEmpty(); }
    bool hasShown() const { return !m_shown.isEmpty(); }
    // A mesh whose first draw, not begun, goes to a worker's picture.
    bool takesPicture(const mesh* m) const;
    void addDue(const mesh* m) { m_due.insert(m); }
    void clearDue() { m_due.clear(); }
    // The kept layer's picture shows the due mesh now.
    void show(const mesh* m) { m_shown.insert(m); }
    // The picture that showed them no longer stands: they wait for another.
    void dueAgain()
    {
        m_due.unite(m_shown);
        m_shown.clear();
    }
    // Drawn from its storage from now on, or gone.
    void forget(const mesh* m)
    {
        m_shown.remove(m);
        m_due.remove(m);
    }
    // Every mesh is drawn by the view's own frames.
    void clear()
    {
        m_due.clear();
        m_shown.clear();
    }

private:
    friend class GLWidgetProbe;

    PlatePicture m_picture;
    QSet<const mesh*> m_due;
    QSet<const mesh*> m_shown;
    // First draws of at least this many vertices go to a worker's picture.
    int m_iFromVertices = 200000;
};
