// The main window's profile, settings and preference commands in the real
// window: import and export, saved settings, the expert and preference dialogs.
#include "../model/modelFixtures.h"
#include "app/CGlobalSettings.h"
#include "app/preferenceLoader.h"
#include "eventWait.h"
#include "guiTestHelpers.h"
#include "irregularFile.h"
#include "mainWindowAccess.h"
#include "profileTestFiles.h"
#include "profiles/defaultProfileLoader.h"
#include "profiles/profileLoader.h"
#include "profiles/txtProfileLoader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Searches the whole tree below parent for a widget with this object name that is also of class T.
// A missing name, or one that belongs to another class, gives null and a warning with the name, so
// a failed lookup in a dialog can be told from the test log.
template <class T>
T* child(QWidget* parent, const char* name)
{
    T* widget = parent->findChild<T*>(QLatin1String(name));
    if (!widget)
        qWarning("no child %s", name);
    return widget;
}

// The profile's live records, to compare before and after a command.
struct liveCopy
{
    // The index is the extruder, 0 or 1. Both are copied whatever the extruder count preference
    // says.
    baseSettings base[2];
    advancedSettings advanced[2];
    expertSettings expert[2];
    supportSettings support;
    QStringList start, end;

    // Copies the records themselves, not the profile's pointers, so a later change through
    // getBaseSettings() and its siblings does not reach the copy. The preferences and the
    // materials are not part of it, and sameAs() therefore tells nothing about them.
    explicit liveCopy(CProfile* profile)
    {
        for (int e = 0; e < 2; ++e) {
            base[e] = *profile->getBaseSettings(e);
            advanced[e] = *profile->getAdvancedSettings(e);
            expert[e] = *profile->getExpertSettings(e);
        }
        support = profile->m_SupportSettings;
        start = profile->m_lStartGCode;
        end = profile->m_lEndGCode;
    }

    // Compares record by record and stops at the first difference. The G-code lists must match in
    // content and order.
    bool sameAs(CProfile* profile) const
    {
        for (int e = 0; e < 2; ++e) {
            if (differs(base[e], *profile->getBaseSettings(e)) || differs(advanced[e], *profile->getAdvancedSettings(e))
                || differs(expert[e], *profile->getExpertSettings(e)))
                return false;
        }
        return !differs(support, profile->m_SupportSettings) && start == profile->m_lStartGCode
               && end == profile->m_lEndGCode;
    }
};

} // namespace

// The tests trigger the window's own actions. What is to happen inside a modal dialog is
// registered with answerNextModalDialog() before the trigger, and the results are checked after it
// returns. Only the preferences are set back between tests; other print settings carry over, so a
// test that depends on one sets it first.
class tst_mainwindowProfile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void commandsWaitWhileBusy();
    void exportNames_data();
    void exportNames();
    void exportFailureIsReported();
    void importLoadsTheFile();
    void importRefusesUnusableFiles_data();
    void importRefusesUnusableFiles();
    void saveCurrentSettings();
    void deleteSavedSettings_data();
    void deleteSavedSettings();
    void expertSettings_data();
    void expertSettings();
    void preferencesChange();
    void editsSurviveRestart();
    void damagedLastSettingsAreToldAtStart();
    void restartBox_data();
    void restartBox();
    void languageChangeLeavesThePlate();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    bool showed(const QString& text) const { return m_messages->showed(text); }
    // An empty name stands for a file dialog the user cancelled.
    void setDialogs(const QString& saveName, const QString& openName);
    void writeSavedSettings(const QString& name) const;

    // Made anew for each test; resetting the pointer deletes the folder with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ConnectWarningGuard> m_guard;
    // Made anew for each test, so showed() does not answer from an earlier test's messages.
    std::unique_ptr<StatusMessages> m_messages;
    // Owned here and deleted by hand. Two tests delete it and build another to act as a restart.
    MainWindow* m_window = nullptr;
    // Keeps its own window pointer in w, which has to be set again whenever m_window is replaced;
    // otherwise it would still point to the deleted window.
    MainWindowAccess a{nullptr};
};

// One window serves every test; each test starts from the default
// preferences and an empty undo stack.
void tst_mainwindowProfile::initTestCase()
{
    CGlobalSettings::initFolders();
    // The tests choose French as index 2 of comboBoxLang, although "fr" is index 1 here, because
    // the box has one entry ahead of these two. Adding or reordering languages shifts that index.
    CGlobalSettings::languageCodes = QStringList{"de", "fr"};
    CGlobalSettings::languageNames = QStringList{"Deutsch", "français"};
    QDir().mkpath(CGlobalSettings::tempDir + "/projects");
    // Created before the window and reset after its deletion, so that it covers the window's
    // construction and destruction too.
    m_guard = std::make_unique<ConnectWarningGuard>();
    m_window = new MainWindow();
    a.w = m_window;
    m_window->show();
    // When this fails, Qt Test runs none of the test functions.
    QVERIFY(waitExposed(m_window));
}

