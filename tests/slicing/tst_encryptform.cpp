/*
 * Drives CEncryptGcodeForm through its child widgets, found by object name, and checks the
 * defaults it shows, when Save is enabled and what its getters return once it ends. The form takes
 * its defaults from the static CGlobalSettings members, so a test sets those first and constructs
 * the form afterwards. A fresh temporary folder tree backs every data row; the rows hold names
 * relative to it, which path() makes absolute. The file dialogs are replaced by functions that
 * record their arguments and return a prepared answer, so no real dialog blocks the run.
 */
#include "app/CGlobalSettings.h"
#include "ecodeDecoder.h"
#include "slicing/CEncryptGcodeForm.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// Leaves an empty file behind, since WriteOnly creates a missing file and truncates an existing
// one; the QFile closes it when it leaves scope.
bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// A usable printer key file: Save checks the key before it accepts.
bool writeKeys(const QString& path)
{
    // Generated once per process because making an RSA key is slow; later calls write the same key
    // to other paths.
    static const TestRsaKey key = TestRsaKey::generate(1024);
    QFile file(path);
    const QByteArray bytes = keyFile({key.spkiPem}, "1:1");
    // A short or failed write counts as failure too. The data is flushed when the QFile is
    // destroyed on return, before the caller uses the file.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The arguments of one file dialog call, without the parent widget. The lambdas fill it by
// position, so the order of the fields matters; path receives the folder or file the dialog starts
// at.
struct DialogCall
{
    QString caption;
    QString path;
    QString filter;
};

} // namespace

// Qt Test runs the private slots by name: one ending in _data supplies the rows for its namesake,
// and init and cleanup run around each row.
class tst_encryptform : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void defaults_data();
    void defaults();
    void saveEnabling_data();
    void saveEnabling();
    void gettersAnswerOnlyAfterSave_data();
    void gettersAnswerOnlyAfterSave();
    void fileDialogs();
    void style();

private:
    // An empty name gives the temporary folder itself, not an empty string, which is why the tests
    // check for an empty output before calling this.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    QPushButton* saveButton(CEncryptGcodeForm* form) const
    {
        return form->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save);
    }
    // Sends key events as a user would, instead of calling setText, so the field also emits its
    // editing signals. An empty text just leaves the field cleared.
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Resetting it in init deletes the previous row's folder with its contents.
    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_encryptform::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath("temp"));
    QVERIFY(QDir(m_dir->path()).mkpath("ecode"));
    QVERIFY(QDir(m_dir->path()).mkpath("keys"));
    CGlobalSettings::tempDir = path("temp");
    CGlobalSettings::lastEcodeDir = path("ecode");
    CGlobalSettings::lastKeyDir = path("keys");
    // The list is static and defaults() appends to it, so entries of an earlier row would
    // otherwise carry over.
    CGlobalSettings::recentKeyFile.clear();
    // Stands for the engine's output; without this file Save stays disabled, as the "no engine
    // output" row expects.
    QVERIFY(touch(path("temp/temp.gcode")));
    QVERIFY(writeKeys(path("keys/a.pkey")));
}

void tst_encryptform::cleanup()
{
    // The setting is static, and the lambdas fileDialogs() installs refer to its local variables,
    // so they must not stay in place after it returns. Doing it here covers a test that fails
    // halfway as well.
    CEncryptGcodeForm::setFileDialogs({}, {});
}

void tst_encryptform::defaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("recentKeys");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("saveEnabled");
    // The first entry does not exist, so the form is expected to skip it and take the second.
    QTest::newRow("recent key file") << "plate" << QStringList{"keys/gone.pkey", "keys/a.pkey"} << "ecode/plate.ecode"
                                     << "keys/a.pkey" << true;
    QTest::newRow("no name") << "" << QStringList{"keys/a.pkey"} << ""
                             << "keys/a.pkey" << false;
    // With no entry left, the key field falls back to lastKeyDir. That is a folder, not a key
    // file, so Save is disabled.
    QTest::newRow("no recent key file exists") << "plate" << QStringList{"keys/gone.pkey"} << "ecode/plate.ecode"
                                               << "keys" << false;
    // An existing folder in the list counts as found and wins over the key file after it, but it
    // cannot be used as a key.
    QTest::newRow("recent folder") << "plate" << QStringList{"ecode", "keys/a.pkey"} << "ecode/plate.ecode"
                                   << "ecode" << false;
}

