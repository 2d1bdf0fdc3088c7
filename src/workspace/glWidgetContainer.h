#pragma once

#include "model/CPrintableObject.h"
#include "model/CSupportObject.h"
#include "popups/SupportControl.h"
#include "view/ChangeObject.h"
#include "view/ViewMode.h"
#include "workspace/PreviewState.h"
#include "workspace/SupportRun.h"
#include "workspace/WorkspaceTools.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPoint>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QUndoCommand>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class CBalloonTip;
class CGCode;
class CMultiplyForm;
class CPopupFormBase;
class CProfile;
class CSettingsDualForm;
class CSceneSteps;
class CSettingsForm2;
class CStartEndGCodeForm;
class CSupportForm;
class GLWidget;
class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QMessageBox;
class QPushButton;
class QSlider;
class QToolBar;
class QToolButton;
class QUndoStack;
class QWidgetAction;
class rotateModelForm;
class scaleModelForm;
class scene;
class translateModelForm;
class LayerLineStore;
struct GCodeLayer;
struct profileLoaderStruct;

// The main window's central widget: the 3D view with its tool bars around it
// and the tool pop-ups anchored to them. It wires the tool bars, the view and
// the pop-ups together and turns the view's edits into undo commands. The
// scene, the profile and the undo stack are handed over later; until then
// they are null.
class glWidgetContainer : public QWidget
{
    Q_OBJECT
    friend class WorkspaceProbe;

public:
    explicit glWidgetContainer(QWidget* parent);
    ~glWidgetContainer() override;

    CSupportForm* getSupportForm() const { return m_pSupportForm; }
    CStartEndGCodeForm* getStartEndForm() const { return m_pStartEndForm; }
    GLWidget* getGLWidget() const { return m_pGLWidget; }
    scene* getScene() const { return m_pScene; }

    void setDualExtruderVisible(bool visible);

    // Services to the main window.
    void setProfile(CProfile* profile);
    void setUndoStack(QUndoStack* stack);
    void setScene(scene* s);
    // The build volume in mm, for the view and the transform pop-ups.
    void setPlatformSize(float x, float y, float z);
    int getToolBarHeight() const;
    // Bars: 0 side bar 0, 1 top bar 1, 2 top bar 2, 3 Settings, 4 Model,
    // 5 Tools, 6 Gcode, 7 Video; any other index is ignored.
    void addToolBarAction(int toolBar, QAction* action);
    void addToolBarWidget(QWidget* widget);
    // Enables the edit actions; the object actions only while objects are on the plate.
    void setActionsEnabled(bool enable);
    // The eleven actions that need a current object.
    QList<QAction*> toolActionsOfObject() const;
    void savePopupsGeometry();
    // The one information balloon; msecs <= 0 keeps it open.
    void showMessage(QString text, int msecs);
    // A new warning balloon each time.
    void showWarning(QString text);
    void closeMessage();
    void setExtruderColors(const QColor* colors);
    // Whether the plate is still the one whose slice the figures come from;
    // without a check, figures are taken as they come.
    void setPlateCheck(std::function<bool()> isPlateAsSliced) { m_isPlateAsSliced = std::move(isPlateAsSliced); }
    CBalloonTip* getInfoBalloon() const { return m_pInfoBalloon; }
    CGCode* getGCode() const { return m_pGCode; }
    // Before an edit that takes the current object's rods away: asks, and on
    // Yes removes them as an undo step of their own. True abandons the edit.
    bool confirmSupportRemoval();
    // Runs the support question and returns the button chosen; tests replace it.
    static std::function<int(QMessageBox&)> s_runQuestion;