void tst_mainwindowProfile::cleanupTestCase()
{
    delete m_window;
    m_guard.reset();
}

void tst_mainwindowProfile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The defaults go straight into the live record, so the window has to be told with
    // updateGuiAfterChangePreference(). The undo stack is cleared after both, which drops whatever
    // they may have pushed.
    preferenceLoader().loadDefaultPreference(&a.profile()->m_PreferenceSettings);
    m_window->updateGuiAfterChangePreference();
    a.undoStack()->clear();
    // Cleared before the new StatusMessages starts, so a text left from the previous test is not
    // taken for one of this test.
    m_window->statusBar()->clearMessage();
    m_messages = std::make_unique<StatusMessages>(m_window);
    // A known starting value: a successful import or export must change it to the test's folder,
    // and a failed one must leave it at the home folder.
    CGlobalSettings::setLastDir(CGlobalSettings::ProfileFile, QDir::homePath());
}

void tst_mainwindowProfile::cleanup()
{
    m_messages.reset();
    // Drops the test's own functions. Those of commandsWaitWhileBusy() hold a reference to a local
    // counter and must not be called after that test has returned.
    MainWindow::setFileDialogs({}, {});
    // A dialog left open is charged to the test that opened it instead of disturbing the next one.
    QVERIFY(!QApplication::activeModalWidget());
    // The profile folder is shared by all tests, unlike m_dir. Entries left there would turn up in
    // the lists that the save and delete tests compare exactly.
    for (const QString& file : QDir(txtProfileLoader::profileDir()).entryList({"_@b$M_*", "_del_*"}, QDir::Files))
        QFile::remove(txtProfileLoader::profileDir() + "/" + file);
    m_dir.reset();
}

void tst_mainwindowProfile::setDialogs(const QString& saveName, const QString& openName)
{
    // The first function answers save dialogs, the second open dialogs. Both capture their name by
    // value because they are called after this method has returned. Cancelling is an empty string
    // for the first and an empty list for the second.
    MainWindow::setFileDialogs(
        [saveName](QWidget*, const QString&, const QString&, const QString&) { return saveName; },
        [openName](QWidget*, const QString&, const QString&, const QString&) {
            return openName.isEmpty() ? QStringList() : QStringList{openName};
        });
}

void tst_mainwindowProfile::writeSavedSettings(const QString& name) const
{
    // The dialogs list the part after the prefix: "_@b$M_alpha" appears as "alpha". The content is
    // a mere placeholder, as the tests that use these files only list or delete them.
    QVERIFY(writeFile(txtProfileLoader::profileDir() + "/_@b$M_" + name, "x"));
}

void tst_mainwindowProfile::commandsWaitWhileBusy()
{
    int asked = 0;
    // Both functions count the call and then answer as if cancelled, so a command that wrongly
    // asks for a file still goes no further.
    MainWindow::setFileDialogs(
        [&asked](QWidget*, const QString&, const QString&, const QString&) {
            ++asked;
            return QString();
        },
        [&asked](QWidget*, const QString&, const QString&, const QString&) {
            ++asked;
            return QStringList();
        });
    BoxWatch dialogs; // any dialog that opened would be counted and closed
    const int steps = a.undoStack()->count();
    a.setBusy(true);
    // The handlers are called directly, not through their actions. Triggering a disabled action
    // does nothing, so it would not show whether the handler itself refuses while the window is
    // busy.
    m_window->onOpenProfile();
    m_window->onSaveProfile();
    m_window->onPreference();
    m_window->onSaveCurrentSettings();
    m_window->onDeletePredefenedSettings();
    m_window->onOpenExpertSettings();
    // Set back before the checks: a failing QCOMPARE returns at once and would leave the shared
    // window busy for the tests that follow.
    a.setBusy(false);
    QCOMPARE(asked, 0);
    QCOMPARE(dialogs.texts, QStringList());
    QCOMPARE(a.undoStack()->count(), steps);
}

// ---- export and import

void tst_mainwindowProfile::exportNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shownName");
    QTest::newRow("no extension") << "job"
                                  << "job.veduv"
                                  << "job";
    QTest::newRow("extension") << "job.veduv"
                               << "job.veduv"
                               << "job";
    // The ending is looked for anywhere in the name, so "job.veduv.bak" is kept as typed. The name
    // in the status message ends at the first dot, which gives "job" in each row.
    QTest::newRow("extension inside") << "job.veduv.bak"
                                      << "job.veduv.bak"
                                      << "job";
    // The search is case-sensitive: ".VEDUV" does not count as the ending, and ".veduv" is added
    // behind it.
    QTest::newRow("other case") << "job.VEDUV"
                                << "job.VEDUV.veduv"
                                << "job";
}

