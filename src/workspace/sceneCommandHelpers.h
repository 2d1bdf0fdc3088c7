#pragma once

#include <QPair>
#include <QString>
#include <QVector>

class CPrintableObject;
class glWidgetContainer;
class scene;

// Plate positions (x, y) of objects, one entry per object in list order.
using PlatePositions = QVector<QPair<float, float>>;

PlatePositions platePositions(const scene* plate);
QVector<int> plateIds(const scene* plate);
// Moves obj to the position; an object already there is left as it is.
void placeAt(CPrintableObject* obj, const QPair<float, float>& position);
// Moves the object at each list index to that index's entry; missing objects are skipped.
void placeByIndex(scene* plate, const PlatePositions& positions);
// Moves the object with ids[i] to positions[i]; missing objects are skipped.
void placeById(scene* plate, const QVector<int>& ids, const PlatePositions& positions);
// Puts the objects in the order of ids; objects not listed follow as they stand.
void restoreOrder(scene* plate, QVector<int> ids);
bool anyOnPlate(const scene* plate, const QVector<int>& ids);

// An object as the user knows it: its file's name, without the folder.
QString shownName(const CPrintableObject* obj);

// The view's current object's ID; 0 for none.
int currentObjectId(const glWidgetContainer* workspace);
// Makes the object with the ID current in the view (none when 0 or gone).
void selectObject(glWidgetContainer* workspace, int id);
// Uploads changed object buffers and schedules a repaint.
void refreshView(glWidgetContainer* workspace);
