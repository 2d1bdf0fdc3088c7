/*
 * Builds the workspace: tool bars on the left, the GL view between an information row and a camera
 * bar, and the tools' pop-up forms. The constructor's steps depend on their order, because the
 * layout places the bars and creates the view, which later connections and pop-ups use. Actions
 * lead either to slots of this widget or straight to the view; the transform forms send their
 * values to the view, which reports its own back to them. After a delay the forms get the side
 * bars' final width; a resize has the connected ones update their position.
 */
#include "workspace/glWidgetContainer.h"

#include "app/CGlobalSettings.h"
#include "app/screenArea.h"
#include "dialogs/CStartEndGCodeForm.h"
#include "popups/CMultiplyForm.h"
#include "popups/CSupportForm.h"
#include "popups/rotateModelForm.h"
#include "popups/scaleModelForm.h"
#include "popups/translateModelForm.h"
#include "settingsforms/CSettingsDualForm.h"
#include "settingsforms/CSettingsForm2.h"
#include "view/CGCode.h"
#include "view/GLWidget.h"
#include "workspace/CSceneSteps.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <cmath>

namespace {

// The build volume the transform pop-ups start with, in mm.
constexpr double kPlatformX = 225;
constexpr double kPlatformY = 203;
constexpr double kPlatformZ = 220;

// The leading colon makes this a path in Qt's resource system, not on disk. It ends with a slash
// because icon file names are appended directly.
const QString kImages = QStringLiteral(":/new/prefix/Images/");

// The line has no parent yet; it gets one when the layout holding it is set on a widget. The
// object name tells the otherwise equal lines apart, for instance in a style sheet.
QFrame* newLine(const QString& name, QFrame::Shape shape)
{
    auto* line = new QFrame;
    line->setObjectName(name);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A layout holding only the bar, centred.
QHBoxLayout* centredRow(QToolBar* bar)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(bar, 0, Qt::AlignHCenter);
    return row;
}

// Clears the style's default margins and spacing, which would leave gaps between the bars and the
// view. The layout has no parent, so the caller must add it to another layout or set it on a
// widget.
template <class Layout>
Layout* newBoxLayout()
{
    auto* layout = new Layout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

// In milliseconds. The constructor reads it when it starts its timer, so a later change does not
// affect a timer already running.
int glWidgetContainer::s_iPopupsPosDelay = 500;

glWidgetContainer::glWidgetContainer(QWidget* parent) : QWidget(parent), m_pSteps(new CSceneSteps(this))
{
    createCameraToolBar();
    createToolsToolBar();
    createSideToolBars();
    createTopToolBars();
    createLayout();
    connectActions();
    connectView();
    createPopups();
    // By then the tool bars have their final sizes.
    QTimer::singleShot(s_iPopupsPosDelay, this, &glWidgetContainer::updatePopupsPos);
}

// Deleting a QObject takes it out of its parent's list of children, so what is also a child of
// this widget is not deleted twice. The view mode menu has no parent, and QToolButton::setMenu
// does not take ownership, so it has to be deleted here.
glWidgetContainer::~glWidgetContainer()
{
    delete m_pRotateForm;
    delete m_pScaleForm;
    delete m_pTranslateForm;
    delete m_pSupportForm;
    delete m_pGCode;
    delete m_pStartEndForm;
    delete m_pMultiplyForm;
    delete m_pSettingsForm;
    delete m_pSettingsDualForm;
    delete m_pFilamentLabelL;
    delete m_pFilamentLabelR;
    delete m_pColorButtonL;
    delete m_pColorButtonR;
    delete m_pViewModeMenu;
}

QToolBar* glWidgetContainer::newToolBar(Qt::Orientation orientation)
{
    auto* bar = new QToolBar(this);
    bar->setMovable(false);
    bar->setOrientation(orientation);
    return bar;
}

// The label's height is the bar's icon height times heightFactor. With a factor of 1.5, icons 25
// pixels high give 37.5, which becomes 38, and icons 23 pixels high give 34.5, which becomes 34.
QToolBar* glWidgetContainer::newLabelBar(const QString& name, double heightFactor)
{
    QToolBar* bar = newToolBar(Qt::Vertical);
    auto* label = new QLabel(name);
    label->setAlignment(Qt::AlignCenter);
    // Halves round to the even neighbour.
    label->setFixedHeight(static_cast<int>(std::nearbyint(heightFactor * bar->iconSize().height())));
    // The label becomes the bar's first action, at index 0, so buttons added afterwards count from
    // 1.
    bar->addWidget(label);
    return bar;
}

QAction* glWidgetContainer::newAction(const QString& text, const QString& toolTip, const QString& icon, bool checkable)
{
    auto* action = new QAction(text, this);
    action->setToolTip(toolTip);
    // An empty name leaves the action without an icon; otherwise the bare folder path would be
    // handed to QIcon.
    if (!icon.isEmpty())
        action->setIcon(QIcon(kImages + icon));
    action->setCheckable(checkable);
    return action;
}

void glWidgetContainer::createCameraToolBar()
{
    m_pCameraBar = new QToolBar(this);
    m_pCameraBar->setMovable(false);
    m_pCameraBar->layout()->setContentsMargins(0, 0, 0, 0);
    // Creates m_pViewModeAction, which is added to the bar further down, so this call has to come
    // first.
    createViewModeButton();

    auto camera = [this](const QString& text, const QString& icon, bool checkable = false) {
        return newAction(text, text, icon, checkable);
    };
    m_pIsometricViewAction = camera(tr("Isometric view"), "isometricview.png");
    m_pFrontViewAction = camera(tr("Front view"), "frontview.png");
    m_pRightViewAction = camera(tr("Right view"), "rightview.png");
    m_pLeftViewAction = camera(tr("Left view"), "leftview.png");
    m_pTopViewAction = camera(tr("Top view"), "topview.png");
    m_pBottomViewAction = camera(tr("Bottom view"), "bottomview.png");
    m_pBehindViewAction = camera(tr("Behind view"), "behindview.png");
    m_pZoomPlusAction = camera(tr("Zoom +"), "zoom_pl.png");
    m_pZoomMinusAction = camera(tr("Zoom -"), "zoom_mn.png");
    // The one camera action with a checked state. The others act once per click and have nothing
    // to keep.
    m_pZoomAction = camera(tr("Zoom"), "zoom_rect.png", true);

    m_pCameraBar->addSeparator();
    m_pCameraBar->addAction(m_pViewModeAction);
    m_pCameraBar->addSeparator();
    for (QAction* action :
         {m_pIsometricViewAction, m_pFrontViewAction, m_pRightViewAction, m_pLeftViewAction, m_pTopViewAction,
          m_pBottomViewAction, m_pBehindViewAction, m_pZoomPlusAction, m_pZoomMinusAction, m_pZoomAction}) {
        m_pCameraBar->addAction(action);
        m_pCameraBar->addSeparator();
    }
}

void glWidgetContainer::createViewModeButton()
{
    auto mode = [this](const QString& text, const QString& icon) { return newAction(text, text, icon, false); };
    m_pNormalModeAction = mode(tr("Normal"), "modeview.png");
    m_pOverhangModeAction = mode(tr("Overhang"), "over.png");
    m_pTransparentModeAction = mode(tr("Transparent"), "transparent.png");
    m_pXRayModeAction = mode(tr("X-Ray"), "x-ray.png");
    m_pLayersModeAction = mode(tr("Layers"), "layer.png");

    // Created without a parent; the destructor frees it.
    m_pViewModeMenu = new QMenu;
    m_pViewModeMenu->addActions(
        {m_pNormalModeAction, m_pOverhangModeAction, m_pTransparentModeAction, m_pXRayModeAction, m_pLayersModeAction});

    m_pViewModeButton = new QToolButton;
    m_pViewModeButton->setMenu(m_pViewModeMenu);
    // A click opens the menu at once. The button has no action of its own, so the other modes
    // would add a click or a delay for nothing.
    m_pViewModeButton->setPopupMode(QToolButton::InstantPopup);
    m_pViewModeButton->setText(tr("View mode"));
    m_pViewModeButton->setToolTip(tr("View mode"));
    m_pViewModeButton->setIcon(QIcon(kImages + "modeview.png"));

    // Wraps the button in an action so that it can stand on the bar among ordinary actions.
    // setDefaultWidget takes ownership of the button, which is why the destructor does not delete
    // it.
    m_pViewModeAction = new QWidgetAction(this);
    m_pViewModeAction->setDefaultWidget(m_pViewModeButton);
}

void glWidgetContainer::createToolsToolBar()
{
    auto tool = [this](const QString& text, const QString& icon, bool checkable) {
        return newAction(text, text, icon, checkable);
    };
    m_pTranslateAction = tool(tr("Translation"), "translation.png", true);
    m_pScaleAction = tool(tr("Scale"), "scale.png", true);
    m_pRotateAction = tool(tr("rotation"), "rotation.png", true);
    m_pRotate90XAction = newAction(tr("90<sup>0</sup> x"), "90<sup>0</sup> x", "rotation_90X.png", false);
    m_pRotate90YAction = newAction("90<sup>0</sup> y", "90<sup>0</sup> y", "rotation_90Y.png", false);
    m_pRotate90ZAction = tool(tr("90<sup>0</sup> z"), "rotation_90Z.png", false);
    m_pMultiplyAction = tool(tr("Multiply"), "mul.png", false);
    m_pSplitAction = tool(tr("Split"), "div.png", false);
    m_pSupportAction = tool(tr("Support"), "support.png", true);
    m_pDeleteAction = newAction(tr("Delete"), tr("Delete selected model"), "delete.png", false);
    m_pClearPlatformAction = tool(tr("Clear platform"), "clear.png", false);
    m_pArrangeAction = newAction(tr("Arrange models"), tr("Arrange models on the table"), QString(), false);
    m_pMergeAction = tool(tr("Merge"), QString(), false);
    m_pUnmergeAction = tool(tr("Unmerge"), QString(), false);

    m_pToolsBar = newLabelBar(tr("Tools"), 1.5);
    // With the label at 0, this order puts scale at 1, rotate at 2, multiply at 3 and support at
    // 5. createPopups passes the same numbers to setAnchor for these tools, so keep the two in
    // step.
    for (QAction* action :
         {m_pScaleAction, m_pRotateAction, m_pMultiplyAction, m_pSplitAction, m_pSupportAction, m_pDeleteAction})
        m_pToolsBar->addAction(action);
    // Not the same set as the bar's buttons: merge and unmerge are in this list without being put
    // on the bar here, and the slider's action joins it below.
    m_toolActions = {m_pScaleAction,   m_pRotateAction, m_pMultiplyAction, m_pSplitAction,
                     m_pSupportAction, m_pDeleteAction, m_pMergeAction,    m_pUnmergeAction};

    m_pLayerSlider = new QSlider;
    QAction* sliderAction = m_pToolsBar->addWidget(m_pLayerSlider);
    m_toolActions.append(sliderAction);
    // A widget on a tool bar is shown and hidden through the action that addWidget returns;
    // calling setVisible on the slider itself would not work reliably.
    sliderAction->setVisible(false);
}

void glWidgetContainer::createSideToolBars()
{
    m_pSettingsAction = newAction(tr("Settings"), tr("Settings"), "settings.png", true);
    m_pStartEndGCodeAction = newAction(tr("Start/End G-Code"), tr("Start/End G-Code"), "startendgcode.png", true);

    m_pSettingsBar = newLabelBar(tr("Settings"), 1.5);
    m_pSettingsBar->addAction(m_pSettingsAction);
    m_pSettingsBar->addAction(m_pStartEndGCodeAction);
    // Has neither a label nor actions at this point, yet it still takes the top place in the side
    // column and counts in widestSideToolBar.
    m_pSideBar0 = newToolBar(Qt::Vertical);
    m_pModelBar = newLabelBar(tr("Model"), 1.0);
    m_pGcodeBar = newLabelBar(tr("Gcode"), 1.0);
    m_pVideoBar = newLabelBar(tr("Video"), 1.0);
}

void glWidgetContainer::createTopToolBars()
{
    // createLayout derives the size of the colour buttons from this bar's height, so the bar must
    // exist before the layout is made.
    m_pTopBar1 = newToolBar(Qt::Horizontal);
    m_pTopBar2 = newToolBar(Qt::Horizontal);
}

void glWidgetContainer::createLayout()
{
    m_pInfoLabel = new QLabel;
    m_pInfoLabel->setObjectName("labelInfo");
    m_pFileNameLabel = new QLabel;
    m_pFileNameLabel->setObjectName("labelFileName");

    m_pTopRowLayout = new QHBoxLayout;
    m_pTopRowLayout->setContentsMargins(0, 0, 0, 0);
    m_pTopRowLayout->setSpacing(10);
    m_pFilamentLabelL = new QLabel(tr("Filament L"));
    m_pFilamentLabelL->setObjectName("labelFilamentL");
    m_pFilamentLabelR = new QLabel(tr("Filament R"));
    m_pFilamentLabelR->setObjectName("labelFilamentR");
    // Square, just lower than the top bars.
    const int side = m_pTopBar1->height() - 2;
    m_pColorButtonL = new QPushButton;
    m_pColorButtonL->setFixedSize(side, side);
    m_pColorButtonR = new QPushButton;
    m_pColorButtonR->setFixedSize(side, side);
    // The element type is written out because the list mixes pointers to frames, tool bars, labels
    // and buttons, from which the compiler cannot deduce a common type.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             newLine("vline_1", QFrame::VLine), m_pTopBar1, newLine("vline_2", QFrame::VLine), m_pTopBar2,
             newLine("vline_3", QFrame::VLine), m_pFileNameLabel, m_pInfoLabel, m_pFilamentLabelL, m_pColorButtonL,
             m_pFilamentLabelR, m_pColorButtonR})
        m_pTopRowLayout->addWidget(widget);
    m_pTopRowLayout->addStretch();
    // These four widgets have no parent until setLayout below, so showing them here would open
    // them as separate windows. Hidden explicitly, they stay hidden when the workspace is shown,
    // until setDualExtruderVisible(true) is called.
    setDualExtruderVisible(false);

