#include "workspace/glWidgetContainer.h"

#include "app/CGlobalSettings.h"
#include "dialogs/CStartEndGCodeForm.h"
#include "model/CPrintableObject.h"
#include "model/plateFingerprint.h"
#include "model/scene.h"
#include "popups/CMultiplyForm.h"
#include "popups/CSupportForm.h"
#include "popups/rotateModelForm.h"
#include "popups/scaleModelForm.h"
#include "popups/translateModelForm.h"
#include "profiles/CProfile.h"
#include "settingsforms/CSettingsDualForm.h"
#include "settingsforms/CSettingsForm2.h"
#include "view/CGCode.h"
#include "view/GLWidget.h"
#include "view/ViewMode.h"
#include "workspace/CBalloonTip.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QToolBar>

// The workspace's services to the main window: balloons, labels, the layer
// slider's range, the colour buttons, the busy lock and the tool bars.

void glWidgetContainer::setScene(scene* s)
{
    if (m_pScene)
        disconnect(m_pScene, &scene::objectLeaving, this, &glWidgetContainer::objectLeft);
    // After the object has gone.
    if (s)
        connect(s, &scene::objectLeaving, this, &glWidgetContainer::objectLeft, Qt::QueuedConnection);
    m_pScene = s;
    m_pGLWidget->setScene(s);
    modelIndexChanged(-1);
}

void glWidgetContainer::setPlatformSize(float x, float y, float z)
{
    m_pGLWidget->setPlatformSize(x, y, z);
    for (modelTransform* popup : std::initializer_list<modelTransform*>{m_pRotateForm, m_pScaleForm, m_pTranslateForm})
        if (popup)
            popup->setPlatformSize(x, y, z);
    m_pGLWidget->updateGL();
}

int glWidgetContainer::getToolBarHeight() const
{
    return m_pTopBar1 ? m_pTopBar1->height() - 2 : 0;
}

void glWidgetContainer::addToolBarAction(int toolBar, QAction* action)
{
    const QList<QToolBar*> bars{m_pSideBar0, m_pTopBar1,  m_pTopBar2,  m_pSettingsBar,
                                m_pModelBar, m_pToolsBar, m_pGcodeBar, m_pVideoBar};
    if (toolBar >= 0 && toolBar < bars.size())
        bars.at(toolBar)->addAction(action);
}

void glWidgetContainer::addToolBarWidget(QWidget* widget)
{
    m_pTopRowLayout->addWidget(widget);
}

void glWidgetContainer::setActionsEnabled(bool enable)
{
    const bool objects = enable && m_pScene && m_pScene->getObjectCount() > 0;
    const QList<QAction*> objectActions = toolActionsOfObject() << m_pMergeAction << m_pUnmergeAction;
    for (QAction* action : objectActions)
        action->setEnabled(objects);
    m_pSettingsAction->setEnabled(enable);
    m_pStartEndGCodeAction->setEnabled(enable);
    m_pGLWidget->setEditLocked(!enable);
}

void glWidgetContainer::savePopupsGeometry()
{
    CGlobalSettings::setFormRect(CGlobalSettings::RotationForm, m_pRotateForm->geometry());
    CGlobalSettings::setFormRect(CGlobalSettings::ScaleForm, m_pScaleForm->geometry());
    CGlobalSettings::setFormRect(CGlobalSettings::TranslationForm, m_pTranslateForm->geometry());
    CGlobalSettings::setFormRect(CGlobalSettings::SupportForm, m_pSupportForm->geometry());
    // Both settings pop-ups share rectangle 4: the one the machine uses is
    // written last, so its place is the one kept.
    const bool dual = m_pProfile && m_pProfile->m_PreferenceSettings.ExtruderCount > 1;
    QWidget* shown = dual ? static_cast<QWidget*>(m_pSettingsDualForm) : m_pSettingsForm;
    QWidget* other = dual ? static_cast<QWidget*>(m_pSettingsForm) : m_pSettingsDualForm;
    CGlobalSettings::setFormRect(CGlobalSettings::SettingsForm, other->geometry());
    CGlobalSettings::setFormRect(CGlobalSettings::SettingsForm, shown->geometry());
    CGlobalSettings::setFormRect(CGlobalSettings::MultiplyForm, m_pMultiplyForm->geometry());
    CGlobalSettings::setFormRect(CGlobalSettings::StartEndGCodeForm, m_pStartEndForm->geometry());
}

QPoint glWidgetContainer::balloonPoint(int y) const
{
    const int w = width();
    return mapToGlobal(QPoint((w - 1) - w / 2 + m_pSettingsBar->width(), y));
}

void glWidgetContainer::showMessage(QString text, int msecs)
{
    m_sMessage = text;
    const QString s = QString("\n%1\n\n").arg(text);
    if (m_pInfoBalloon)
        m_pInfoBalloon->setText(s);
    else
        m_pInfoBalloon = new CBalloonTip(this, s);
    m_pInfoBalloon->showBalloon(balloonPoint((height() - 1) - m_pCameraBar->height()), msecs, true, &m_pInfoBalloon);
}

CBalloonTip* glWidgetContainer::newWarningBalloon(const QString& text)
{
    auto* balloon = new CBalloonTip(this, QIcon(), tr("Warning!"), text);
    balloon->showBalloon(balloonPoint((4 * m_pInfoLabel->height()) / 3), 15000, false, nullptr);
    return balloon;
}

void glWidgetContainer::showWarning(QString text)
{
    newWarningBalloon(text + "\n");
}

void glWidgetContainer::closeMessage()
{
    if (!m_pInfoBalloon)
        return;
    CBalloonTip* balloon = m_pInfoBalloon;
    m_pInfoBalloon = nullptr;
    m_sMessage.clear();
    balloon->close();
}

