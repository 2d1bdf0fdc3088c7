// The 3D view's edits: current object, tool modes, transforms and the plate
// edits that take objects off the plate or add them.
#include "view/GLWidget.h"

#include "gl/CVertexBuffer.h"
#include "model/CPrintableObject.h"
#include "model/CSplitThread.h"
#include "model/mesh.h"
#include "model/pageMapping.h"
#include "model/scene.h"
#include "model/splitParts.h"
#include "popups/CProgressDialog.h"
#include "profiles/CProfile.h"
#include "view/objectRotater.h"
#include "view/objectScaler.h"

#include <QDebug>

#include <algorithm>

namespace {

// An object is taken to stand on the plate at z 0, so its middle lies at half its height: one 30
// high gives z 15. The x and y are its plate position. The scale tool is centred on this point.
void objectCenter(const CPrintableObject* obj, float out[3])
{
    obj->getPosition(&out[0], &out[1]);
    float sx, sy, sz;
    obj->getSize(&sx, &sy, &sz);
    out[2] = sz / 2;
}

} // namespace

// With no current object the three outputs are 0, so a caller needs no test of its own.
void GLWidget::getCurrentObjectCenter(float* x, float* y, float* z) const
{
    float c[3] = {0, 0, 0};
    if (m_pCurrentObject)
        objectCenter(m_pCurrentObject, c);
    *x = c[0];
    *y = c[1];
    *z = c[2];
}

// The pointer is stored before the scene is searched. A null, or an object the scene does not
// hold, therefore still replaces the current one, but no index is reported and both tools keep
// their old values.
void GLWidget::setCurrentObject(CPrintableObject* obj)
{
    m_pCurrentObject = obj;
    int index = -1;
    // The last condition ends the search at the first match. With no scene or no object the loop
    // does not run and the index stays -1.
    for (int i = 0; m_pScene && obj && i < m_pScene->getObjectCount() && index < 0; ++i)
        if (m_pScene->getObject(i) == obj)
            index = i;
    if (index < 0)
        return;
    emit ChangeModelIndex(index);
    m_pRotater->m_fRadius = obj->getRadius();
    float c[3], sx, sy, sz, ax, ay, az;
    objectCenter(obj, c);
    obj->getSize(&sx, &sy, &sz);
    m_pScaler->setCenter(c);
    m_pScaler->setSize(sx, sy, sz);
    obj->getRotation(&ax, &ay, &az);
    // The casts cut toward zero, so 44.9 reaches the rotater as 44, while the object keeps its
    // exact angle.
    m_pRotater->setAngles(int(ax), int(ay), int(az));
    // The three variables held sizes until here; from now on they hold scale factors.
    obj->getScale(&sx, &sy, &sz);
    m_pScaler->setScales(sx, sy, sz);
    // With -1 no single part is selected, so drawObject gives every part its full colour instead
    // of fading the others.
    obj->setSelectedMesh(-1);
}

// With the rotation or scaling tool open, the tool is closed on the old object, which places it
// and settles its pending edit, and then opened again on the new one.
void GLWidget::changeCurrentObject(CPrintableObject* obj)
{
    if (!m_pCurrentObject || obj == m_pCurrentObject || !(m_bRotationMode || m_bScalingMode)) {
        setCurrentObject(obj);
        return;
    }
    // The setter is chosen before the tool closes, because closing clears the very flag the choice
    // reads.
    void (GLWidget::*setMode)(bool) = m_bRotationMode ? &GLWidget::setRotationMode : &GLWidget::setScalingMode;
    (this->*setMode)(false);
    // When the new object is null, the setter called next returns at its own test and the tool
    // stays closed.
    setCurrentObject(obj);
    (this->*setMode)(true);
}

// The current object may itself be in the selection, so a selection that is not empty is not
// enough: a merge needs a second, different object.
bool GLWidget::canMerge() const
{
    return m_pCurrentObject && std::any_of(m_selection.begin(), m_selection.end(), [this](const CPrintableObject* obj) {
               return obj != m_pCurrentObject;
           });
}