    // Milliseconds from construction until the pop-ups take the side bars'
    // final width as their offset.
    static int s_iPopupsPosDelay;

signals:
    void ModelOpened(bool);
    void StartRenderingLayer();
    void StopRenderingLayer(bool);
    void SetProgress(int progress);
    void ShowProgress(bool);
    void SetStatusMessage(QString mes);
    void UpdatePopupsPos();
    void Setting2Changed(QVector<profileLoaderStruct*>);
    void SaveSettings(QString name);
    void SetSettingsName(QString name);
    void AbortSlice();

public slots:
    void setLayerCount(int layerCount);
    void setInfo(QString str);
    void modelIndexChanged(int curIndex);
    void showContextMenu(QPoint point, bool bFull, bool bMerge, bool bUnmerge);
    void changeModel(ChangeObject type, float x, float y, float z, char axis, void* pVoid);
    void prepareAddingObject();
    void changeObjectCount(ChangeObject type, uint curClone, CPrintableObject* pObj);
    void changeSupport(bool bAdd, CPrintableObject* pObj, CSupportObject* pSupObj);
    void changeSplitModel(QVector<CPrintableObject*> Objects, QVector<int> objPosInArray);
    void rectZoomingDone();
    void updateLayerView(bool bStart);
    void prepareLayerViewData(bool bStart);
    void setPathCount(int iPathCount, int iLayerCount);
    void addGCodeLayer(GCodeLayer* pLayer);
    void setProgress(int progress);
    void setStatusMessage(QString mes);
    void renderingLayerDone();
    void sliceStart();
    void sliceDone(bool bOk);
    void unablePrintOneByOne();
    void onViewMode();
    void onRotateModel();
    void onRotateModel90();
    void onTranslateModel();
    void onScaleModel();
    void onMirrorModel();
    void onMultiply();
    void onSplit();
    void onDelete();
    void onClearPlatform();
    void onMergeDualExtrusion();
    void onUnmergeDualExtrusion();
    void onSupport();
    void supportAllDone();
    void supportProgress(uint ID, int progress);
    void setSupportControl(SupportControl type);
    // Gives every pop-up the widest side bar's width as its offset.
    void updatePopupsPos();
    void selectNextObject();
    void onSetCurLayer(int val);
    void onArrangeModels();
    void onSettings();
    void onStartEndGCode();
    void onChangeExtruderColor();

private slots:
    // Takes a fed layer only while the views are allocated for the running feed.
    void receiveGCodeLayer(QSharedPointer<GCodeLayer> pLayer);
    // Takes the layers the feed wrote into the line view's store, when that
    // store is still the view's.
    void receiveLineLayers(QSharedPointer<LayerLineStore> store, QVector<int> layerEnds);
    void previewRunDone(bool bParseAndCache, bool bCompleted);
    // Reserves the line view for the lines a parse-and-cache run feeds as it
    // parses; without room the view is fed after the run.
    void reserveLinesWhileCaching(int iSegmentBound, int iLayerCount);
    // An object's support operation ended; each object counts once per operation.
    void objectSupportDone();
    // An object has left the plate: an empty plate shows no tool paths, and
    // its layer slider moves through none.
    void objectLeft();
    // An undo step ran: the actions follow the plate it left.
    void followPlate();

private:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab stays with the workspace: it selects the next object.
    bool focusNextPrevChild(bool next) override;
    // The header's figures go once the view draws a plate other than the one sliced.
    bool eventFilter(QObject* watched, QEvent* event) override;

    void closeActiveTool();
    // Closes the transform tool when open, opens it otherwise.
    void toggleTransformTool(WorkspaceTools::Tool tool, QAction* action, CPopupFormBase* popup,
                             void (GLWidget::*setToolMode)(bool), const char* closingLine, bool asksAboutSupports);
    void closeSettingsPopups();
    // The objects the support tool works on: the current one, then the selection.
    QVector<CPrintableObject*> supportTargets() const;
    // Pushes the open "add support" step, with the rods placed so far.
    void pushSupportStep();

    void createCameraToolBar();
    void createToolsToolBar();
    void createSideToolBars();
    void createTopToolBars();
    void createLayout();
    void connectActions();
    void connectView();
    void createPopups();
    void createViewModeButton();
    int widestSideToolBar() const;

    void layerViewFailed(const QString& text);
    // A preview given up: the text goes to the status bar and, in place of
    // the feed's last word, to the information balloon.
    void showPreviewEnd(const QString& text);
    // Clears the layer views of the current mode: the three mesh views in
    // mode 4, the line view otherwise.
    void clearLayerViews();
    // The line view holds every layer the parse-and-cache run fed it.
    bool linesFedWhileCaching() const;
    bool hasObjects() const;
    void showFileName(QString path);
    // The file-name label names the object while the slice takes it: one
    // left off the plate would stand beside figures not its own.
    void nameObject(const CPrintableObject* obj);
    void refreshFileName();
    // Where the balloons point, in global coordinates.
    QPoint balloonPoint(int y) const;
    CBalloonTip* newWarningBalloon(const QString& text);

    QToolBar* newToolBar(Qt::Orientation orientation);
    // A vertical bar that starts with its name, the label heightFactor icons high.
    QToolBar* newLabelBar(const QString& name, double heightFactor);
    QAction* newAction(const QString& text, const QString& toolTip, const QString& icon, bool checkable);
    // Applies the saved rectangle of the pop-up, or centres it on the primary screen.
    void placePopup(CPopupFormBase* popup, const QRect& saved);

