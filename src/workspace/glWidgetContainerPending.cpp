#include "glWidgetContainer.h"

// Slots whose work comes with the slicing status and layer preview, the
// scene edit dispatch, the workspace tools and the support flow. Every
// connection to them is made at construction; until then they do nothing.

void glWidgetContainer::setLayerCount(int) {}
void glWidgetContainer::setInfo(QString) {}
void glWidgetContainer::modelIndexChanged(int) {}
void glWidgetContainer::showContextMenu(QPoint, bool, bool, bool) {}
void glWidgetContainer::changeModel(ChangeObject, float, float, float, char, void*) {}
void glWidgetContainer::prepareAddingObject() {}
void glWidgetContainer::changeObjectCount(ChangeObject, uint, CPrintableObject*) {}
void glWidgetContainer::changeSupport(bool, CPrintableObject*, CSupportObject*) {}
void glWidgetContainer::changeSplitModel(QVector<CPrintableObject*>, QVector<int>) {}
void glWidgetContainer::rectZoomingDone() {}
void glWidgetContainer::updateLayerView(bool) {}
void glWidgetContainer::prepareLayerViewData(bool) {}
void glWidgetContainer::setPathCount(int, int) {}
void glWidgetContainer::addGCodeLayer(GCodeLayer*) {}
void glWidgetContainer::setProgress(int) {}
void glWidgetContainer::setStatusMessage(QString) {}
void glWidgetContainer::renderingLayerDone() {}
void glWidgetContainer::sliceStart() {}
void glWidgetContainer::sliceDone(bool) {}
void glWidgetContainer::unablePrintOneByOne() {}
void glWidgetContainer::onViewMode() {}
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
void glWidgetContainer::onSetCurLayer(int) {}
void glWidgetContainer::onArrangeModels() {}
void glWidgetContainer::onSettings() {}
void glWidgetContainer::onStartEndGCode() {}
void glWidgetContainer::onChangeExtruderColor() {}
