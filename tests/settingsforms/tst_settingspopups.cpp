/*
 * Takes the one-extruder and the two-extruder pop-up through a modal run without any settings
 * bundle. Each test queues the answer, calls exec(), and then checks the result, the title, the
 * margins and that no settings name was taken over.
 */
#include "settingsforms/CSettingsDualForm.h"
#include "settingsforms/CSettingsForm2.h"

#include <QtTest>

namespace {

// Ends the next modal run as a user would, by accepting or rejecting it.
void endModalRun(QDialog* dialog, bool accept)
{
    // Must be called before exec(), which blocks: the timer fires once the dialog's event loop
    // runs. The dialog is also the timer's context, so the call is dropped if the dialog is
    // destroyed first.
    QTimer::singleShot(0, dialog, [dialog, accept] { accept ? dialog->accept() : dialog->reject(); });
}

} // namespace

class tst_settingspopups : public QObject
{
    Q_OBJECT
private slots:
    void oneExtruder_data();
    void oneExtruder();
    void twoExtruders_data();
    void twoExtruders();
};

void tst_settingspopups::oneExtruder_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("rejected") << false;
}

void tst_settingspopups::oneExtruder()
{
    QFETCH(bool, accept);
    QWidget workspace;
    CSettingsForm2 form(true, false, &workspace);

    form.setHeatedBed(true);
    form.setSettings("My settings", nullptr); // a null bundle changes nothing
    endModalRun(&form, accept);

    QCOMPARE(form.exec(), accept ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(form.windowTitle(), QString("Settings"));
    QCOMPARE(form.layout()->contentsMargins(), QMargins(21, 0, 9, 12)); // placement kind 0
    // A name was passed to setSettings(), but without a bundle it is not kept either.
    QVERIFY(form.getSettingsName().isEmpty());
    QVERIFY(form.getSaveAsName().isEmpty());
}

void tst_settingspopups::twoExtruders_data()
{
    // Both pop-ups are tested with the same two rows.
    oneExtruder_data();
}

void tst_settingspopups::twoExtruders()
{
    QFETCH(bool, accept);
    QWidget workspace;
    CSettingsDualForm form(true, true, &workspace);

    form.setHeatedBed(false);
    form.setSettings("Dual settings", nullptr, nullptr); // null bundles change nothing
    endModalRun(&form, accept);

    QCOMPARE(form.exec(), accept ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(form.windowTitle(), QString("Settings"));
    QCOMPARE(form.layout()->contentsMargins(), QMargins(21, 0, 9, 12));
    QVERIFY(form.getSettingsName().isEmpty());
    QVERIFY(form.getSaveAsName().isEmpty());
    QVERIFY(!form.getFilamentType(0).isEmpty());
    // Extruders count from 0, so 2 is one past the last and must give an empty name.
    QVERIFY(form.getFilamentType(2).isEmpty());
}

QTEST_MAIN(tst_settingspopups)
#include "tst_settingspopups.moc"
