#include "app/CGlobalSettings.h"
#include "dialogs/CStartEndGCodeForm.h"
#include "eventWait.h"
#include "guiTestHelpers.h"
#include "popups/CMultiplyForm.h"
#include "popups/CSupportForm.h"
#include "popups/rotateModelForm.h"
#include "popups/scaleModelForm.h"
#include "popups/translateModelForm.h"
#include "settingsforms/CSettingsDualForm.h"
#include "settingsforms/CSettingsForm2.h"
#include "view/GLWidget.h"
#include "workspace/glWidgetContainer.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>

#include <memory>

namespace {

// The workspace with its parts in reach of the tests.
class ProbeWorkspace : public glWidgetContainer
{
public:
    ProbeWorkspace() : glWidgetContainer(nullptr), constructionOffset(widestSideToolBar()) {}

    using glWidgetContainer::m_pCameraBar;
    using glWidgetContainer::m_pColorButtonL;
    using glWidgetContainer::m_pColorButtonR;
    using glWidgetContainer::m_pFilamentLabelL;
    using glWidgetContainer::m_pFilamentLabelR;
    using glWidgetContainer::m_pGcodeBar;
    using glWidgetContainer::m_pModelBar;
    using glWidgetContainer::m_pMultiplyForm;
    using glWidgetContainer::m_pRotateForm;
    using glWidgetContainer::m_pScaleForm;
    using glWidgetContainer::m_pSettingsBar;
    using glWidgetContainer::m_pSettingsDualForm;
    using glWidgetContainer::m_pSettingsForm;
    using glWidgetContainer::m_pStartEndForm;
    using glWidgetContainer::m_pSupportForm;
    using glWidgetContainer::m_pToolsBar;
    using glWidgetContainer::m_pTranslateForm;
    using glWidgetContainer::m_pVideoBar;
    using glWidgetContainer::m_pViewModeMenu;
    using glWidgetContainer::m_toolActions;
    using glWidgetContainer::widestSideToolBar;

    QList<CPopupFormBase*> popups() const
    {
        return {m_pRotateForm,   m_pTranslateForm,    m_pScaleForm,    m_pSupportForm,
                m_pSettingsForm, m_pSettingsDualForm, m_pStartEndForm, m_pMultiplyForm};
    }
    // The six pop-ups that follow their bars, with their anchor and fraction.
    struct Anchored
    {
        CPopupFormBase* popup;
        QToolBar* bar;
        int numerator;
        int denominator;
    };
    QList<Anchored> anchoredPopups() const
    {
        return {{m_pRotateForm, m_pToolsBar, 2, 7},      {m_pTranslateForm, m_pToolsBar, 1, 7},
                {m_pScaleForm, m_pToolsBar, 1, 7},       {m_pSupportForm, m_pToolsBar, 5, 7},
                {m_pStartEndForm, m_pSettingsBar, 2, 3}, {m_pMultiplyForm, m_pToolsBar, 3, 7}};
    }

    const int constructionOffset;
};

// Where a pop-up anchored to bar at numerator/denominator sits for the offset.
QPoint anchoredPosition(const QWidget* workspace, const QToolBar* bar, int numerator, int denominator, int offset)
{
    const int dx = offset - (offset - bar->width()) / 2;
    const int dy = static_cast<int>(double(bar->height()) / denominator * numerator) + 2;
    return workspace->mapToGlobal(bar->pos()) + QPoint(dx, dy);
}

// The text of each entry of a bar: "|" for a separator, a label's or a
// button's text for a widget.
QStringList barEntries(const QToolBar* bar)
{
    QStringList entries;
    for (QAction* action : bar->actions()) {
        auto* widgetAction = qobject_cast<QWidgetAction*>(action);
        if (action->isSeparator())
            entries << "|";
        else if (auto* label = widgetAction ? qobject_cast<QLabel*>(widgetAction->defaultWidget()) : nullptr)
            entries << "label " + label->text();
        else if (auto* button = widgetAction ? qobject_cast<QToolButton*>(widgetAction->defaultWidget()) : nullptr)
            entries << "button " + button->text();
        else if (widgetAction && qobject_cast<QSlider*>(widgetAction->defaultWidget()))
            entries << "slider";
        else
            entries << action->text();
    }
    return entries;
}

QLabel* barLabel(const QToolBar* bar)
{
    return qobject_cast<QLabel*>(bar->widgetForAction(bar->actions().first()));
}

QAction* actionNamed(const QWidget* workspace, const QString& text)
{
    const QList<QAction*> actions = workspace->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    for (QAction* action : actions)
        if (action->text() == text)
            return action;
    return nullptr;
}

bool sameIcon(const QIcon& icon, const QString& path)
{
    const QPixmap expected = QIcon(path).pixmap(24, 24);
    return !expected.isNull() && icon.pixmap(24, 24).toImage() == expected.toImage();
}

} // namespace