// Sends the whole rotation as it stands, not a step, so one report before an edit and one after it
// give both states. The caller must have tested for a current object.
void GLWidget::reportRotation()
{
    float ax, ay, az, q[4] = {0, 0, 0, 1};
    m_pCurrentObject->getRotation(&ax, &ay, &az);
    m_pCurrentObject->getQuaternion(q);
    emit ChangeModel(Rotate, ax, ay, az, 'a', q);
}

void GLWidget::reportScale()
{
    float sx, sy, sz;
    m_pCurrentObject->getScale(&sx, &sy, &sz);
    emit ChangeModel(ChangeObject::Scale, sx, sy, sz, 'a', nullptr);
}

// The tool modes exclude each other, so opening this one clears the rest and closing it leaves
// none on. Without a current object nothing changes, the flags included.
void GLWidget::setRotationMode(bool on)
{
    if (!m_pCurrentObject)
        return;
    m_bRotationMode = on;
    m_bTranslationMode = m_bScalingMode = m_bSupportMode = false;
    m_pRotater->m_fRadius = m_pCurrentObject->getRadius();
    float ax, ay, az, q[4] = {0, 0, 0, 1};
    m_pCurrentObject->getRotation(&ax, &ay, &az);
    m_pCurrentObject->getQuaternion(q);
    m_pRotater->setAngles(int(ax), int(ay), int(az));
    emit ChangeModel(Rotate, ax, ay, az, 'a', q);
    // A directly connected slot runs inside the emit and may take the object off the plate, which
    // clears the pointer in objectLeaving. Hence the second test.
    if (!m_pCurrentObject)
        return;
    m_pCurrentObject->updateRotationMatrix(true);
    placeAfterTool(on);
    updateObjectBuffers();
}

void GLWidget::placeAfterTool(bool opening)
{
    // A tool opened, or closed after no typed value, asks for a slice only
    // when the placement moved something.
    const bool edited = !opening && m_bEditedInTool;
    // The flag covers one tool session. A typed angle sets it; closing the tool then passes false
    // to placeObject. A second close without an edit finds it cleared and passes true.
    m_bEditedInTool = false;
    m_pScene->placeObject(m_pCurrentObject, !edited);
}

// Unlike the rotation and scaling modes this one can be switched without a current object; it asks
// just for a scene.
void GLWidget::setTranslationMode(bool on)
{
    m_bScalingMode = m_bRotationMode = m_bSupportMode = false;
    m_bTranslationMode = on;
    if (m_pScene)
        placeAfterTool(on);
    updateObjectBuffers();
}

void GLWidget::setScalingMode(bool on)
{
    if (!m_pCurrentObject)
        return;
    m_bScalingMode = on;
    m_bRotationMode = m_bTranslationMode = m_bSupportMode = false;
    float c[3], sx, sy, sz;
    m_pCurrentObject->getSize(&sx, &sy, &sz);
    m_pScaler->setSize(sx, sy, sz);
    objectCenter(m_pCurrentObject, c);
    m_pScaler->setCenter(c);
    // The factors read here are reported, handed to the scaler and set on the object again, so
    // that all three agree. Until this line the variables held the size.
    m_pCurrentObject->getScale(&sx, &sy, &sz);
    emit ChangeModel(ChangeObject::Scale, sx, sy, sz, 'a', nullptr);
    if (!m_pCurrentObject)
        return;
    m_pScaler->setScales(sx, sy, sz);
    m_pCurrentObject->setScale(sx, sy, sz, true);
    placeAfterTool(on);
    updateObjectBuffers();
}

// The chosen support tool is dropped both on entering and on leaving, so the mode starts with
// none. Nothing is placed here; supportDone does that.
void GLWidget::setSupportMode(bool on)
{
    m_supportControl = SupportNoTool;
    m_bTranslationMode = m_bScalingMode = m_bRotationMode = false;
    m_bSupportMode = on;
}

