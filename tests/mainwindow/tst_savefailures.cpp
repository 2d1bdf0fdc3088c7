// Every save of the main window that cannot write tells which file and why,
// and leaves the old file as it was. A file-size limit stands in for a full
// disk; a path below a regular file for a folder that cannot be written.
#include "app/CGlobalSettings.h"
#include "ecodeDecoder.h"
#include "eventWait.h"
#include "fileSizeLimit.h"
#include "guiTestHelpers.h"
#include "mainWindowAccess.h"
#include "profiles/txtProfileLoader.h"
#include "rsaTestKeys.h"
#include "slicing/CEncryptGcodeForm.h"
#include "workspace/CBalloonTip.h"
#include "workspace/glWidgetContainer.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// Put into each target file before a save that must fail; finding the same bytes afterwards proves
// that the failed save neither emptied nor replaced the file.
const QString kOld = QStringLiteral("old contents");

// Answers every modal dialog while it lives: message boxes with OK, keeping
// their texts and counting those that held their caller in a loop of their
// own; any other dialog through the handler given.
class DialogAnswerer
{
public:
    // Without a handler, dialogs other than message boxes are rejected, so a test never hangs on
    // an unexpected one.
    explicit DialogAnswerer(std::function<void(QDialog*)> other = {}) : m_other(std::move(other))
    {
        // A modal dialog can hold the test inside trigger() or delete. The timer still fires
        // there, because the dialog's own event loop delivers it, and this is how the dialog gets
        // its answer. Each turn deals with the active modal widget only; a dialog beneath it waits
        // for a later turn.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                texts << box->text();
                // The test function is called outside any event loop, and the QTRY waits only
                // process events, so the level is 0 for a box that was merely opened. A box shown
                // with exec() runs a QEventLoop, which makes the level at least 1.
                if (QThread::currentThread()->loopLevel() > 0)
                    ++heldCallers;
                box->done(QMessageBox::Ok);
            } else if (m_other) {
                m_other(dialog);
            } else {
                dialog->done(QDialog::Rejected);
            }
        });
        m_timer.start(10);
    }
    QStringList texts;
    int heldCallers = 0;

private:
    std::function<void(QDialog*)> m_other;
    QTimer m_timer;
};

// A write past the process's file-size limit fails with EFBIG, not with the ENOSPC of a really
// full disk, so this is the system text the warnings must quote.
QString reasonOfFullDisk()
{
    return QString::fromLocal8Bit(std::strerror(EFBIG));
}

} // namespace

// One window serves all tests, unlike a fixture that builds it anew, so a test must put back the
// dialogs, project name and global settings it changes. Qt Test runs the slots in the order
// declared here.
class tst_savefailures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void eachSaveNamesTheFileAndTheReason_data();
    void eachSaveNamesTheFileAndTheReason();
    void acceptedPreferencesAreWrittenAtOnce();
    void startSaysTheDataFolderCannotBeWritten();
    void closeGivesTheDataFolderFailure();
    // Last: the window goes.
    void closeNamesEveryFileItCouldNotWrite();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString balloonTexts() const;

    QTemporaryDir m_dir;
    MainWindow* m_window = nullptr;
    MainWindowAccess a{nullptr};
};

// The values travel through the test table as int, which needs no metatype registration; hence the
// casts in the data function.
enum SaveKind {
    SettingsByName,
    ProfileExport,
    ModelSave,
    GCodeSave,
    GCodeEncrypt,
    ProjectSave,
    ProjectTempFolderFull,
    OpenedProjectFolderUnwritable,
    ConnectionSettings,
};

