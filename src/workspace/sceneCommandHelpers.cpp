/*
 * Takes snapshots of the plate's positions and order and puts them back, and handles the view's
 * current object by its ID. platePositions and plateIds both follow list order, so entries with
 * the same index belong together and can be handed to placeById as a pair.
 */
#include "workspace/sceneCommandHelpers.h"

#include "model/CPrintableObject.h"
#include "model/scene.h"
#include "view/GLWidget.h"
#include "workspace/glWidgetContainer.h"

#include <QFileInfo>

PlatePositions platePositions(const scene* plate)
{
    PlatePositions positions;
    positions.reserve(plate->getObjectCount());
    for (int i = 0; i < plate->getObjectCount(); ++i) {
        float x = 0.0f, y = 0.0f;
        plate->getObject(i)->getPosition(&x, &y);
        positions.append(qMakePair(x, y));
    }
    return positions;
}

QVector<int> plateIds(const scene* plate)
{
    QVector<int> ids;
    ids.reserve(plate->getObjectCount());
    for (int i = 0; i < plate->getObjectCount(); ++i)
        ids.append(plate->getObject(i)->m_iId);
    return ids;
}

// The exact float comparison suits positions read earlier through getPosition: an unmoved object
// compares equal and gets no setPosition call.
void placeAt(CPrintableObject* obj, const QPair<float, float>& position)
{
    float x = 0.0f, y = 0.0f;
    obj->getPosition(&x, &y);
    if (x != position.first || y != position.second)
        obj->setPosition(position.first, position.second, true);
}

void placeByIndex(scene* plate, const PlatePositions& positions)
{
    for (int i = 0; i < positions.count(); ++i) {
        if (CPrintableObject* obj = plate->getObject(i))
            placeAt(obj, positions.at(i));
    }
}

// The loop ends with the shorter list, so surplus entries are ignored.
void placeById(scene* plate, const QVector<int>& ids, const PlatePositions& positions)
{
    for (int i = 0; i < ids.count() && i < positions.count(); ++i) {
        if (CPrintableObject* obj = plate->findObjectById(ids.at(i)))
            placeAt(obj, positions.at(i));
    }
}

// ids is taken by value because it grows here: {3, 1} on a plate holding 1, 2, 3 becomes {3, 1,
// 2}.
void restoreOrder(scene* plate, QVector<int> ids)
{
    for (int i = 0; i < plate->getObjectCount(); ++i) {
        const int id = plate->getObject(i)->m_iId;
        if (!ids.contains(id))
            ids.append(id);
    }
    plate->setObjectOrder(ids);
}

bool anyOnPlate(const scene* plate, const QVector<int>& ids)
{
    for (int id : ids) {
        if (plate->findObjectById(id))
            return true;
    }
    return false;
}

QString shownName(const CPrintableObject* obj)
{
    return QFileInfo(obj->m_sName).fileName();
}

int currentObjectId(const glWidgetContainer* workspace)
{
    const CPrintableObject* current = workspace->getGLWidget()->getCurrentObject();
    return current ? current->m_iId : 0;
}

// ID 0 skips the search and clears the choice, matching what currentObjectId returns for none.
void selectObject(glWidgetContainer* workspace, int id)
{
    workspace->getGLWidget()->setCurrentObject(id ? workspace->getScene()->findObjectById(id) : nullptr);
}

void refreshView(glWidgetContainer* workspace)
{
    GLWidget* view = workspace->getGLWidget();
    view->updateObjectBuffers();
    view->updateGL();
}