void tst_mainwindowProfile::exportNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QString, shownName);
    // A marker value in the second extruder's record. Finding it in the file below proves that the
    // live settings were written.
    a.profile()->getBaseSettings(1)->FillDensity = 37;
    setDialogs(path(typed), QString());
    a.ui()->actionSaveProfile->trigger();
    QVERIFY(QFile::exists(path(written)));
    // The written file must be the only one in the folder, so neither a temporary file nor a
    // second one under the typed name may stay behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{written});
    QVERIFY(profileLoader().checkSettingsFile(path(written)));
    QVERIFY(readFile(path(written)).contains("$FillDensity: 37\n"));
    QCOMPARE(CGlobalSettings::getLastDir(CGlobalSettings::ProfileFile), m_dir->path());
    QVERIFY(showed(QString("Profile: %1 saved").arg(shownName)));
}

void tst_mainwindowProfile::exportFailureIsReported()
{
    // A regular file stands where the path needs a folder, so creating plain/job.veduv has to fail
    // on any platform.
    QVERIFY(writeFile(path("plain"), "not a folder"));
    setDialogs(path("plain/job"), QString());
    QString text;
    // The title and text are copied while the box is open, since it may be gone once trigger()
    // returns. A QVERIFY in here leaves only the lambda; an empty text then fails the comparison
    // below.
    answerNextModalDialog(QDialog::Accepted, [&text](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY(box);
        text = box->windowTitle() + "|" + box->text();
    });
    a.ui()->actionSaveProfile->trigger();
    // Only the beginning is compared; what follows the path's line is left open.
    QVERIFY2(text.startsWith("Warning|Unable to export the profile file.\n\n"
                             + QDir::toNativeSeparators(path("plain/job.veduv")) + "\n"),
             qPrintable(text));
    // A failed export must not report success, must not move the remembered folder and must leave
    // the file in its way untouched.
    QVERIFY(!showed("Profile: job saved"));
    QCOMPARE(CGlobalSettings::getLastDir(CGlobalSettings::ProfileFile), QDir::homePath());
    QCOMPARE(readFile(path("plain")), QByteArray("not a folder"));
}

// The file comes from a folder of its own, so only its full path finds it.
void tst_mainwindowProfile::importLoadsTheFile()
{
    CProfile* profile = a.profile();
    profile->getBaseSettings(0)->FillDensity = 33;
    profile->getExpertSettings(1)->ExtraMargin = 7;
    profile->m_lStartGCode = QStringList{"G28 ; one", "G28 ; two"};
    // Written through the watcher and not through the export command, so the remembered folder
    // stays at home and the check at the end measures the import alone.
    QVERIFY(a.watcher()->saveSettingsToProject(path("mine.veduv")));
    // Taken after the save and before the next edits. The live values then move from 33 to 10 and
    // from 7 to 3, so the comparison can succeed only if the import brings the saved ones back.
    const liveCopy exported(profile);
    profile->getBaseSettings(0)->FillDensity = 10;
    profile->getExpertSettings(1)->ExtraMargin = 3;
    profile->m_lStartGCode = QStringList{"G1", "G1"};

    setDialogs(QString(), path("mine.veduv"));
    a.ui()->actionOpenProfile->trigger();
    QVERIFY(exported.sameAs(profile));
    QVERIFY(showed("Profile: mine loaded"));
    QCOMPARE(CGlobalSettings::getLastDir(CGlobalSettings::ProfileFile), m_dir->path());
}

void tst_mainwindowProfile::importRefusesUnusableFiles_data()
{
    QTest::addColumn<QString>("name");
    // Either the file's content or an instruction to the test. A text in angle brackets names a
    // special case: no file, a pipe, a folder, or an export cut short. A text that begins with "$"
    // replaces the line of that key in a valid export. Everything else is written as it is.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refusal"); // why a value is refused
    QTest::newRow("STL") << "cube.stl" << binaryStlOf(boxFacets(0, 0, 0, 20, 20, 20)) << QString();
    QTest::newRow("empty") << "empty.veduv" << QByteArray() << QString();
    QTest::newRow("missing") << "missing.veduv" << QByteArray("<none>") << QString();
    // Never opened: a pipe's open waits for a writer.
    QTest::newRow("named pipe") << "pipe.veduv" << QByteArray("<fifo>") << QString();
    QTest::newRow("folder") << "folder.veduv" << QByteArray("<dir>") << QString();
    QTest::newRow("one extruder only") << "half.veduv" << QByteArray("<half>") << QString();
    // A value outside the program's limits is named, and so is one that does not read.
    const QString outside = "is outside its limits", unreadable = "cannot be read";
    QTest::newRow("line count -1") << "lines.veduv" << QByteArray("$LineCount: -1") << outside;
    // The same "nan" fails in two ways: LineWidth reads it as a number and then finds it outside
    // the limits, while BrimLineAmount in the last row cannot read it at all.
    QTest::newRow("line width NaN") << "width.veduv" << QByteArray("$LineWidth: nan") << outside;
    QTest::newRow("temperature 1e308") << "hot.veduv" << QByteArray("$PrintingTemperature: 1e308") << outside;
    // One more than 2147483647, the largest 32-bit int. The value -1 above can be read and fails
    // only at the limits; this one already fails at reading.
    QTest::newRow("line count past an int") << "count.veduv" << QByteArray("$LineCount: 2147483648") << unreadable;
    QTest::newRow("brim lines nan") << "brim.veduv" << QByteArray("$BrimLineAmount: nan") << unreadable;
}