// Brings the window to a state where every save has something to write: a cube on the plate and
// G-code that counts as sliced.
void tst_savefailures::initTestCase()
{
    CGlobalSettings::initFolders();
    QDir().mkpath(CGlobalSettings::tempDir + "/projects");
    m_window = new MainWindow();
    a.w = m_window;
    m_window->show();
    QVERIFY(waitExposed(m_window));
    a.sliceByHand();
    const QString cube = path("cube.stl");
    QVERIFY(writeFile(cube, binaryStlOf(boxFacets(0, 0, 0, 20, 20, 20))));
    MainWindow::setFileDialogs(
        {}, [cube](QWidget*, const QString&, const QString&, const QString&) { return QStringList{cube}; });
    a.ui()->actionLoadModel->trigger();
    a.waitIdle();
    // The padding makes the G-code longer than 4096 bytes, far beyond the 64-byte limit under
    // which it is later saved.
    QVERIFY(writeFile(CGlobalSettings::tempDir + "/temp.gcode", ";FLAVOR:Marlin\n;LAYER:0\n" + QByteArray(4096, ';')));
    // Emitting the signal by hand stands for a finished slicing; the wait that follows shows that
    // the window took it, since the G-code save is then enabled.
    emit a.slicer()->SliceDone(true);
    QTRY_VERIFY_WITH_TIMEOUT(a.ui()->actionSaveGCode->isEnabled(), kEventWaitMs);
}

// The static dialog replacements would outlive the window. Its pointer is null once the closing
// test has run, and deleting null does nothing.
void tst_savefailures::cleanupTestCase()
{
    MainWindow::setFileDialogs({}, {});
    CEncryptGcodeForm::setFileDialogs({}, {});
    delete m_window;
}

// Gathers visible balloons only. One from an earlier row may still be showing, so the caller
// compares the text before and after its save.
QString tst_savefailures::balloonTexts() const
{
    QString text;
    for (CBalloonTip* balloon : a.workspace()->findChildren<CBalloonTip*>())
        if (balloon->isVisible())
            for (QLabel* label : balloon->findChildren<QLabel*>())
                text += label->text() + '\n';
    return text;
}

void tst_savefailures::eachSaveNamesTheFileAndTheReason_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("save current settings") << int(SettingsByName);
    QTest::newRow("export profile") << int(ProfileExport);
    QTest::newRow("save model") << int(ModelSave);
    QTest::newRow("save G-code") << int(GCodeSave);
    QTest::newRow("encrypt G-code") << int(GCodeEncrypt);
    QTest::newRow("save project") << int(ProjectSave);
    QTest::newRow("temporary folder full") << int(ProjectTempFolderFull);
    QTest::newRow("opened project's folder") << int(OpenedProjectFolderUnwritable);
    QTest::newRow("connection settings") << int(ConnectionSettings);
}