    // The view is a native window. Its siblings, the header's labels among
    // them, must stay in the window's own picture: made native too, a label
    // that shrinks or moves leaves its old pixels on screen.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    m_pGLWidget = new GLWidget(this);
    m_pGLWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A click gives the view focus, so that Tab and Delete reach the workspace.
    m_pGLWidget->setFocusPolicy(Qt::ClickFocus);
    // As event filter, this widget sees the view's events, key presses among them, before the view
    // does.
    m_pGLWidget->installEventFilter(this);

    // Equal stretches on both sides keep the camera bar centred under the view at any width.
    auto* cameraRow = newBoxLayout<QHBoxLayout>();
    cameraRow->addStretch();
    cameraRow->addWidget(m_pCameraBar);
    cameraRow->addStretch();

    auto* sideColumn = newBoxLayout<QVBoxLayout>();
    // The order here is the order on screen, from top to bottom.
    const QList<QToolBar*> sideBars{m_pSideBar0, m_pSettingsBar, m_pModelBar, m_pToolsBar, m_pGcodeBar, m_pVideoBar};
    for (int i = 0; i < sideBars.size(); ++i) {
        sideColumn->addLayout(centredRow(sideBars[i]));
        // The lines are numbered from 1: the first bar is followed by line_1 and the sixth by
        // line_6.
        sideColumn->addWidget(newLine(QString("line_%1").arg(i + 1), QFrame::HLine));
    }
    // Takes up the spare height, so the bars stay together at the top instead of spreading over
    // the column.
    sideColumn->addStretch();