class tst_workspace : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void actions_data();
    void actions();
    void barOrder();
    void labelsAndColourButtons();
    void savedRectangles_data();
    void savedRectangles();
    void resizeMovesToolPopups();
    void offsetTakesWidestBarAfterDelay();
    void destroyedWithEveryPopupShown();

private:
    std::unique_ptr<ConnectWarningGuard> m_guard;
    // For the tests that only look.
    std::unique_ptr<ProbeWorkspace> m_workspace;
};

void tst_workspace::initTestCase()
{
    Q_INIT_RESOURCE(pictures);
    ConnectWarningGuard guard;
    m_workspace = std::make_unique<ProbeWorkspace>();
}

void tst_workspace::cleanupTestCase()
{
    m_workspace.reset();
}

void tst_workspace::init()
{
    m_guard = std::make_unique<ConnectWarningGuard>();
    for (int i = 0; i <= 8; ++i)
        CGlobalSettings::setFormRect(i, QRect(0, 0, 1, 1));
    glWidgetContainer::s_iPopupsPosDelay = 500;
}

void tst_workspace::cleanup()
{
    m_guard.reset();
}

void tst_workspace::actions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QString>("bar");

    const QString images = ":/new/prefix/Images/";
    auto row = [&](const QString& text, const QString& toolTip, const QString& icon, bool checkable,
                   const QString& bar) {
        QTest::newRow(qPrintable(text)) << text << toolTip << (icon.isEmpty() ? icon : images + icon) << checkable
                                        << bar;
    };
    row("Settings", "Settings", "settings.png", true, "Settings");
    row("Start/End G-Code", "Start/End G-Code", "startendgcode.png", true, "Settings");
    row("Translation", "Translation", "translation.png", true, "");
    row("Scale", "Scale", "scale.png", true, "Tools");
    row("rotation", "rotation", "rotation.png", true, "Tools");
    row("90<sup>0</sup> x", "90<sup>0</sup> x", "rotation_90X.png", false, "");
    row("90<sup>0</sup> y", "90<sup>0</sup> y", "rotation_90Y.png", false, "");
    row("90<sup>0</sup> z", "90<sup>0</sup> z", "rotation_90Z.png", false, "");
    row("Multiply", "Multiply", "mul.png", false, "Tools");
    row("Split", "Split", "div.png", false, "Tools");
    row("Support", "Support", "support.png", true, "Tools");
    row("Delete", "Delete selected model", "delete.png", false, "Tools");
    row("Clear platform", "Clear platform", "clear.png", false, "");
    row("Arrange models", "Arrange models on the table", "", false, "");
    row("Merge", "Merge", "", false, "");
    row("Unmerge", "Unmerge", "", false, "");
    row("Isometric view", "Isometric view", "isometricview.png", false, "camera");
    row("Behind view", "Behind view", "behindview.png", false, "camera");
    row("Zoom", "Zoom", "zoom_rect.png", true, "camera");
    row("Normal", "Normal", "modeview.png", false, "view mode");
    row("X-Ray", "X-Ray", "x-ray.png", false, "view mode");
    row("Layers", "Layers", "layer.png", false, "view mode");
}