// ---- transforms

void GLWidget::rotateModel(float val, char axis)
{
    if (!m_pCurrentObject)
        return;
    qDebug() << "rotation angle of " << val << "degree around " << axis << "axis";
    // A value typed into the open tool is reported before and after; the
    // handle's drag is reported by the press and the release.
    const bool byHandle = sender() == m_pRotater;
    // Outside any slot sender() is null, so a plain call counts as typed while the tool is open.
    // With the tool closed, neither kind of report is sent.
    const bool typed = m_bRotationMode && !byHandle;
    if (typed)
        reportRotation();
    // The scene is not asked to place the object here. The flag carries the edit to
    // placeAfterTool, which reads it when the tool closes.
    m_bEditedInTool = true;
    m_pCurrentObject->rotate(val, axis, false);
    updateGL();
    if (byHandle) {
        emit Rotation(val, axis);
        return;
    }
    updateGL();
    if (typed && m_pCurrentObject)
        reportRotation();
}

// The object is placed at once instead of at the closing of a tool, so this works with or without
// the rotation tool open.
void GLWidget::layFlat()
{
    if (!m_pCurrentObject)
        return;
    qDebug() << "lay flat";
    float ay, ax, az;
    m_pCurrentObject->layFlat(false, &ay, &ax, &az);
    m_pCurrentObject->layFlat(true, nullptr, nullptr, nullptr);
    m_pScene->placeObject(m_pCurrentObject);
    updateObjectBuffers();
    updateGL();
}

void GLWidget::resetRotation()
{
    if (!m_pCurrentObject)
        return;
    qDebug() << "reset rotation";
    // Sent before the rotation is lost, so a slot can still read the old angles from the object.
    emit ChangeModel(ResetRotation, 0, 0, 0, 0, nullptr);
    if (!m_pCurrentObject)
        return;
    m_pCurrentObject->resetRotation();
    m_pScene->placeObject(m_pCurrentObject);
    updateObjectBuffers();
    updateGL();
}

// The value is the new coordinate, not a step: for an object at (10, 20), 5 along 'x' gives (5,
// 20). The other coordinate is read first because setPosition takes both. A letter other than x or
// y moves nothing.
void GLWidget::translateModel(double val, char axis)
{
    if (!m_pCurrentObject)
        return;
    qDebug() << "Model was translated on " << val << "mm along " << axis << "axis";
    float x, y;
    m_pCurrentObject->getPosition(&x, &y);
    m_bEditedInTool = true;
    if (axis == 'X' || axis == 'x')
        m_pCurrentObject->setPosition(float(val), y, true);
    else if (axis == 'Y' || axis == 'y')
        m_pCurrentObject->setPosition(x, float(val), true);
    updateGL();
}

void GLWidget::resetTranslation()
{
    if (!m_pCurrentObject)
        return;
    qDebug() << "Reset Translation";
    // Zero is the middle of the plate, which drawPlatform draws from minus half to plus half its
    // width and depth.
    m_pCurrentObject->setPosition(0, 0, true);
    m_pScene->placeObject(m_pCurrentObject);
    updateGL();
}

