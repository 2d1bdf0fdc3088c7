#include "glWidgetContainer.h"

// Slots whose work comes with the workspace tools and the support flow.
// Every connection to them is made at construction; until then they do
// nothing.

void glWidgetContainer::modelIndexChanged(int) {}
void glWidgetContainer::showContextMenu(QPoint, bool, bool, bool) {}
void glWidgetContainer::rectZoomingDone() {}
void glWidgetContainer::onRotateModel() {}
void glWidgetContainer::onRotateModel90() {}
void glWidgetContainer::onTranslateModel() {}
void glWidgetContainer::onScaleModel() {}
void glWidgetContainer::onMirrorModel() {}
void glWidgetContainer::onMultiply() {}
void glWidgetContainer::onSplit() {}
void glWidgetContainer::onDelete() {}
void glWidgetContainer::onClearPlatform() {}
void glWidgetContainer::onMergeDualExtrusion() {}
void glWidgetContainer::onUnmergeDualExtrusion() {}
void glWidgetContainer::onSupport() {}
void glWidgetContainer::supportAllDone() {}
void glWidgetContainer::supportProgress(uint, int) {}
void glWidgetContainer::setSupportControl(int) {}
void glWidgetContainer::selectNextObject() {}
void glWidgetContainer::onArrangeModels() {}
void glWidgetContainer::onSettings() {}
void glWidgetContainer::onStartEndGCode() {}