// Runs in three stages: the first switch prepares target, limit and dialogs, the second triggers
// the save under the limit, and the checks then read the collected messages and the target file.
void tst_savefailures::eachSaveNamesTheFileAndTheReason()
{
    QFETCH(int, kind);
    // The file each save aims at, and the size limit that stops it.
    QString target;
    // The cube's binary STL takes 84 + 12 * 50 = 684 bytes and the G-code over 4096, so neither
    // fits in 64.
    rlim_t limit = 64;
    std::function<void(QDialog*)> otherDialogs;
    switch (kind) {
    case SettingsByName: target = txtProfileLoader::profileDir() + "/_@b$M_mine"; break;
    case ProfileExport: target = path("exported.veduv"); break;
    case ModelSave: target = path("model.stl"); break;
    case GCodeSave: target = path("print.gcode"); break;
    case GCodeEncrypt: {
        target = path("print.ecode");
        const TestRsaKey key = TestRsaKey::generate(1024);
        QVERIFY(writeFile(path("k.pkey"), keyFile({key.spkiPem}, "7:1")));
        CEncryptGcodeForm::setFileDialogs(
            [target](QWidget*, const QString&, const QString&, const QString&) { return target; },
            [this](QWidget*, const QString&, const QString&, const QString&) { return path("k.pkey"); });
        // Runs from the answerer's timer while the encryption dialog is open. Both files are
        // chosen, through the replaced file dialogs, before Save is clicked.
        otherDialogs = [](QDialog* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>("pushButtonOutputFile"), Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QPushButton*>("pushButtonKeyFile"), Qt::LeftButton);
            dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save)->click();
        };
        break;
    }
    case ProjectSave: {
        target = path("plate.kvpro");
        // Room for each file of the work folder, not for the container that holds them all.
        QVERIFY(a.watcher()->saveSettingsToProject(path("probe.veduv")));
        // The floor of 1024 leaves room for the 684-byte cube even if the profile is smaller: a
        // profile of 500 bytes gives 1024 + 64 = 1088.
        limit = rlim_t(qMax<qint64>(QFileInfo(path("probe.veduv")).size(), 1024)) + 64;
        break;
    }
    case ProjectTempFolderFull: target = path("plate.kvpro"); break;
    case OpenedProjectFolderUnwritable:
        // A path below a regular file cannot be created whatever the user's rights, so this also
        // fails for root, unlike a folder with its write permission removed.
        QVERIFY(writeFile(path("blocker"), "a file, not a folder"));
        target = path("blocker/opened.kvpro");
        // With a project name already set, Save goes to that file without asking for one.
        a.projectFileName() = target;
        limit = RLIM_INFINITY;
        break;
    case ConnectionSettings: target = CGlobalSettings::settingsFilePath(); break;
    }
    if (kind != OpenedProjectFolderUnwritable)
        QVERIFY(writeFile(target, kOld.toUtf8()));
    MainWindow::setFileDialogs([target](QWidget*, const QString&, const QString&, const QString&) { return target; },
                               {});
    const QString balloonsBefore = balloonTexts();

    // Must exist before the save is triggered, as a dialog may hold that call, and must outlive
    // the limit's block, as a warning may open later.
    DialogAnswerer answers(otherDialogs);
    {
        // The limit applies to the whole process, so it ends with this block, before the test goes
        // on. Waiting for idle inside the block keeps it in force for jobs that write after
        // trigger() has returned.
        FileSizeLimit full(limit);
        switch (kind) {
        case SettingsByName: emit m_window->saveSettings("mine"); break;
        case ProfileExport: a.ui()->actionSaveProfile->trigger(); break;
        case ModelSave: a.ui()->actionSaveModelAs->trigger(); break;
        case GCodeSave: a.ui()->actionSaveGCode->trigger(); break;
        case GCodeEncrypt: a.ui()->actionEncryptGCode->trigger(); break;
        case ProjectSave:
        case ProjectTempFolderFull: a.ui()->actionSaveProjectAs->trigger(); break;
        case OpenedProjectFolderUnwritable: a.ui()->actionSaveProject->trigger(); break;
        case ConnectionSettings: a.ui()->actionCable->trigger(); break;
        }
        a.waitIdle();
    }
    // The warning opens without waiting for its answer: the answerer reads it on its next turn.
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kEventWaitMs);
    CEncryptGcodeForm::setFileDialogs({}, {});
    a.projectFileName().clear();

    const QString balloons = balloonTexts();
    // A failure may be told in a message box or in a balloon, so both are searched; balloons count
    // only if they changed during this save.
    const QString shown = answers.texts.join('\n') + (balloons == balloonsBefore ? QString() : balloons);
    // The temporary folder, and the folder of the settings, whose file name is the program's own.
    const QString named = kind == ProjectTempFolderFull ? CGlobalSettings::tempDir
                          : kind == SettingsByName      ? txtProfileLoader::profileDir()
                                                        : target;
    QVERIFY2(shown.contains(QDir::toNativeSeparators(named)), qPrintable(shown));
    // The prefix belongs to the file name on disk and must not reach the user, who knows these
    // settings as "mine".
    QVERIFY2(!shown.contains("_@b$M_"), qPrintable(shown));
    // A warning after a job or a signal does not hold the slot that shows it.
    if (kind == SettingsByName || kind == ProjectSave || kind == ProjectTempFolderFull
        || kind == OpenedProjectFolderUnwritable)
        QCOMPARE(answers.heldCallers, 0);
    // Here the message must point to the way out, saving under another name. There is no old file
    // to compare, since none can exist below the blocker.
    if (kind == OpenedProjectFolderUnwritable) {
        QVERIFY2(shown.contains("Save project as..."), qPrintable(shown));
    } else {
        QVERIFY2(shown.contains(reasonOfFullDisk()), qPrintable(shown));
        QCOMPARE(readFile(target), kOld.toUtf8());
    }
}