void tst_workspace::actions()
{
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, icon);
    QFETCH(bool, checkable);
    QFETCH(QString, bar);
    const ProbeWorkspace& workspace = *m_workspace;

    QAction* action = actionNamed(&workspace, text);
    QVERIFY(action);
    QCOMPARE(action->toolTip(), toolTip);
    QCOMPARE(action->isCheckable(), checkable);
    if (icon.isEmpty())
        QVERIFY(action->icon().isNull());
    else
        QVERIFY(sameIcon(action->icon(), icon));

    const QMap<QString, QWidget*> owners{{"Settings", workspace.m_pSettingsBar},
                                         {"Tools", workspace.m_pToolsBar},
                                         {"camera", workspace.m_pCameraBar},
                                         {"view mode", workspace.m_pViewModeMenu}};
    const QList<QWidget*> expected = bar.isEmpty() ? QList<QWidget*>() : QList<QWidget*>{owners[bar]};
    QList<QWidget*> holders; // leaving out the buttons that the bars made for it
    for (QWidget* widget : action->associatedWidgets())
        if (qobject_cast<QToolBar*>(widget) || qobject_cast<QMenu*>(widget))
            holders << widget;
    QCOMPARE(holders, expected);
}

void tst_workspace::barOrder()
{
    const ProbeWorkspace& workspace = *m_workspace;

    QCOMPARE(barEntries(workspace.m_pToolsBar),
             QStringList({"label Tools", "Scale", "rotation", "Multiply", "Split", "Support", "Delete", "slider"}));
    QCOMPARE(barEntries(workspace.m_pSettingsBar), QStringList({"label Settings", "Settings", "Start/End G-Code"}));
    QStringList camera{"|", "button View mode", "|"};
    for (const char* view : {"Isometric view", "Front view", "Right view", "Left view", "Top view", "Bottom view",
                             "Behind view", "Zoom +", "Zoom -", "Zoom"})
        camera << view << "|";
    QCOMPARE(barEntries(workspace.m_pCameraBar), camera);

    QStringList tools;
    for (QAction* action : workspace.m_toolActions)
        tools << action->text();
    QCOMPARE(tools.mid(0, 8),
             QStringList({"Scale", "rotation", "Multiply", "Split", "Support", "Delete", "Merge", "Unmerge"}));
    QCOMPARE(workspace.m_toolActions.size(), 9);
    QCOMPARE(workspace.m_toolActions.last(), workspace.m_pToolsBar->actions().last());
    QVERIFY(!workspace.m_toolActions.last()->isVisible());
    QCOMPARE(workspace.m_pViewModeMenu->parent(), nullptr);
}

void tst_workspace::labelsAndColourButtons()
{
    ProbeWorkspace workspace;
    workspace.show();
    QVERIFY(waitExposed(&workspace));
    QCOMPARE(workspace.m_pToolsBar->iconSize(), QSize(24, 24));

    QCOMPARE(barLabel(workspace.m_pSettingsBar)->height(), 36);
    QCOMPARE(barLabel(workspace.m_pToolsBar)->height(), 36);
    for (QToolBar* bar : {workspace.m_pModelBar, workspace.m_pGcodeBar, workspace.m_pVideoBar})
        QCOMPARE(barLabel(bar)->height(), 24);
    QCOMPARE(barLabel(workspace.m_pModelBar)->alignment(), Qt::AlignCenter);

    for (QPushButton* button : {workspace.m_pColorButtonL, workspace.m_pColorButtonR}) {
        QCOMPARE(button->size(), QSize(28, 28));
        QVERIFY(!button->isVisible());
    }
    QVERIFY(!workspace.m_pFilamentLabelL->isVisible());
    QVERIFY(!workspace.m_pFilamentLabelR->isVisible());
}

void tst_workspace::savedRectangles_data()
{
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QString>("placed");
    QTest::newRow("left 0: centred") << QRect(0, 80, 500, 600) << "centred";
    QTest::newRow("top 0: centred") << QRect(80, 0, 500, 600) << "centred";
    QTest::newRow("width 0: left alone") << QRect(60, 70, 0, 600) << "alone";
    QTest::newRow("height 0: left alone") << QRect(60, 70, 500, 0) << "alone";
    QTest::newRow("full rectangle: applied") << QRect(60, 70, 500, 600) << "applied";
}