void tst_mainwindowProfile::importRefusesUnusableFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    QString expected = "Warning|Unable to import the profile file.";
    if (bytes == "<half>") {
        QVERIFY(a.watcher()->saveSettingsToProject(path(name)));
        QByteArray text = readFile(path(name));
        // Drops everything from this heading on, which leaves a well-formed beginning without the
        // second extruder's records.
        text.truncate(text.indexOf("BASE_SETTINGS_DEF_0_1\n"));
        QVERIFY(writeFile(path(name), text));
    } else if (bytes.startsWith('$')) {
        QVERIFY(a.watcher()->saveSettingsToProject(path(name)));
        // The key with its colon and space: for "$LineCount: -1" the colon is at index 10, so the
        // first 12 characters are taken.
        const QByteArray key = bytes.left(bytes.indexOf(':') + 2);
        QByteArray text = readFile(path(name));
        const int at = text.indexOf(key);
        QVERIFY(at > 0);
        // Replaces the first line with this key up to its newline, which stays. The rest of the
        // file remains valid, so a refusal can only come from this value.
        text.replace(at, text.indexOf('\n', at) - at, bytes);
        QVERIFY(writeFile(path(name), text));
        // The message shows the number as formatted after reading, so 1e308 comes back as 1e+308.
        const QString value = QString::fromLatin1(bytes.mid(key.size())).replace("1e308", "1e+308");
        // Takes "$" off the front and ": " off the end of the key: with 12 characters, mid(1, 9)
        // gives "LineCount".
        expected +=
            QString("\nThe value %1 of %2 %3.").arg(value, QString::fromLatin1(key.mid(1, key.size() - 3)), refusal);
    } else if (bytes == "<fifo>" || bytes == "<dir>") {
        // Strips the angle brackets: "<fifo>" is passed on as "fifo", "<dir>" as "dir".
        QVERIFY(makeIrregularFile(path(name), bytes.mid(1, bytes.size() - 2)));
        expected += QString("\n%1 is not a regular file.").arg(path(name));
    } else if (bytes != "<none>") {
        QVERIFY(writeFile(path(name), bytes));
    }
    CProfile* profile = a.profile();
    profile->getBaseSettings(0)->FillDensity = 41;
    // Taken after the marker value 41 is set, so even a partial import that replaced only the
    // first extruder's base record would show.
    const liveCopy before(profile);
    const int steps = a.undoStack()->count();
    const QString profileName = profile->getProfileName();

    setDialogs(QString(), path(name));
    BoxWatch boxes;
    a.ui()->actionOpenProfile->trigger();
    // Comparing the whole list also proves that exactly one box appeared.
    QCOMPARE(boxes.texts, QStringList{expected});
    QVERIFY(before.sameAs(profile));
    QCOMPARE(a.undoStack()->count(), steps);
    QCOMPARE(profile->getProfileName(), profileName);
    QCOMPARE(CGlobalSettings::getLastDir(CGlobalSettings::ProfileFile), QDir::homePath());
    QVERIFY(!showed(QString("Profile: %1 loaded").arg(QFileInfo(name).baseName())));
    // The refused import must leave no "_del_" file in the profile folder either.
    QCOMPARE(QDir(txtProfileLoader::profileDir()).entryList({"_del_*"}, QDir::Files), QStringList());
}

// ---- saved settings

void tst_mainwindowProfile::saveCurrentSettings()
{
    writeSavedSettings("alpha");
    writeSavedSettings("beta");
    // Watches both runs, so the count of 1 after the second also confirms that the cancelled one
    // sent nothing.
    QSignalSpy saved(m_window, &MainWindow::saveSettings);

    // Cancelled: nothing is saved.
    answerNextModalDialog(QDialog::Rejected);
    a.ui()->actionSaveCurrentSettings->trigger();
    QCOMPARE(saved.count(), 0);

    QStringList listed;
    // The list is read before the new name is typed, while the dialog still exists. It must hold
    // the two saved entries without their file prefix.
    answerNextModalDialog(QDialog::Accepted, [&listed](QDialog* dialog) {
        auto* list = child<QListWidget>(dialog, "listWidgetNames");
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        QTest::keyClicks(child<QLineEdit>(dialog, "lineEditName"), "mine");
        child<QPushButton>(dialog, "pushButtonSave")->click();
    });
    a.ui()->actionSaveCurrentSettings->trigger();
    QCOMPARE(listed, (QStringList{"alpha", "beta"}));
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.at(0).at(0).toString(), QString("mine"));
    QVERIFY(QFile::exists(txtProfileLoader::profileDir() + "/_@b$M_mine"));
}