void tst_savefailures::acceptedPreferencesAreWrittenAtOnce()
{
    const QString file = CGlobalSettings::dataDir + "/machine/curPreference";
    bool checked = false;
    // The handler flips whatever state the box has, so the file must change in either case: an
    // unticked box becomes ticked and the line expected is "$LayerViewAnimation: 1".
    DialogAnswerer answers([&checked](QDialog* dialog) {
        auto* animation = dialog->findChild<QCheckBox*>("checkBoxLayerViewAnimation");
        animation->setChecked(!animation->isChecked());
        checked = animation->isChecked();
        dialog->done(QDialog::Accepted);
    });
    a.ui()->actionPreferences->trigger();
    QVERIFY(answers.texts.isEmpty());
    const QString line = QString("$LayerViewAnimation: ") + (checked ? "1" : "0");
    QVERIFY2(readFile(file).contains(line.toUtf8()), readFile(file).constData());
}

void tst_savefailures::startSaysTheDataFolderCannotBeWritten()
{
    CGlobalSettings::dataDirFailure = {path("blocker/data"), QStringLiteral("Not a directory")};
    // Calls the slot by name, as start would have no failure to report here; the invocation
    // returns false if no such slot exists.
    QVERIFY(QMetaObject::invokeMethod(m_window, "showDataFolderWarning"));
    CGlobalSettings::dataDirFailure = WriteFailure();
    // Said without waiting for an answer.
    auto* box = m_window->findChild<QMessageBox*>();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY2(box->text().contains(QDir::toNativeSeparators(path("blocker/data")))
                 && box->text().contains("Not a directory") && box->text().contains("settings will not be kept"),
             qPrintable(box->text()));
    box->close();
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->findChild<QMessageBox*>(), kEventWaitMs);
}

// A read-only data folder could not be made at start: the close names each
// file with that reason, not that the file's folder is missing.
void tst_savefailures::closeGivesTheDataFolderFailure()
{
    const QString saved = CGlobalSettings::dataDir;
    CGlobalSettings::dataDir = path("never-made/data");
    const QString readOnly = QString::fromLocal8Bit(std::strerror(EROFS));
    CGlobalSettings::dataDirFailure = {CGlobalSettings::dataDir, readOnly};
    const QList<WriteFailure> failures = a.saveOnQuit();
    // Both globals are restored before the checks, because a failing QCOMPARE returns from the
    // function at once and would leave them changed for the next test.
    CGlobalSettings::dataDirFailure = WriteFailure();
    CGlobalSettings::dataDir = saved;
    QStringList files;
    for (const WriteFailure& failure : failures) {
        files << failure.file;
        QCOMPARE(failure.reason, readOnly);
    }
    // Also guards the loop above, which would pass without checking anything if the list were
    // empty.
    QVERIFY2(files.contains(path("never-made/data/windows/mwsettings.dat")), qPrintable(files.join('\n')));
}

void tst_savefailures::closeNamesEveryFileItCouldNotWrite()
{
    const QStringList files = {CGlobalSettings::dataDir + "/windows/mwsettings.dat",
                               CGlobalSettings::settingsFilePath(), CGlobalSettings::dataDir + "/machine/curPreference",
                               txtProfileLoader::lastSettingsPath()};
    for (const QString& file : files)
        QVERIFY(writeFile(file, kOld.toUtf8()));
    // A preference changed since the last write: the close has it to write.
    a.profile()->m_PreferenceSettings.MachineWidth += 1;
    DialogAnswerer answers;
    {
        FileSizeLimit full(64);
        // Deleting the window makes it write its files, so this must happen under the limit. The
        // answerer belongs to the test, not to the window, and can still answer the warning
        // meanwhile.
        delete m_window;
        m_window = nullptr;
    }
    // All failures must share one message box, not one box for each of the four files.
    QCOMPARE(answers.texts.size(), 1);
    for (const QString& file : files) {
        QVERIFY2(answers.texts.first().contains(QDir::toNativeSeparators(file)), qPrintable(answers.texts.first()));
        QCOMPARE(readFile(file), kOld.toUtf8());
    }
    QVERIFY(answers.texts.first().contains(reasonOfFullDisk()));
}

QTEST_MAIN(tst_savefailures)
#include "tst_savefailures.moc"