void tst_workspace::savedRectangles()
{
    QFETCH(QRect, saved);
    QFETCH(QString, placed);
    for (int i = 0; i <= 8; ++i)
        CGlobalSettings::setFormRect(i, saved);
    // Where a new pop-up window sits before anything places it.
    const QPoint constructed = CMultiplyForm(nullptr).pos();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();

    ProbeWorkspace workspace;

    for (CPopupFormBase* popup : workspace.popups()) {
        const QString name = popup->metaObject()->className();
        if (placed == "centred")
            QCOMPARE(popup->pos(), QPoint((screen.width() - 1) / 2 - (popup->width() - 1) / 2,
                                          (screen.height() - 1) / 2 - (popup->height() - 1) / 2));
        else if (placed == "alone")
            QVERIFY2(popup->pos() == constructed, qPrintable(name));
        else
            QVERIFY2(popup->geometry() == saved, qPrintable(name));
    }
}

void tst_workspace::resizeMovesToolPopups()
{
    glWidgetContainer::s_iPopupsPosDelay = 600000;
    ProbeWorkspace workspace;
    workspace.setGeometry(100, 100, 900, 700);
    workspace.show();
    QVERIFY(waitExposed(&workspace));
    for (CPopupFormBase* popup : workspace.popups())
        popup->show();
    const QPoint settingsAt = workspace.m_pSettingsForm->pos();
    const QPoint dualAt = workspace.m_pSettingsDualForm->pos();
    QVERIFY(workspace.widestSideToolBar() != workspace.constructionOffset);

    workspace.setGeometry(180, 150, 1000, 800);

    QTRY_COMPARE_WITH_TIMEOUT(workspace.size(), QSize(1000, 800), kEventWaitMs);
    for (const ProbeWorkspace::Anchored& a : workspace.anchoredPopups())
        QTRY_COMPARE_WITH_TIMEOUT(
            a.popup->pos(),
            anchoredPosition(&workspace, a.bar, a.numerator, a.denominator, workspace.constructionOffset),
            kEventWaitMs);
    QVERIFY(workspace.m_pRotateForm->pos().x() > 180);
    QCOMPARE(workspace.m_pSettingsForm->pos(), settingsAt);
    QCOMPARE(workspace.m_pSettingsDualForm->pos(), dualAt);
}

void tst_workspace::offsetTakesWidestBarAfterDelay()
{
    ProbeWorkspace workspace;
    workspace.show();
    QVERIFY(waitExposed(&workspace));
    const int widest = workspace.widestSideToolBar();
    QVERIFY(widest != workspace.constructionOffset);
    auto placedFor = [&](int offset) {
        emit workspace.UpdatePopupsPos();
        for (const ProbeWorkspace::Anchored& a : workspace.anchoredPopups())
            if (a.popup->pos() != anchoredPosition(&workspace, a.bar, a.numerator, a.denominator, offset))
                return false;
        return true;
    };

    QTRY_VERIFY_WITH_TIMEOUT(placedFor(widest), kEventWaitMs);
    for (CPopupFormBase* popup : {static_cast<CPopupFormBase*>(workspace.m_pSettingsForm),
                                  static_cast<CPopupFormBase*>(workspace.m_pSettingsDualForm)}) {
        popup->updateWindowPos();
        QCOMPARE(popup->pos(), anchoredPosition(&workspace, workspace.m_pSettingsBar, 1, 3, widest));
    }
}

void tst_workspace::destroyedWithEveryPopupShown()
{
    auto* workspace = new ProbeWorkspace;
    workspace->show();
    QVERIFY(waitExposed(workspace));
    QList<QPointer<QObject>> parts{workspace->m_pViewModeMenu, workspace->getGLWidget()};
    for (CPopupFormBase* popup : workspace->popups()) {
        popup->show();
        parts << popup;
    }

    delete workspace;

    for (const QPointer<QObject>& part : parts)
        QVERIFY(!part);
}

QTEST_MAIN(tst_workspace)
#include "tst_workspace.moc"