void tst_mainwindowProfile::deleteSavedSettings_data()
{
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<bool>("exit");
    // Whether the window sends deletePredefinedSettings. Leaving by Exit sends it even with
    // nothing ticked, then with an empty list.
    QTest::addColumn<bool>("emitted");
    QTest::newRow("exit without ticks") << "" << true << true;
    QTest::newRow("delete, then exit") << "beta" << true << true;
    QTest::newRow("cancel") << "beta" << false << false;
}

void tst_mainwindowProfile::deleteSavedSettings()
{
    QFETCH(QString, ticked);
    QFETCH(bool, exit);
    QFETCH(bool, emitted);
    writeSavedSettings("alpha");
    writeSavedSettings("beta");
    QSignalSpy deleted(m_window, &MainWindow::deletePredefinedSettings);
    QStringList listed;
    // Exit is paired with Rejected and Cancel with Accepted, so the outcome checked below has to
    // come from the clicked button and not from the result given here.
    answerNextModalDialog(exit ? QDialog::Rejected : QDialog::Accepted, [&](QDialog* dialog) {
        auto* tree = child<QTreeWidget>(dialog, "treeWidget");
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = tree->topLevelItem(i);
            listed << item->text(0);
            if (item->text(0) == ticked)
                item->setCheckState(0, Qt::Checked);
        }
        // Delete is clicked in each row, but takes effect on disk only when the dialog is left by
        // Exit. In the cancel row "beta" has been deleted in the dialog and its file must still be
        // there.
        child<QPushButton>(dialog, "pushButtonDelete")->click();
        child<QPushButton>(dialog, exit ? "pushButtonExit" : "pushButtonCancel")->click();
    });
    a.ui()->actionDeletePredefinedSettings->trigger();
    QCOMPARE(listed, (QStringList{"alpha", "beta"}));
    QCOMPARE(deleted.count(), emitted ? 1 : 0);
    if (emitted)
        QCOMPARE(deleted.at(0).at(0).toStringList(), ticked.isEmpty() ? QStringList() : QStringList{ticked});
    QCOMPARE(QFile::exists(txtProfileLoader::profileDir() + "/_@b$M_beta"), !(emitted && ticked == "beta"));
    QVERIFY(QFile::exists(txtProfileLoader::profileDir() + "/_@b$M_alpha"));
}

// ---- expert settings

void tst_mainwindowProfile::expertSettings_data()
{
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<bool>("accept");
    // Whether the plate must take new distances between parts. Only the left margin does this; the
    // right one is stored without touching the plate.
    QTest::addColumn<bool>("clearancesMove");
    QTest::newRow("left raft margin 3 to 5") << "doubleSpinBoxExtraMargin1" << true << true;
    QTest::newRow("right raft margin only") << "doubleSpinBoxExtraMargin2" << true << false;
    QTest::newRow("cancel") << "doubleSpinBoxExtraMargin1" << false << false;
}