void glWidgetContainer::unablePrintOneByOne()
{
    if (!m_pProfile || !m_pProfile->getBaseSettings(0)->PrintPartsOneByOne)
        return;
    if (m_pGLWidget->isObjectMovedByMouse()) {
        CBalloonTip* balloon = newWarningBalloon(
            tr("Impossible to print all parts one by one.\nWould you like to software tried to arrange the parts "
               "automatically?\n"));
        connect(balloon, &CBalloonTip::MessageClicked, this, &glWidgetContainer::onArrangeModels);
    } else {
        newWarningBalloon(tr("Failed to arrange the parts for printing one by one. Some parts will be printed "
                             "simultaneously.\n\n\n"));
    }
}

void glWidgetContainer::setExtruderColors(const QColor* colors)
{
    QPushButton* buttons[2] = {m_pColorButtonL, m_pColorButtonR};
    for (int i = 0; i < 2; ++i) {
        QPixmap pixmap(16, 16);
        pixmap.fill(colors[i]);
        buttons[i]->setIcon(QIcon(pixmap));
    }
}

void glWidgetContainer::onChangeExtruderColor()
{
    const int extruder = sender() == m_pColorButtonR ? 1 : 0;
    CPrintableObject* current = m_pGLWidget->getCurrentObject();
    if (!current)
        return;
    const QByteArray before = plateFingerprint(m_pScene);
    current->setExtruder(qMax(0, current->getSelectedMesh()), extruder);
    for (int i = 0; CPrintableObject* object = m_pGLWidget->getSelectedObjectAt(i); ++i)
        object->setExtruder(0, extruder);
    m_pGLWidget->updateGL();
    // Another extruder is another print, sliced as after a move.
    if (plateFingerprint(m_pScene) != before)
        m_pScene->profileChanged();
}

// A long name is cut in its middle, whole in the tooltip, so the header's
// other labels keep their room.
void glWidgetContainer::showFileName(QString path)
{
    constexpr int kShownChars = 28;
    int cut = path.lastIndexOf('/');
    if (cut < 0)
        cut = path.lastIndexOf('\\');
    const QString name = path.mid(cut + 1);
    const QFontMetrics metrics(m_pFileNameLabel->font());
    m_pFileNameLabel->setText(metrics.elidedText(name, Qt::ElideMiddle, kShownChars * metrics.averageCharWidth())
                              + "\n");
    m_pFileNameLabel->setToolTip(name);
}

void glWidgetContainer::nameObject(const CPrintableObject* obj)
{
    m_iNamedObjectId = obj ? obj->m_iId : 0;
    refreshFileName();
}

void glWidgetContainer::refreshFileName()
{
    CPrintableObject* obj = m_pScene ? m_pScene->findObjectById(m_iNamedObjectId) : nullptr;
    showFileName(obj && m_pScene->isInsidePlatform(obj) ? obj->m_sName : QString());
}

// Figures of a plate changed since its slice was requested belong to no plate shown.
void glWidgetContainer::setInfo(QString str)
{
    if (!m_pInfoLabel)
        return;
    m_pInfoLabel->setText(!m_isPlateAsSliced || m_isPlateAsSliced() ? str : QString());
    refreshFileName();
}

bool glWidgetContainer::eventFilter(QObject* watched, QEvent* event)
{
    // Every plate edit redraws the view, whether it asks for a slice or not.
    if (watched == m_pGLWidget && event->type() == QEvent::Paint && m_pInfoLabel && !m_pInfoLabel->text().isEmpty()
        && m_isPlateAsSliced && !m_isPlateAsSliced())
        m_pInfoLabel->clear();
    return QWidget::eventFilter(watched, event);
}

void glWidgetContainer::setLayerCount(int layerCount)
{
    // A run of a plate emptied since has no layers to show.
    const int count = hasObjects() ? layerCount : 0;
    m_pLayerSlider->setRange(0, count);
    m_pLayerSlider->setValue(count);
}

void glWidgetContainer::onSetCurLayer(int val)
{
    m_pGLWidget->setCurrentLayer(val, true);
}

void glWidgetContainer::setProgress(int progress)
{
    emit SetProgress(progress);
}

void glWidgetContainer::setStatusMessage(QString mes)
{
    emit SetStatusMessage(mes);
    showMessage(mes, -1);
}

void glWidgetContainer::sliceStart()
{
    m_preview.setSlicing(true);
    // The figures shown belong to the plate before the change.
    setInfo(QString());
    // The run of the previous plate must not feed or cache anything more.
    if (m_pGCode) {
        m_pGCode->stop();
        // The lines' memory is kept from the views cleared below and filled
        // ahead while the engine writes.
        if (m_viewMode == ViewLayerLines)
            m_pGCode->startWarming();
    }
    m_preview.setFeeding(false);
    m_preview.setCacheRunCurrent(false);
    showMessage(tr("Slicing..."), -1);
    if (isLayerViewMode(m_viewMode))
        clearLayerViews();
}

void glWidgetContainer::sliceDone(bool bOk)
{
    // The G-code of a plate emptied since is no preview of it.
    bOk = bOk && hasObjects();
    if (m_pGCode)
        m_pGCode->stopWarming(bOk && m_viewMode == ViewLayerLines);
    prepareLayerViewData(bOk);
    if (bOk) {
        updateLayerView(bOk);
        showMessage(tr("Slicing done."), 5000);
    } else if (m_pInfoBalloon && m_sMessage == tr("Slicing...")) {
        // No engine run ended well: a failure text the driver sent stands.
        closeMessage();
    }
}