    QUndoStack* m_pUndoStack = nullptr;
    CSceneSteps* m_pSteps;
    QToolBar* m_pCameraBar = nullptr;
    QToolBar* m_pToolsBar = nullptr;
    QToolBar* m_pSettingsBar = nullptr;
    QToolBar* m_pSideBar0 = nullptr;
    QToolBar* m_pTopBar1 = nullptr;
    QToolBar* m_pTopBar2 = nullptr;
    QToolBar* m_pModelBar = nullptr;
    QToolBar* m_pGcodeBar = nullptr;
    QToolBar* m_pVideoBar = nullptr;

    QAction* m_pSettingsAction = nullptr;
    QAction* m_pStartEndGCodeAction = nullptr;
    QAction* m_pTranslateAction = nullptr;
    QAction* m_pScaleAction = nullptr;
    QAction* m_pRotateAction = nullptr;
    QAction* m_pRotate90XAction = nullptr;
    QAction* m_pRotate90YAction = nullptr;
    QAction* m_pRotate90ZAction = nullptr;
    QAction* m_pMultiplyAction = nullptr;
    QAction* m_pSplitAction = nullptr;
    QAction* m_pDeleteAction = nullptr;
    QAction* m_pClearPlatformAction = nullptr;
    QAction* m_pMergeAction = nullptr;
    QAction* m_pUnmergeAction = nullptr;
    QAction* m_pSupportAction = nullptr;
    QAction* m_pArrangeAction = nullptr;
    QWidgetAction* m_pViewModeAction = nullptr;

    QAction* m_pIsometricViewAction = nullptr;
    QAction* m_pTopViewAction = nullptr;
    QAction* m_pBottomViewAction = nullptr;
    QAction* m_pRightViewAction = nullptr;
    QAction* m_pLeftViewAction = nullptr;
    QAction* m_pFrontViewAction = nullptr;
    QAction* m_pBehindViewAction = nullptr;
    QAction* m_pZoomPlusAction = nullptr;
    QAction* m_pZoomMinusAction = nullptr;
    QAction* m_pZoomAction = nullptr;

    QMenu* m_pViewModeMenu = nullptr; // no parent: deleted by the destructor
    QToolButton* m_pViewModeButton = nullptr;
    QAction* m_pNormalModeAction = nullptr;
    QAction* m_pOverhangModeAction = nullptr;
    QAction* m_pTransparentModeAction = nullptr;
    QAction* m_pXRayModeAction = nullptr;
    QAction* m_pLayersModeAction = nullptr;

    GLWidget* m_pGLWidget = nullptr;
    scene* m_pScene = nullptr;
    CProfile* m_pProfile = nullptr;
    CGCode* m_pGCode = nullptr;
    PreviewState m_preview;
    ViewMode m_viewMode = ViewNormal;
    WorkspaceTools m_tools;
    int m_iCurrentIndex = -1;
    // The object the file-name label is about; 0 for none.
    int m_iNamedObjectId = 0;
    QLabel* m_pInfoLabel = nullptr;
    std::function<bool()> m_isPlateAsSliced;
    QSlider* m_pLayerSlider = nullptr;
    QHBoxLayout* m_pTopRowLayout = nullptr;

    rotateModelForm* m_pRotateForm = nullptr;
    translateModelForm* m_pTranslateForm = nullptr;
    scaleModelForm* m_pScaleForm = nullptr;
    CSupportForm* m_pSupportForm = nullptr;
    CStartEndGCodeForm* m_pStartEndForm = nullptr;
    CMultiplyForm* m_pMultiplyForm = nullptr;
    CSettingsForm2* m_pSettingsForm = nullptr;
    CSettingsDualForm* m_pSettingsDualForm = nullptr;

    // Plate positions (x, y) of all objects before an edit.
    QVector<QPair<float, float>> m_positionSnapshot;
    // The tools the view mode shows or hides; the layer slider's action last.
    QList<QAction*> m_toolActions;
    QLabel* m_pFileNameLabel = nullptr;
    CBalloonTip* m_pInfoBalloon = nullptr;
    // The information balloon's text while it is open.
    QString m_sMessage;
    QLabel* m_pFilamentLabelL = nullptr;
    QLabel* m_pFilamentLabelR = nullptr;
    QPushButton* m_pColorButtonL = nullptr;
    QPushButton* m_pColorButtonR = nullptr;
    SupportRun m_support;
};
