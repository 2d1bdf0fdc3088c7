// The real window and launcher with engine stand-ins that misbehave: a slice
// whose G-code is not whole fails with its cause, offers nothing to save,
// encipher or send, keeps no partial file, and the next slice with the real
// engine is offered as usual. A model the real engine finds nothing to print
// in is named in the failure text.
#include "app/CGlobalSettings.h"
#include "balloonMessage.h"
#include "eventWait.h"
#include "guiTestHelpers.h"
#include "mainWindowAccess.h"
#include "workspace/glWidgetContainer.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Stands in for the engine where the launcher looks for it; "mode" beside
// it says how it misbehaves.
const char kStandIn[] = R"(#!/bin/sh
out=; prev=
for a in "$@"; do [ "$prev" = "-o" ] && out=$a; prev=$a; done
head=';FLAVOR:Marlin
;TIME:6666
G28'
mode=$(cat "$(dirname "$0")/mode")
case $mode in
truncated) printf '%s\n;LAYER_COUNT:10\n;LAYER:0\nG1 X1\n;LAYER:1\nG1 X2\n;LAYER:2\nG1 X' "$head" > "$out" ;;
random) head -c 3000000 /dev/urandom > "$out" ;;
noend) printf '%s\n;LAYER_COUNT:2\n;LAYER:0\nG1 X1\n;LAYER:1\nG1 X2\nM82\nM104 S0\n;End of Gcode\n' "$head" > "$out" ;;
KILL|SEGV) printf '%s\n;LAYER_COUNT:10\n;LAYER:0\nG1 X1\n' "$head" > "$out"; kill -"$mode" $$ ;;
esac
exit 0
)";

} // namespace

class tst_mainwindow_brokenengine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void incompleteGCodeIsRefused_data();
    void incompleteGCodeIsRefused();
    void emptyPrintNamesTheModel_data();
    void emptyPrintNamesTheModel();

private:
    // Save, Encrypt and Send (a printer being connected), each enabled or not.
    QList<bool> gcodeActions() const;

    QTemporaryDir m_dir;
    QByteArray m_path;
    MainWindow* m_window = nullptr;
    MainWindowAccess a{nullptr};
};

void tst_mainwindow_brokenengine::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("CuraEngine")).isEmpty())
        QFAIL("CuraEngine is not installed: run scripts/install-deps.sh");
    CGlobalSettings::initFolders();
    CGlobalSettings::appDir = QStringLiteral(KORV_PROGRAM_DIR);
    // A loaded test machine may take more than the usual second to start the launcher.
    CSlicer::setProbeTimeout(60000);
    // Small and coarse: the real engine's slice is a quick one.
    QVERIFY(writeFile(m_dir.filePath("cube.stl"), binaryStlOf(boxFacets(0, 0, 0, 10, 10, 3))));
    QDir().mkpath(m_dir.filePath("standin"));
    QFile script(m_dir.filePath("standin/CuraEngine"));
    QVERIFY(script.open(QIODevice::WriteOnly) && script.write(kStandIn) > 0);
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    m_path = qgetenv("PATH");
}

void tst_mainwindow_brokenengine::init()
{
    QDir().mkpath(CGlobalSettings::tempDir + "/projects");
    m_window = new MainWindow();
    a.w = m_window;
    m_window->resize(1200, 900);
    m_window->show();
    QVERIFY(waitExposed(m_window));
    a.ui()->actionVideo->setEnabled(true); // as when a printer is connected
    a.profile()->getBaseSettings(0)->LayerHeight = 0.3;
}

void tst_mainwindow_brokenengine::cleanup()
{
    qputenv("PATH", m_path);
    delete m_window;
    m_window = nullptr;
    MainWindow::setFileDialogs({}, {});
}

QList<bool> tst_mainwindow_brokenengine::gcodeActions() const
{
    return {a.ui()->actionSaveGCode->isEnabled(), a.ui()->actionEncryptGCode->isEnabled(),
            a.ui()->actionPrint->isEnabled()};
}