    auto* viewColumn = newBoxLayout<QVBoxLayout>();
    viewColumn->addLayout(m_pTopRowLayout);
    viewColumn->addWidget(m_pGLWidget);
    viewColumn->addLayout(cameraRow);

    auto* layout = newBoxLayout<QHBoxLayout>();
    layout->addLayout(sideColumn);
    layout->addLayout(viewColumn);
    // Gives every widget in the nested layouts that has no parent yet, such as the labels, buttons
    // and separating lines, this widget as its parent.
    setLayout(layout);
}

// Shows or hides the labels and colour buttons of both extruders together, left ones included. It
// uses the pointers unchecked, so createLayout must have made the widgets before.
void glWidgetContainer::setDualExtruderVisible(bool visible)
{
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_pFilamentLabelL, m_pColorButtonL, m_pFilamentLabelR, m_pColorButtonR})
        widget->setVisible(visible);
}

void glWidgetContainer::connectActions()
{
    // QAction::triggered comes from a user's click or from trigger(), but not from setChecked().
    // Code can therefore correct a tool's checked state without running its slot again; connecting
    // to toggled instead would lose that.
    connect(m_pSettingsAction, &QAction::triggered, this, &glWidgetContainer::onSettings);
    connect(m_pStartEndGCodeAction, &QAction::triggered, this, &glWidgetContainer::onStartEndGCode);
    connect(m_pTranslateAction, &QAction::triggered, this, &glWidgetContainer::onTranslateModel);
    connect(m_pScaleAction, &QAction::triggered, this, &glWidgetContainer::onScaleModel);
    connect(m_pRotateAction, &QAction::triggered, this, &glWidgetContainer::onRotateModel);
    connect(m_pMultiplyAction, &QAction::triggered, this, &glWidgetContainer::onMultiply);
    connect(m_pSplitAction, &QAction::triggered, this, &glWidgetContainer::onSplit);
    connect(m_pSupportAction, &QAction::triggered, this, &glWidgetContainer::onSupport);
    connect(m_pDeleteAction, &QAction::triggered, this, &glWidgetContainer::onDelete);
    connect(m_pClearPlatformAction, &QAction::triggered, this, &glWidgetContainer::onClearPlatform);
    connect(m_pArrangeAction, &QAction::triggered, this, &glWidgetContainer::onArrangeModels);
    connect(m_pMergeAction, &QAction::triggered, this, &glWidgetContainer::onMergeDualExtrusion);
    connect(m_pUnmergeAction, &QAction::triggered, this, &glWidgetContainer::onUnmergeDualExtrusion);
    // All five modes share one slot, which has to find out for itself which of them was chosen. An
    // action added to the menu before this point is connected along with them.
    for (QAction* action : m_pViewModeMenu->actions())
        connect(action, &QAction::triggered, this, &glWidgetContainer::onViewMode);
    // Unlike triggered, valueChanged is also emitted when code moves the slider to a different
    // value, so the slot runs then too.
    connect(m_pLayerSlider, &QSlider::valueChanged, this, &glWidgetContainer::onSetCurLayer);
    // Left and right share one slot, so it must tell the two buttons apart.
    connect(m_pColorButtonL, &QPushButton::clicked, this, &glWidgetContainer::onChangeExtruderColor);
    connect(m_pColorButtonR, &QPushButton::clicked, this, &glWidgetContainer::onChangeExtruderColor);
}

