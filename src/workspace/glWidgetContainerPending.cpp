#include "glWidgetContainer.h"

// Slots whose work comes with the scene edit dispatch. Every connection to
// them is made at construction; until then they do nothing.

void glWidgetContainer::changeModel(ChangeObject, float, float, float, char, void*) {}
void glWidgetContainer::prepareAddingObject() {}
void glWidgetContainer::changeObjectCount(ChangeObject, uint, CPrintableObject*) {}
void glWidgetContainer::changeSupport(bool, CPrintableObject*, CSupportObject*) {}
void glWidgetContainer::changeSplitModel(QVector<CPrintableObject*>, QVector<int>) {}
bool glWidgetContainer::confirmSupportRemoval() { return false; }