void tst_encryptform::defaults()
{
    QFETCH(QString, name);
    QFETCH(QStringList, recentKeys);
    QFETCH(QString, output);
    QFETCH(QString, key);
    QFETCH(bool, saveEnabled);
    for (const QString& file : recentKeys)
        CGlobalSettings::recentKeyFile.append(path(file));
    CEncryptGcodeForm form(false, name, nullptr);
    QCOMPARE(form.findChild<QLineEdit*>("lineEditGCodeFile")->text(), name + ".gcode");
    QVERIFY(!form.findChild<QLineEdit*>("lineEditGCodeFile")->isEnabled());
    QCOMPARE(form.findChild<QLineEdit*>("lineEditOutputFile")->text(), output.isEmpty() ? QString() : path(output));
    QCOMPARE(form.findChild<QLineEdit*>("lineEditKeyFile")->text(), path(key));
    // The doubled ampersand shows as a single one, and the last one makes S the shortcut: the
    // button reads "Encrypt & Save".
    QCOMPARE(saveButton(&form)->text(), QStringLiteral("Encrypt && &Save"));
    QCOMPARE(saveButton(&form)->isEnabled(), saveEnabled);
    QCOMPARE(form.windowTitle(), QStringLiteral("Encrypt"));
}

// Each disabled row breaks one condition and keeps the others met, so a failure points to the
// check concerned.
void tst_encryptform::saveEnabling_data()
{
    QTest::addColumn<bool>("engineOutput");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("new file in an existing folder") << true << "keys/a.pkey"
                                                    << "ecode/new.ecode" << true;
    // The key file doubles as the existing output, since init creates no .ecode file.
    QTest::newRow("existing output file") << true << "keys/a.pkey"
                                          << "keys/a.pkey" << true;
    QTest::newRow("no engine output") << false << "keys/a.pkey"
                                      << "ecode/new.ecode" << false;
    QTest::newRow("missing key file") << true << "keys/b.pkey"
                                      << "ecode/new.ecode" << false;
    QTest::newRow("key is a folder") << true << "keys"
                                     << "ecode/new.ecode" << false;
    QTest::newRow("no output") << true << "keys/a.pkey"
                               << "" << false;
    QTest::newRow("output is a folder") << true << "keys/a.pkey"
                                        << "ecode" << false;
}

void tst_encryptform::saveEnabling()
{
    QFETCH(bool, engineOutput);
    QFETCH(QString, key);
    QFETCH(QString, output);
    QFETCH(bool, enabled);
    // Must happen before the form is constructed, so that the form never sees the file.
    if (!engineOutput)
        QVERIFY(QFile::remove(path("temp/temp.gcode")));
    CEncryptGcodeForm form(false, "plate", nullptr);
    type(form.findChild<QLineEdit*>("lineEditKeyFile"), path(key));
    type(form.findChild<QLineEdit*>("lineEditOutputFile"), output.isEmpty() ? QString() : path(output));
    QCOMPARE(saveButton(&form)->isEnabled(), enabled);
    if (!enabled)
        return;
    // The typed names are the results.
    QTest::mouseClick(saveButton(&form), Qt::LeftButton);
    // The click is delivered synchronously and accept() stores the result, so it can be read
    // without exec().
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.getKeyFileName(), path(key));
    QCOMPARE(form.getOutputFileName(), path(output));
}

void tst_encryptform::gettersAnswerOnlyAfterSave_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("save") << "save";
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("escape") << "escape";
    QTest::newRow("none") << "none";
}