void GLWidget::scaleModel(double val, char axis)
{
    if (!m_pCurrentObject)
        return;
    qDebug() << "Model was scaled on " << val << "along " << axis << "axis";
    const bool byHandle = sender() == m_pScaler;
    const bool typed = m_bScalingMode && !byHandle;
    if (typed)
        reportScale();
    // The letter A, in either case, scales all three axes by the one value; another letter names a
    // single axis.
    const bool uniform = axis == 'A' || axis == 'a';
    m_bEditedInTool = true;
    m_pCurrentObject->setScaleAxis(float(val), axis, uniform, false);
    float size[3], prev[3], factor[3];
    m_pCurrentObject->getSize(&size[0], &size[1], &size[2]);
    m_pCurrentObject->getPrevScale(&prev[0], &prev[1], &prev[2]);
    m_pCurrentObject->getScale(&factor[0], &factor[1], &factor[2]);
    // Each axis follows its own factor: a single-axis scale leaves the other sizes.
    float box[3];
    // Dividing the size by the previous factor gives the size at factor 1, and the new factor is
    // applied to that: 20 at factor 2, now scaled to 3, gives 20 / 2 * 3 = 30. A previous factor
    // of 0 counts as 1, which avoids a division by zero.
    for (int i = 0; i < 3; ++i)
        box[i] = size[i] / (prev[i] == 0.0f ? 1.0f : prev[i]) * factor[i];
    m_pScaler->setSize(box[0], box[1], box[2]);
    updateGL();
    if (byHandle)
        emit Scale(val, val, val);
    else if (typed && m_pCurrentObject)
        reportScale();
}

void GLWidget::resetScale()
{
    if (!m_pCurrentObject)
        return;
    // The factors are reset first, since the centre and size handed to the scaler are then read
    // back from the object.
    m_pCurrentObject->setScale(1, 1, 1, true);
    float c[3], sx, sy, sz;
    objectCenter(m_pCurrentObject, c);
    m_pCurrentObject->getSize(&sx, &sy, &sz);
    m_pScaler->setCenter(c);
    m_pScaler->setSize(sx, sy, sz);
    m_pScaler->setScales(1, 1, 1);
    m_pScene->placeObject(m_pCurrentObject);
    updateObjectBuffers();
    updateGL();
}

void GLWidget::toMax()
{
    if (!m_pCurrentObject)
        return;
    // The object works out its own factors from the plate's three dimensions; what came of it is
    // then read back for the scaler.
    m_pCurrentObject->scaleToMax(glm::vec3(m_plate.width, m_plate.depth, m_plate.height));
    float c[3], sx, sy, sz;
    objectCenter(m_pCurrentObject, c);
    m_pCurrentObject->getSize(&sx, &sy, &sz);
    m_pScaler->setCenter(c);
    m_pScaler->setSize(sx, sy, sz);
    m_pCurrentObject->getScale(&sx, &sy, &sz);
    m_pScaler->setScales(sx, sy, sz);
    emit Scale(sx, sx, sx);
    m_pScene->placeObject(m_pCurrentObject);
    updateObjectBuffers();
    updateGL();
}

// ---- plate edits

void GLWidget::objectLeaving(CPrintableObject* obj)
{
    // A later object may take its address.
    forgetKeptPasses();
    // Pictures and coarse copies are kept per mesh, so they are dropped mesh by mesh. This has to
    // run while the object still exists and lists its meshes.
    for (int i = 0; i < obj->getMeshCount(); ++i) {
        m_pictures.forget(obj->getMesh(i));
        m_coarseMeshes.forget(obj->getMesh(i));
    }
    m_rodBatches.forget(obj);
    m_selection.removeAll(obj);
    // The edits test these pointers again after their signals, and the loop in mergeModels ends on
    // a null partner. Both depend on the clearing done here.
    for (CPrintableObject** p : {&m_pCurrentObject, &m_pMergePartner})
        if (*p == obj)
            *p = nullptr;
    m_pointer.forget(obj);
}

void GLWidget::deleteModel()
{
    if (!m_pCurrentObject)
        return;
    qDebug() << "Delete model";
    // The signal goes out while the object is still on the plate, so a slot can record it. The
    // pointer is tested again afterwards because a slot may change it.
    emit ChangeModel(DeleteObject, 0, 0, 0, 0, nullptr);
    if (m_pCurrentObject) {
        // The flag must be on the object before the scene is asked to remove it.
        m_pCurrentObject->m_bDeleteMergedObjects = true;
        m_pScene->removeObject(m_pCurrentObject, false);
    }
    m_pCurrentObject = nullptr;
    m_pointer.setHoveredObject(nullptr);
    update();
    emit ChangeModelIndex(-1);
    m_pScene->profileChanged();
}