void glWidgetContainer::connectView()
{
    GLWidget* view = m_pGLWidget;
    // The camera actions go straight to the view's slots; this widget takes no part in them.
    connect(m_pIsometricViewAction, &QAction::triggered, view, &GLWidget::onResetView);
    connect(m_pFrontViewAction, &QAction::triggered, view, &GLWidget::onFrontView);
    connect(m_pRightViewAction, &QAction::triggered, view, &GLWidget::onRightView);
    connect(m_pLeftViewAction, &QAction::triggered, view, &GLWidget::onLeftView);
    connect(m_pTopViewAction, &QAction::triggered, view, &GLWidget::onTopView);
    connect(m_pBottomViewAction, &QAction::triggered, view, &GLWidget::onBottomView);
    connect(m_pBehindViewAction, &QAction::triggered, view, &GLWidget::onBehindView);
    connect(m_pZoomPlusAction, &QAction::triggered, view, &GLWidget::onZoomPlus);
    connect(m_pZoomMinusAction, &QAction::triggered, view, &GLWidget::onZoomMinus);
    connect(m_pZoomAction, &QAction::triggered, view, &GLWidget::onZoomRect);

    // From here on the direction is reversed: the view reports what happened in it, and the
    // workspace reacts.
    connect(view, &GLWidget::ShowContextMenu, this, &glWidgetContainer::showContextMenu);
    connect(view, &GLWidget::ChangeModel, this, &glWidgetContainer::changeModel);
    connect(view, &GLWidget::ChangeObjectCount, this, &glWidgetContainer::changeObjectCount);
    connect(view, &GLWidget::SplitModel, this, &glWidgetContainer::changeSplitModel);
    connect(view, &GLWidget::ChangeSupport, this, &glWidgetContainer::changeSupport);
    connect(view, &GLWidget::PrepareAddingObgect, this, &glWidgetContainer::prepareAddingObject);
    connect(view, &GLWidget::RectZoomingDone, this, &glWidgetContainer::rectZoomingDone);
}