void tst_mainwindow_brokenengine::incompleteGCodeIsRefused_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<QString>("message");
    const QString incomplete = QStringLiteral("Slicing failed: the G-code is incomplete: ");
    const QString missing = QStringLiteral("the end G-code is missing; the engine's closing lines are missing");
    QTest::newRow("truncated, exit 0") << QByteArray("truncated") << incomplete + missing;
    QTest::newRow("random bytes, exit 0")
        << QByteArray("random")
        << incomplete + "it does not begin with the G-code head; it holds no layers; " + missing;
    QTest::newRow("no end G-code, exit 0") << QByteArray("noend") << incomplete + "the end G-code is missing";
    QTest::newRow("SIGKILL after a partial write")
        << QByteArray("KILL") << "Slicing failed: the slicing engine stopped unexpectedly: signal SIGKILL (Killed)";
    QTest::newRow("SIGSEGV after a partial write")
        << QByteArray("SEGV")
        << "Slicing failed: the slicing engine stopped unexpectedly: signal SIGSEGV (Segmentation fault)";
}

void tst_mainwindow_brokenengine::incompleteGCodeIsRefused()
{
    QFETCH(QByteArray, mode);
    QFETCH(QString, message);
    QVERIFY(writeFile(m_dir.filePath("standin/mode"), mode));
    qputenv("PATH", QFile::encodeName(m_dir.filePath("standin")) + ":" + m_path);

    const QString cube = m_dir.filePath("cube.stl");
    MainWindow::setFileDialogs(
        {}, [cube](QWidget*, const QString&, const QString&, const QString&) { return QStringList{cube}; });
    QSignalSpy done(a.slicer(), &CSlicer::SliceDone);
    QSignalSpy messages(a.workspace(), &glWidgetContainer::SetStatusMessage);
    a.ui()->actionLoadModel->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 120000);
    QCOMPARE(done.last().at(0).toBool(), false);
    QVERIFY(!messages.isEmpty());
    QCOMPARE(messages.last().at(0).toString(), message);
    QTRY_VERIFY_WITH_TIMEOUT(!a.progressBar()->isVisible(), kEventWaitMs);
    QCOMPARE(gcodeActions(), QList<bool>({false, false, false}));
    QVERIFY(!QFile::exists(CGlobalSettings::tempDir + "/temp.gcode"));
    // The command itself refuses as well.
    int asked = 0;
    MainWindow::setFileDialogs(
        [&asked](QWidget*, const QString&, const QString&, const QString&) {
            ++asked;
            return QString();
        },
        {});
    a.ui()->actionSaveGCode->trigger();
    QCOMPARE(asked, 0);

    // The real engine's next slice is offered as usual.
    qputenv("PATH", m_path);
    done.clear();
    a.plate()->profileChanged();
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty() && done.last().at(0).toBool(), 240000);
    QTRY_COMPARE_WITH_TIMEOUT(gcodeActions(), QList<bool>({true, true, true}), 60000);
    QVERIFY(QFile::exists(CGlobalSettings::tempDir + "/temp.gcode"));
}

// The real engine finds nothing to print in a model too thin: the balloon
// and the status bar name the model and say why, not the G-code.
void tst_mainwindow_brokenengine::emptyPrintNamesTheModel_data()
{
    QTest::addColumn<QVector<float>>("facets");
    QTest::addColumn<QString>("text");
    const QString thin = QStringLiteral("is too thin to print: it is lower than the first layer (");
    QTest::newRow("flat model") << boxFacets(0, 0, 0, 20, 20, 0)
                                << "Slicing failed: model.stl (20.0 x 20.0 x 0.0 mm) " + thin;
    QTest::newRow("0.1 mm model") << boxFacets(0, 0, 0, 0.1f, 0.1f, 0.1f)
                                  << "Slicing failed: model.stl (0.1 x 0.1 x 0.1 mm) " + thin;
}

void tst_mainwindow_brokenengine::emptyPrintNamesTheModel()
{
    QFETCH(QVector<float>, facets);
    QFETCH(QString, text);
    const QString model = m_dir.filePath("model.stl");
    QVERIFY(writeFile(model, binaryStlOf(facets)));
    MainWindow::setFileDialogs(
        {}, [model](QWidget*, const QString&, const QString&, const QString&) { return QStringList{model}; });
    QSignalSpy done(a.slicer(), &CSlicer::SliceDone);
    a.ui()->actionLoadModel->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 240000);
    QCOMPARE(done.last().at(0).toBool(), false);
    const QString balloon = balloonMessage(a.workspace()->getInfoBalloon());
    QVERIFY2(balloon.startsWith(text), qPrintable(balloon));
    QVERIFY(balloon.endsWith(" mm)"));
    QCOMPARE(m_window->statusBar()->currentMessage(), balloon);
}

QTEST_MAIN(tst_mainwindow_brokenengine)
#include "tst_mainwindow_brokenengine.moc"