void GLWidget::clearPlatform()
{
    if (!m_pScene)
        return;
    qDebug() << "Clear platform";
    // Sent before the scene is emptied, so that slots still find the objects there.
    emit ChangeModel(ClearPlatform, 0, 0, 0, 0, nullptr);
    m_pScene->clear();
    m_pCurrentObject = nullptr;
    m_pointer.setHoveredObject(nullptr);
    update();
    emit ChangeModelIndex(-1);
    m_pScene->profileChanged();
}

// Merges the current object with m_pMergePartner, which the caller sets beforehand. The flag just
// selects which change is reported.
void GLWidget::mergeModel(bool bFromMenu)
{
    // An object merged with itself is no merge.
    if (!m_pCurrentObject || !m_pMergePartner || m_pMergePartner == m_pCurrentObject)
        return;
    qDebug() << "Dual extrusion merge";
    emit ChangeModel(bFromMenu ? Merge : MergeReplacingLast, 0, 0, 0, 0, nullptr);
    // The slots of the signal may have cleared either pointer, so both are tested once more.
    if (m_pCurrentObject && m_pMergePartner)
        m_pScene->mergeObjects(m_pMergePartner, m_pCurrentObject);
    m_pointer.setHoveredObject(nullptr);
    updateObjectBuffers();
    update();
    emit ChangeModelIndex(-1);
    m_pScene->profileChanged();
}

// Merges the selection pair by pair by setting the partner and the current object and calling
// mergeModel for each pair. The partner is the hovered object if it is selected, otherwise the
// current one. With A current, B hovered and A, B, C selected, A is merged with B first, then C
// with B, and B ends as the current object.
void GLWidget::mergeModels()
{
    if (!canMerge())
        return;
    m_pMergePartner = nullptr;
    const bool hoveredSelected = m_pointer.hoveredObject() && m_selection.contains(m_pointer.hoveredObject());
    if (hoveredSelected) {
        m_pMergePartner = m_pointer.hoveredObject();
        m_selection.removeAll(m_pointer.hoveredObject());
    }
    // Here the current object is or becomes the partner, so the other side has to come from the
    // selection. If the first entry is the partner itself, mergeModel returns without merging and
    // the loop below goes on with the next entry.
    if (!hoveredSelected || m_pointer.hoveredObject() == m_pCurrentObject) {
        if (!m_pMergePartner)
            m_pMergePartner = m_pCurrentObject;
        if (!m_selection.isEmpty())
            m_pCurrentObject = m_selection.takeFirst();
    }
    mergeModel(true);
    // The partner is placed after each merge, before the next object joins it. A partner that has
    // left the plate is null and ends the loop.
    while (m_pMergePartner) {
        m_pScene->placeObject(m_pMergePartner);
        if (m_selection.isEmpty())
            break;
        m_pCurrentObject = m_selection.first();
        mergeModel(true);
        // An object that left the plate is already out of the selection through objectLeaving. One
        // that mergeModel refused is taken out here; otherwise the loop would pick the same first
        // entry again.
        m_selection.removeAll(m_pCurrentObject);
    }
    m_pCurrentObject = m_pMergePartner;
}

void GLWidget::unmergeModels()
{
    // An object of one part has nothing to give back.
    if (!m_pCurrentObject || m_pCurrentObject->getMeshCount() < 2)
        return;
    qDebug() << "Unmerge model";
    // The selected part's index travels as a float in the signal's first value, sent before the
    // parts are separated.
    emit ChangeModel(Unmerge, float(m_pCurrentObject->getSelectedMesh()), 0, 0, 0, nullptr);
    m_pScene->unmergeObject(m_pCurrentObject);
    updateObjectBuffers();
    updateGL();
    m_pScene->profileChanged();
}