// Bars 60, 72 and 48 pixels wide give 72. The widths are final only once the layout has been
// applied, so a result taken during construction is provisional.
int glWidgetContainer::widestSideToolBar() const
{
    int widest = 0;
    for (QToolBar* bar : {m_pToolsBar, m_pSettingsBar, m_pSideBar0, m_pModelBar, m_pGcodeBar, m_pVideoBar})
        widest = qMax(widest, bar->width());
    return widest;
}

// A saved rectangle, perhaps of other screens, is kept on the screens there are now.
void glWidgetContainer::placePopup(CPopupFormBase* popup, const QRect& saved)
{
    // Both coordinates must differ from 0 for the rectangle to count as saved: one at (40, 120) is
    // used, while one at (0, 120) sends the pop-up to the centre of the screen.
    if (saved.left() != 0 && saved.top() != 0) {
        // One without a size, none saved or a damaged one, leaves the pop-up
        // as built; one below its minimum takes its built size.
        const QRect desktop = QGuiApplication::primaryScreen()->availableVirtualGeometry();
        if (!saved.isEmpty())
            popup->setFormGeometry(fittedToArea(saved, desktop, popup->size(), smallestSize(popup)));
        return;
    }
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centres with integer halves: on a screen 1920 wide, a pop-up 400 wide gets 959 - 199 = 760
    // as its left edge.
    popup->move((screen.width() - 1) / 2 - (popup->width() - 1) / 2,
                (screen.height() - 1) / 2 - (popup->height() - 1) / 2);
}