void tst_mainwindowProfile::expertSettings()
{
    QFETCH(QString, spinBox);
    QFETCH(bool, accept);
    QFETCH(bool, clearancesMove);
    CProfile* profile = a.profile();
    preferenceSettings& prefs = profile->m_PreferenceSettings;
    prefs.ExtruderCount = 2;
    prefs.HeadSizeXmin = 10;
    prefs.HeadSizeXmax = 12;
    prefs.HeadSizeYmin = 14;
    prefs.HeadSizeYmax = 11;
    baseSettings* base = profile->getBaseSettings(0);
    base->platformAdhesionType = 2;
    base->PrintPartsOneByOne = true;
    profile->getExpertSettings(0)->ExtraMargin = 3;
    profile->getExpertSettings(1)->ExtraMargin = 3;
    // Hands the head sizes and margins set so far to the plate, which gives it the distances 12 +
    // 3 and 14 + 3.
    m_window->updateGuiAfterChangePreference();
    // Clearances the scene would get only from a new call.
    prefs.HeadSizeXmin = 18;
    prefs.HeadSizeXmax = 20;
    prefs.HeadSizeYmin = 30;
    const int steps = a.undoStack()->count();

    answerNextModalDialog(accept ? QDialog::Accepted : QDialog::Rejected, [&](QDialog* dialog) {
        child<QDoubleSpinBox>(dialog, qPrintable(spinBox))->setValue(5);
        auto* buttons = child<QDialogButtonBox>(dialog, "buttonBox");
        buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    a.ui()->actionOpenExperts->trigger();

    // The spin box ending in 1 belongs to extruder 0, the one ending in 2 to extruder 1. The other
    // extruder's margin must stay at 3.
    const int changed = spinBox.endsWith('1') ? 0 : 1;
    QCOMPARE(profile->getExpertSettings(changed)->ExtraMargin, accept ? 5.0 : 3.0);
    QCOMPARE(profile->getExpertSettings(1 - changed)->ExtraMargin, 3.0);
    QCOMPARE(a.undoStack()->count(), steps + (accept ? 1 : 0));
    float x = 0, y = 0;
    a.plate()->getPartsDistance(&x, &y, nullptr);
    // Each distance is the larger head size of its axis plus the left raft margin. Before the
    // command that is 12 + 3 = 15 in x and 14 + 3 = 17 in y. If the plate is updated, it also
    // picks up the head sizes written since, giving 20 + 5 = 25 and 30 + 5 = 35.
    QCOMPARE(x, clearancesMove ? 20.0f + 5 : 12.0f + 3);
    QCOMPARE(y, clearancesMove ? 30.0f + 5 : 14.0f + 3);
    if (accept) {
        a.undoStack()->undo();
        QCOMPARE(profile->getExpertSettings(changed)->ExtraMargin, 3.0);
    }
}

// ---- preferences

void tst_mainwindowProfile::preferencesChange()
{
    CProfile* profile = a.profile();
    QVERIFY(!profile->m_mMaterials.isEmpty());
    const int steps = a.undoStack()->count();
    QString material;
    answerNextModalDialog(QDialog::Accepted, [&material](QDialog* dialog) {
        child<QSpinBox>(dialog, "spinBoxMaximumWidth")->setValue(301);
        child<QSpinBox>(dialog, "spinBoxExtruderCount")->setValue(2);
        child<QCheckBox>(dialog, "checkBoxHeatedBed")->setChecked(true);
        // The density box edits the material chosen here, so its name is kept to find the changed
        // record later.
        material = child<QComboBox>(dialog, "comboBoxMaterial")->currentText();
        child<QDoubleSpinBox>(dialog, "doubleSpinBoxDensity")->setValue(1.75);
    });
    a.ui()->actionPreferences->trigger();
    QCOMPARE(a.undoStack()->count(), steps + 1);
    // A reference to the live record, so the checks after the next two dialogs see its current
    // values.
    const preferenceSettings& prefs = profile->m_PreferenceSettings;
    QCOMPARE(prefs.MachineWidth, 301);
    QCOMPARE(prefs.ExtruderCount, 2);
    QVERIFY(a.ui()->actionKorvalinderDual->isChecked());
    float width = 0, depth = 0, height = 0;
    a.plate()->getPlatformSize(&width, &depth, &height);
    QCOMPARE(width, 301.0f);
    QVERIFY(!material.isEmpty());
    QCOMPARE(profile->m_mMaterials.value(material).dDensity, 1.75);
    // The text lists "name-value" entries separated by "; ". Adding the separator at both ends
    // lets one search find the first, a middle or the last entry, and keeps a name from matching
    // the tail of a longer one.
    QVERIFY(("; " + prefs.Density + "; ").contains("; " + material + "-1.75; "));
    QCOMPARE(prefs.Density, profile->updateDensityText());

    // OK without a change pushes nothing.
    answerNextModalDialog(QDialog::Accepted);
    a.ui()->actionPreferences->trigger();
    QCOMPARE(a.undoStack()->count(), steps + 1);

    // Cancel drops every edit.
    answerNextModalDialog(QDialog::Rejected, [](QDialog* dialog) {
        child<QSpinBox>(dialog, "spinBoxMaximumWidth")->setValue(250);
        child<QDoubleSpinBox>(dialog, "doubleSpinBoxDensity")->setValue(2.5);
    });
    a.ui()->actionPreferences->trigger();
    QCOMPARE(a.undoStack()->count(), steps + 1);
    QCOMPARE(prefs.MachineWidth, 301);
    QCOMPARE(profile->m_mMaterials.value(material).dDensity, 1.75);
}

// Each material field edited alone and confirmed is one change; these and
// print settings never saved by name are there again after a restart.
void tst_mainwindowProfile::editsSurviveRestart()
{
    // Each row ties a spin box to the two places its value must reach: the material's own number
    // and the preference text that lists it for the materials. The member pointers let one loop
    // check all three.
    const struct
    {
        const char* box;
        double value;
        double materialProperties::*field;
        QString preferenceSettings::*text;
    } edits[] = {{"doubleSpinBoxDensity", 1.33, &materialProperties::dDensity, &preferenceSettings::Density},
                 {"doubleSpinBoxCostKg", 41.5, &materialProperties::dCostKg, &preferenceSettings::CostKg},
                 {"doubleSpinBoxCostM", 0.27, &materialProperties::dCostM, &preferenceSettings::CostM}};
    QString material;
    int steps = a.undoStack()->count();
    for (const auto& edit : edits) {
        answerNextModalDialog(QDialog::Accepted, [&](QDialog* dialog) {
            material = child<QComboBox>(dialog, "comboBoxMaterial")->currentText();
            child<QDoubleSpinBox>(dialog, edit.box)->setValue(edit.value);
        });
        a.ui()->actionPreferences->trigger();
        // The expected count rises by one per round, so an edit that pushed no step, or two, fails
        // in its own round with the box's name.
        QVERIFY2(a.undoStack()->count() == ++steps, edit.box);
        QCOMPARE(a.profile()->m_mMaterials.value(material).*edit.field, edit.value);
        const QString text = a.profile()->m_PreferenceSettings.*edit.text;
        QVERIFY2(("; " + text + "; ").contains(QString("; %1-%2; ").arg(material).arg(edit.value)), qPrintable(text));
    }

    answerNextModalDialog(QDialog::Accepted, [&](QDialog* dialog) {
        child<QDoubleSpinBox>(dialog, "doubleSpinBoxExtraMargin2")->setValue(4.5);
        child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    a.ui()->actionOpenExperts->trigger();
    QCOMPARE(a.profile()->getExpertSettings(1)->ExtraMargin, 4.5);
    // Set directly in the profile without a command, so it can come back only if quitting stores
    // the live settings.
    a.profile()->m_lStartGCode = QStringList{"G28 ; kept"};

    // Deleting the window is the quit and building another the next start. Anything found in the
    // new profile has passed through the stored files.
    delete m_window;
    m_window = new MainWindow();
    a.w = m_window;
    m_window->show();
    QVERIFY(waitExposed(m_window));
    for (const auto& edit : edits)
        QCOMPARE(a.profile()->m_mMaterials.value(material).*edit.field, edit.value);
    QCOMPARE(a.profile()->getExpertSettings(1)->ExtraMargin, 4.5);
    QCOMPARE(a.profile()->m_lStartGCode, QStringList{"G28 ; kept"});
}

// Values of the settings at the last quit that a file may not hold keep
// the preset's, each named in one box at start; the other settings are
// taken, and the file as it was stays beside.
void tst_mainwindowProfile::damagedLastSettingsAreToldAtStart()
{
    a.profile()->getBaseSettings(0)->FillDensity = 41;
    a.profile()->getExpertSettings(1)->ExtraMargin = 4.5;
    // The window has to go first: it writes the last settings on its way out and would overwrite
    // damage done earlier.
    delete m_window;
    const QString last = txtProfileLoader::lastSettingsPath();
    QByteArray text = readFile(last);
    // Damages three values in the first extruder's expert section only. The changed text is kept
    // to be compared with the .bad file at the end.
    for (const auto& [key, value] :
         {std::pair{"ExtraMargin", "1e308"}, {"StartDistance", "nan"}, {"BrimLineAmount", "-5"}})
        text = withValue(text, "EXPERT_SETTINGS_DEF_0_0", key, value);
    QVERIFY(writeFile(last, text));

    m_window = new MainWindow();
    a.w = m_window;
    m_window->show();
    QVERIFY(waitExposed(m_window));
    QCoreApplication::processEvents(); // what the start put off to the event loop
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    // Copied before the click, which closes the box.
    const QString shown = box->windowTitle() + "|" + box->text();
    box->button(QMessageBox::Ok)->click();
    // The box names the values in an order of its own, not in the order in which they were damaged
    // above.
    QCOMPARE(shown,
             QString("Warning|Some settings in use at the last quit could not be taken and have the values of \"%1\" "
                     "instead:\n"
                     "The value nan of StartDistance is outside its limits.\n"
                     "The value -5 of BrimLineAmount is outside its limits.\n"
                     "The value 1e+308 of ExtraMargin is outside its limits.\n\n"
                     "The file as it was is kept as %2.bad.")
                 .arg(a.watcher()->getDisplayName(), last));
    // The leading "::" is needed because this class has a method called expertSettings, which
    // hides the type of that name.
    const ::expertSettings* expert = a.profile()->getExpertSettings(0);
    QCOMPARE(a.profile()->getBaseSettings(0)->FillDensity, 41.0);
    // The same key that was refused for extruder 0 is sound here and must be taken, so a refusal
    // covers one value and not the key or the whole file.
    QCOMPARE(a.profile()->getExpertSettings(1)->ExtraMargin, 4.5);
    ::expertSettings preset;
    // Only the expert record is asked for; the other two stay null.
    profileLoaderStruct records{nullptr, nullptr, &preset};
    defaultProfileLoader().getPresetSettings(0, &records);
    QCOMPARE(expert->StartDistance, preset.StartDistance);
    QCOMPARE(expert->BrimLineAmount, preset.BrimLineAmount);
    QCOMPARE(expert->ExtraMargin, preset.ExtraMargin);
    QCOMPARE(readFile(last + ".bad"), text);
    // Removed here because cleanup() does not match this name.
    QVERIFY(QFile::remove(last + ".bad"));
}

void tst_mainwindowProfile::restartBox_data()
{
    QTest::addColumn<bool>("language");
    QTest::addColumn<bool>("decimalMark");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QStringList>("boxes");
    const QString languageText = "|The language change will take effect after a restart of Korvalinder desktop.";
    const QString markText = "|The decimal mark change will take effect after a restart of Korvalinder desktop.";
    QTest::newRow("language") << true << false << true << QStringList{languageText};
    // With both changes made, only the language box appears, not one box for each.
    QTest::newRow("language and mark") << true << true << true << QStringList{languageText};
    QTest::newRow("mark") << false << true << true << QStringList{markText};
    QTest::newRow("cancelled language") << true << false << false << QStringList();
    QTest::newRow("nothing") << false << false << true << QStringList();
}

void tst_mainwindowProfile::restartBox()
{
    QFETCH(bool, language);
    QFETCH(bool, decimalMark);
    QFETCH(bool, accept);
    QFETCH(QStringList, boxes);
    std::unique_ptr<BoxWatch> watch;
    answerNextModalDialog(accept ? QDialog::Accepted : QDialog::Rejected, [&](QDialog* dialog) {
        if (language)
            child<QComboBox>(dialog, "comboBoxLang")->setCurrentIndex(2);
        if (decimalMark)
            child<QCheckBox>(dialog, "checkBoxDotDecimal")->toggle();
        // Made inside the dialog's callback: an earlier watch would catch and close the preference
        // dialog itself. A pointer still null after the trigger means that the dialog never
        // opened.
        watch = std::make_unique<BoxWatch>(); // the boxes after this dialog
    });
    a.ui()->actionPreferences->trigger();
    QVERIFY(watch);
    QCOMPARE(watch->texts, boxes);
    QCOMPARE(a.profile()->m_PreferenceSettings.Language == "fr", language && accept);
}

// A language change changes texts only: two objects closer than one-by-one
// printing keeps them stay where they are and are not sliced again, also
// when the change is undone. A change of the machine's width does both.
void tst_mainwindowProfile::languageChangeLeavesThePlate()
{
    // A precondition: without one-by-one printing the two objects would not be too close, and
    // staying in place would prove nothing.
    QVERIFY(a.profile()->isPrintPartsOneByOne());
    a.plate()->addObject(makePlacedBox(-12, 0, 10), true);
    a.plate()->addObject(makePlacedBox(12, 0, 10), true);
    const auto positions = [this] {
        QList<QPointF> at;
        for (int i = 0; i < a.plate()->getObjectCount(); ++i) {
            float x = 0, y = 0;
            a.plate()->getObject(i)->getPosition(&x, &y);
            at << QPointF(x, y);
        }
        return at;
    };
    const QList<QPointF> before = positions();
    // The material texts as the dialog writes them.
    answerNextModalDialog(QDialog::Accepted);
    a.ui()->actionPreferences->trigger();
    // Counted after the unchanged OK above, because that one may already have pushed a step for
    // the rewritten material texts.
    const int steps = a.undoStack()->count();
    QSignalSpy sliced(a.plate(), &scene::StartSlicer);
    std::unique_ptr<BoxWatch> watch;
    answerNextModalDialog(QDialog::Accepted, [&](QDialog* dialog) {
        child<QComboBox>(dialog, "comboBoxLang")->setCurrentIndex(2);
        watch = std::make_unique<BoxWatch>();
    });
    a.ui()->actionPreferences->trigger();
    QCOMPARE(a.profile()->m_PreferenceSettings.Language, QString("fr"));
    QCOMPARE(a.undoStack()->count(), steps + 1);
    a.undoStack()->undo();
    QVERIFY(a.profile()->m_PreferenceSettings.Language != "fr");
    QCOMPARE(positions(), before);
    // Covers the change and its undo together, as the spy has been listening since before the
    // dialog.
    QCOMPARE(sliced.count(), 0);

    // The counter-check: a new machine width has to move the objects and ask for slicing, which
    // shows that the checks above are able to notice both.
    answerNextModalDialog(QDialog::Accepted,
                          [](QDialog* dialog) { child<QSpinBox>(dialog, "spinBoxMaximumWidth")->setValue(230); });
    a.ui()->actionPreferences->trigger();
    QVERIFY(positions() != before);
    QVERIFY(!sliced.isEmpty());
    // The next test uses the same window and expects a plate without these objects.
    a.plate()->clear();
}

QTEST_MAIN(tst_mainwindowProfile)
#include "tst_mainwindow_profile.moc"