void GLWidget::multiplyModel(int count)
{
    // Counts calls, even those that make no copy. Every copy of one call is reported with the same
    // number, so they can be told apart from those of another call.
    ++m_iMultiplyCounter;
    if (!m_pCurrentObject || count < 1) {
        updateObjectBuffers();
        return;
    }
    CPrintableObject* source = m_pCurrentObject;
    // "part.stl" becomes "part_%1.stl", and copy 2 is then named "part_2.stl". Every dot is
    // replaced, so "a.b.stl" carries the number twice, and a name without a dot stays as it is.
    const QString pattern = QString(source->m_sName).replace(QLatin1String("."), QLatin1String("_%1."));
    qDebug() << "Multiply model" << count;
    emit PrepareAddingObgect();
    // The copies go on the plate in one arrangement; those without room are not made.
    const QList<CPrintableObject*> copies = m_pScene->addCopies(source, count, [&](int h) {
        CPrintableObject* copy = createPrintableObject(QStringLiteral("None"));
        if (!copy)
            return copy;
        copy->copyFrom(source, -1, -1);
        copy->ownMergedObjects();
        copy->m_sName = QString(pattern).replace(QLatin1String("%1"), QString::number(h));
        copy->m_sSourceName = source->m_sName;
        copy->m_iSourceId = source->m_iId;
        return copy;
    });
    for (CPrintableObject* copy : copies)
        emit ChangeObjectCount(Multiply, m_iMultiplyCounter, copy);
    updateObjectBuffers();
}

void GLWidget::splitModel()
{
    if (!m_pCurrentObject)
        return;
    CPrintableObject* obj = m_pCurrentObject;
    mesh* first = obj->getMesh(0);
    // Two parts need three boundaries: 0, 300, 900 stands for the vertices 0 to 299 and 300 to
    // 899. With fewer the model is in one piece and stays untouched.
    if (!first || !runSplitWorker(first) || m_splitBoundaries.size() < 3)
        return;
    emit PrepareAddingObgect();
    // The split was computed for this object, so it is dropped if a slot has made another one
    // current.
    if (m_pCurrentObject == obj)
        applySplitResult(obj);
}

// The worker reads the returned vector through its address, so the caller must keep it until the
// worker has ended. The output buffer is a member and serves later splits too.
QVector<glm::vec3> GLWidget::prepareSplit(const mesh* first)
{
    // Only the vertices in use are split; the data behind the count stays.
    const QVector<glm::vec3> source = first->getVertices().mid(0, first->getVertexCount());
    // The worker writes each whole triangle of its output: a buffer of the
    // view's own with room enough is reused without being cleared, and only
    // what lies behind the last whole triangle is zeroed.
    if (!m_splitVertices.isDetached() || m_splitVertices.capacity() < source.size()) {
        // The old buffer is let go first, so that reserving copies no old vertices.
        m_splitVertices = QVector<glm::vec3>();
        m_splitVertices.reserve(source.size());
        mapForWriting(m_splitVertices.data(), size_t(source.size()) * sizeof(glm::vec3));
    }
    // There is room enough by now, so the resize does not move the buffer.
    m_splitVertices.resize(source.size());
    // With 10 vertices, 10 / 3 * 3 is 9, so just the last one is zeroed.
    std::fill(m_splitVertices.begin() + source.size() / 3 * 3, m_splitVertices.end(), glm::vec3(0.0f));
    // splitModel judges the result by the number of boundaries; those of an earlier split must not
    // be counted.
    m_splitBoundaries.clear();
    return source;
}