void tst_encryptform::gettersAnswerOnlyAfterSave()
{
    QFETCH(QString, ending);
    CGlobalSettings::recentKeyFile = QStringList{path("keys/a.pkey")};
    CEncryptGcodeForm form(false, "plate", nullptr);
    auto* spin = form.findChild<QSpinBox*>("spinBoxCopies");
    // The spin box clamps to its minimum, so 0 becomes 1. The 3 set next differs from that minimum
    // and shows that the getter returns the chosen count.
    spin->setValue(0);
    QCOMPARE(spin->value(), 1);
    spin->setValue(3);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (ending == QLatin1String("save"))
        QTest::mouseClick(saveButton(&form), Qt::LeftButton);
    else if (ending == QLatin1String("cancel"))
        QTest::mouseClick(form.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    else if (ending == QLatin1String("escape"))
        QTest::keyClick(&form, Qt::Key_Escape);
    const bool saved = ending == QLatin1String("save");
    // Only the "none" row leaves the form open; the getters must still answer with nothing there,
    // even though the fields are filled.
    QCOMPARE(form.isVisible(), ending == QLatin1String("none"));
    QCOMPARE(form.getOutputFileName(), saved ? path("ecode/plate.ecode") : QString());
    QCOMPARE(form.getKeyFileName(), saved ? path("keys/a.pkey") : QString());
    QCOMPARE(form.getCopyCount(), saved ? 3 : 0);
    // This is the engine's file in tempDir, not the "plate.gcode" shown in the disabled field.
    QCOMPARE(form.getGCodeFileName(), saved ? path("temp/temp.gcode") : QString());
}

void tst_encryptform::fileDialogs()
{
    QVERIFY(QFile::remove(path("keys/a.pkey")));
    QList<DialogCall> saveCalls;
    QList<DialogCall> openCalls;
    // Captured by reference, so assigning it decides what the next dialog returns; while empty it
    // acts as a cancelled dialog.
    QString answer;
    CEncryptGcodeForm::setFileDialogs(
        [&](QWidget*, const QString& caption, const QString& start, const QString& filter) {
            saveCalls.append({caption, start, filter});
            return answer;
        },
        [&](QWidget*, const QString& caption, const QString& start, const QString& filter) {
            openCalls.append({caption, start, filter});
            return answer;
        });
    CEncryptGcodeForm form(false, "plate", nullptr);
    auto* output = form.findChild<QLineEdit*>("lineEditOutputFile");
    auto* key = form.findChild<QLineEdit*>("lineEditKeyFile");
    QVERIFY(!saveButton(&form)->isEnabled());

    // Cancelled dialogs change nothing.
    QTest::mouseClick(form.findChild<QPushButton*>("pushButtonOutputFile"), Qt::LeftButton);
    QTest::mouseClick(form.findChild<QPushButton*>("pushButtonKeyFile"), Qt::LeftButton);
    QCOMPARE(output->text(), path("ecode/plate.ecode"));
    QCOMPARE(key->text(), path("keys"));
    QCOMPARE(saveCalls.size(), 1);
    QCOMPARE(saveCalls.first().caption, QStringLiteral("Save encrypted g-code file"));
    // The dialog starts at the field's current text, as does the key dialog below.
    QCOMPARE(saveCalls.first().path, path("ecode/plate.ecode"));
    QCOMPARE(saveCalls.first().filter, QStringLiteral("*.ecode"));
    QCOMPARE(openCalls.size(), 1);
    QCOMPARE(openCalls.first().caption, QStringLiteral("Open key file"));
    QCOMPARE(openCalls.first().path, path("keys"));
    QCOMPARE(openCalls.first().filter, QStringLiteral("*.pkey"));

    QVERIFY(writeKeys(path("keys/chosen.pkey")));
    // The output field still holds the default ecode/plate.ecode, so a valid key is all that Save
    // was waiting for.
    answer = path("keys/chosen.pkey");
    QTest::mouseClick(form.findChild<QPushButton*>("pushButtonKeyFile"), Qt::LeftButton);
    QCOMPARE(key->text(), answer);
    QVERIFY(saveButton(&form)->isEnabled());
    // A folder as the answer goes into the field as it is and disables Save again, so chosen names
    // pass the same check as typed ones.
    answer = path("ecode");
    QTest::mouseClick(form.findChild<QPushButton*>("pushButtonOutputFile"), Qt::LeftButton);
    QCOMPARE(output->text(), answer);
    QVERIFY(!saveButton(&form)->isEnabled());
    answer = path("ecode/chosen.ecode");
    QTest::mouseClick(form.findChild<QPushButton*>("pushButtonOutputFile"), Qt::LeftButton);
    QVERIFY(saveButton(&form)->isEnabled());
    QTest::mouseClick(saveButton(&form), Qt::LeftButton);
    QCOMPARE(form.getOutputFileName(), path("ecode/chosen.ecode"));
    QCOMPARE(form.getKeyFileName(), path("keys/chosen.pkey"));
}

void tst_encryptform::style()
{
    CEncryptGcodeForm plain(false, "plate", nullptr);
    // Qt sets this attribute when a widget is given a palette of its own, so its absence shows
    // that the unstyled form kept the inherited one.
    QVERIFY(!plain.testAttribute(Qt::WA_SetPalette));
    CEncryptGcodeForm styled(true, "plate", nullptr);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(styled.palette().color(group, styled.backgroundRole()), QColor(241, 241, 241));
}

// The include below it brings in the moc output, which a Q_OBJECT class defined in a .cpp file
// needs.
QTEST_MAIN(tst_encryptform)
#include "tst_encryptform.moc"