void glWidgetContainer::createPopups()
{
    // A first value only, measured before the bars have their final sizes; updatePopupsPos
    // replaces it when the constructor's timer fires.
    const int offset = widestSideToolBar();
    GLWidget* view = m_pGLWidget;

    QRect saved = CGlobalSettings::getFormRect(CGlobalSettings::RotationForm);
    m_pRotateForm = new rotateModelForm(kPlatformX, kPlatformY, kPlatformZ, this);
    m_pRotateForm->setAnchor(m_pToolsBar, 2, 7, offset);
    placePopup(m_pRotateForm, saved);
    connect(m_pRotateForm, &rotateModelForm::LayFlat, view, &GLWidget::layFlat);
    connect(m_pRotateForm, &rotateModelForm::Reset, view, &GLWidget::resetRotation);
    // Values run both ways: the form's SetValue turns the model, and the view's Rotation signal
    // below brings the form up to date. The translation and scale forms are wired in the same way.
    connect(m_pRotateForm, &rotateModelForm::SetValue, view, &GLWidget::rotateModel);
    // Closing the form runs the same slot as the tool's action, so both ways of ending the tool go
    // through one place.
    connect(m_pRotateForm, &rotateModelForm::CloseForm, this, &glWidgetContainer::onRotateModel);
    connect(view, &GLWidget::Rotation, m_pRotateForm, &rotateModelForm::setRotation);
    connect(this, &glWidgetContainer::UpdatePopupsPos, m_pRotateForm, &CPopupFormBase::updateWindowPos);

    saved = CGlobalSettings::getFormRect(CGlobalSettings::TranslationForm);
    m_pTranslateForm = new translateModelForm(kPlatformX, kPlatformY, kPlatformZ, this);
    m_pTranslateForm->setAnchor(m_pToolsBar, 1, 7, offset);
    placePopup(m_pTranslateForm, saved);
    connect(m_pTranslateForm, &translateModelForm::LayFlat, view, &GLWidget::layFlat);
    connect(m_pTranslateForm, &translateModelForm::Reset, view, &GLWidget::resetTranslation);
    connect(m_pTranslateForm, &translateModelForm::SetValue, view, &GLWidget::translateModel);
    connect(m_pTranslateForm, &translateModelForm::CloseForm, this, &glWidgetContainer::onTranslateModel);
    connect(view, &GLWidget::Translation, m_pTranslateForm, &translateModelForm::setTranslation);
    connect(this, &glWidgetContainer::UpdatePopupsPos, m_pTranslateForm, &CPopupFormBase::updateWindowPos);

    saved = CGlobalSettings::getFormRect(CGlobalSettings::ScaleForm);
    m_pScaleForm = new scaleModelForm(kPlatformX, kPlatformY, kPlatformZ, this);
    m_pScaleForm->setAnchor(m_pToolsBar, 1, 7, offset);
    placePopup(m_pScaleForm, saved);
    connect(m_pScaleForm, &scaleModelForm::ToMax, view, &GLWidget::toMax);
    connect(m_pScaleForm, &scaleModelForm::Reset, view, &GLWidget::resetScale);
    connect(m_pScaleForm, &scaleModelForm::SetValue, view, &GLWidget::scaleModel);
    connect(m_pScaleForm, &scaleModelForm::CloseForm, this, &glWidgetContainer::onScaleModel);
    connect(view, &GLWidget::Scale, m_pScaleForm, &scaleModelForm::setScale);
    connect(this, &glWidgetContainer::UpdatePopupsPos, m_pScaleForm, &CPopupFormBase::updateWindowPos);
    connect(view, &GLWidget::ChangeModelIndex, this, &glWidgetContainer::modelIndexChanged);
    // Three axes, one slot: onRotateModel90 must work out which action called it.
    for (QAction* action : {m_pRotate90XAction, m_pRotate90YAction, m_pRotate90ZAction})
        connect(action, &QAction::triggered, this, &glWidgetContainer::onRotateModel90);

    saved = CGlobalSettings::getFormRect(CGlobalSettings::SupportForm);
    m_pSupportForm = new CSupportForm(this);
    m_pSupportForm->setAnchor(m_pToolsBar, 5, 7, offset);
    placePopup(m_pSupportForm, saved);
    connect(m_pSupportForm, &CSupportForm::CloseForm, this, &glWidgetContainer::onSupport);
    // The workspace first: the support flow acts before the view does.
    connect(m_pSupportForm, &CSupportForm::SupportControlChanged, this, &glWidgetContainer::setSupportControl);
    // Qt calls directly connected slots in the order in which they were connected, so this line
    // has to stay below the workspace's own connection.
    connect(m_pSupportForm, &CSupportForm::SupportControlChanged, view, &GLWidget::setSupportControl);
    connect(this, &glWidgetContainer::UpdatePopupsPos, m_pSupportForm, &CPopupFormBase::updateWindowPos);

    saved = CGlobalSettings::getFormRect(CGlobalSettings::SettingsForm);
    m_pSettingsForm = new CSettingsForm2(true, false, this);
    m_pSettingsForm->setAnchor(m_pSettingsBar, 1, 3, offset);
    placePopup(m_pSettingsForm, saved);

    // The same key as for the form above: both settings forms start from one saved rectangle.
    saved = CGlobalSettings::getFormRect(CGlobalSettings::SettingsForm);
    m_pSettingsDualForm = new CSettingsDualForm(true, true, this);
    m_pSettingsDualForm->setAnchor(m_pSettingsBar, 1, 3, offset);
    placePopup(m_pSettingsDualForm, saved);

    saved = CGlobalSettings::getFormRect(CGlobalSettings::StartEndGCodeForm);
    m_pStartEndForm = new CStartEndGCodeForm(this);
    m_pStartEndForm->setAnchor(m_pSettingsBar, 2, 3, offset);
    placePopup(m_pStartEndForm, saved);
    connect(this, &glWidgetContainer::UpdatePopupsPos, m_pStartEndForm, &CPopupFormBase::updateWindowPos);

    saved = CGlobalSettings::getFormRect(CGlobalSettings::MultiplyForm);
    m_pMultiplyForm = new CMultiplyForm(this);
    m_pMultiplyForm->setAnchor(m_pToolsBar, 3, 7, offset);
    placePopup(m_pMultiplyForm, saved);
    connect(this, &glWidgetContainer::UpdatePopupsPos, m_pMultiplyForm, &CPopupFormBase::updateWindowPos);
}

// Not to be confused with the signal UpdatePopupsPos, which differs only in its first letter. This
// slot measures the side bars again and hands every form the new offset; the signal asks the forms
// to update their position and measures nothing.
void glWidgetContainer::updatePopupsPos()
{
    const int offset = widestSideToolBar();
    // The base class is named as the element type because the forms are of different classes.
    for (CPopupFormBase* popup :
         std::initializer_list<CPopupFormBase*>{m_pRotateForm, m_pTranslateForm, m_pScaleForm, m_pSupportForm,
                                                m_pSettingsForm, m_pSettingsDualForm, m_pStartEndForm, m_pMultiplyForm})
        popup->setXOffset(offset);
}

void glWidgetContainer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize during construction, before createPopups has made its connections, reaches no form.
    // The offset is not measured again here; the forms keep the one they were last given.
    emit UpdatePopupsPos();
}

// A language change gets only QWidget's own handling, so a translator installed later does not
// alter the texts that tr() returned during construction. Retranslating would mean setting each
// action's text and tool tip again here.
void glWidgetContainer::changeEvent(QEvent* event)
{
    // The tool bars' texts are set once, at construction.
    QWidget::changeEvent(event);
}