bool GLWidget::runSplitWorker(const mesh* first)
{
    const bool useStyle = m_pProfile && m_pProfile->m_PreferenceSettings.UsingStyle;
    CProgressDialog dialog(useStyle, nullptr);
    // The copy shares the mesh's data and is gone before the mesh is reordered.
    const QVector<glm::vec3> source = prepareSplit(first);
    CSplitThread worker(&source, &m_splitVertices, &m_splitBoundaries);
    const auto progress = connect(&worker, &CSplitThread::progress, &dialog, &CProgressDialog::setValue);
    const auto text = connect(&worker, &CSplitThread::setText, &dialog, &CProgressDialog::setLabelText);
    dialog.setLabelText(tr("Splitting the model into parts..."));
    worker.start(QThread::InheritPriority);
    dialog.setWindowTitle(tr("Please Wait"));
    qDebug() << "Splitting the model into parts";
    // The dialog's own event loop delivers the signals that the worker emits from its thread.
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (!accepted) {
        worker.stop();
        // A worker that has not yet seen the stop flag may go on emitting; the dialog no longer
        // receives it.
        disconnect(progress);
        disconnect(text);
        dialog.close();
    }
    // The worker tests the stop flag in every loop: it ends soon, and must end before it goes.
    worker.wait();
    return accepted;
}

// The object keeps the first range as its own part, and each further range becomes a new object.
// With boundaries 0, 300, 900, 1200 it keeps 300 vertices, and the loop makes parts from 300 to
// 900 and from 900 to 1200.
void GLWidget::applySplitResult(CPrintableObject* obj)
{
    const QVector<int> b = m_splitBoundaries;
    mesh* first = obj->getMesh(0);
    QVector<CPrintableObject*> objects{obj};
    // The parts come from the reordered mesh's data behind its new count.
    applySplitOrder(obj, &m_splitVertices, b[1]);
    QVector<CPrintableObject*> parts;
    for (int k = 1; k + 1 < b.size(); ++k)
        parts.append(makeSplitPart(obj, b[k], b[k + 1]));
    // The buffer was filled for the whole model, so its draw count is cut to the first part.
    if (CVertexBuffer* buffer = first->getVertexBuffer())
        buffer->setDrawCount(b[1], false);
    // A part that could not be made is null and is dropped here, so the signal below may carry
    // fewer objects than there are ranges.
    parts.removeAll(nullptr);
    m_pScene->addArranged(parts.toList());
    objects += parts;
    m_pCurrentObject = nullptr;
    m_pointer.setHoveredObject(nullptr);
    update();
    emit ChangeModelIndex(-1);
    updateObjectBuffers();
    emit SplitModel(objects, b);
}

// The two actions on whole objects are carried out at once and the tool falls back to none. Any
// other type just stays chosen.
void GLWidget::setSupportControl(SupportControl type)
{
    if (!m_pScene)
        return;
    qDebug() << "setSupportControl" << type;
    m_supportControl = type;
    if (m_supportControl == SupportAllOverhangs) {
        QVector<CPrintableObject*> targets = m_selection;
        if (m_pCurrentObject)
            targets.append(m_pCurrentObject);
        // A current object that is also selected is handled twice; removing its supports first
        // keeps them from doubling. The loop runs over a list of its own, so slots may change the
        // selection meanwhile.
        for (CPrintableObject* obj : qAsConst(targets)) {
            obj->removeAllSupports();
            obj->computeSupports(m_pProfile);
            emit ChangeSupport(true, nullptr, nullptr);
        }
    } else if (m_supportControl == SupportRemoveAll) {
        // Reported before the supports go, whereas computed ones are reported once they exist.
        emit ChangeSupport(false, nullptr, nullptr);
        for (CPrintableObject* obj : qAsConst(m_selection))
            obj->removeAllSupports();
        if (m_pCurrentObject)
            m_pCurrentObject->removeAllSupports();
        m_pScene->placeObject(m_pCurrentObject);
    } else {
        return;
    }
    // The rods under the cursor are gone.
    m_pointer.forgetRods();
    m_supportControl = SupportNoTool;
    updateGL();
}

void GLWidget::supportDone()
{
    if (m_pScene)
        m_pScene->placeObject(m_pCurrentObject);
}
