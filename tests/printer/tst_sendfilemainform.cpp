// The chooser of the file to send: its label, its two modes and Send.
#include "app/CGlobalSettings.h"
#include "printer/CSendFileMainForm.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The name must match the widget's object name and T its type: findChild gives null otherwise, and
// the callers use the result at once.
template <typename T>
T* child(QWidget* form, const char* name)
{
    return form->findChild<T*>(QLatin1String(name));
}

// Looks up the common base class, so push buttons and the check box go through one helper. click()
// on a disabled button does nothing, so tests that care check isEnabled() themselves.
void click(QWidget* form, const char* name)
{
    child<QAbstractButton>(form, name)->click();
}

// Creates the file or empties an existing one. It is closed when the local QFile goes out of
// scope, so it is on disk by the time the caller clicks Send.
bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("G28\n") == 4;
}

} // namespace

// The tests share one temporary folder, which lives as long as this object. Files left by one test
// are still there for the next, so a test that needs a file missing has to remove it first.
class TestSendFileMainForm : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // A static setting, so it is set before a form is built. The data functions run after
        // initTestCase() and may therefore use it for their rows too.
        CGlobalSettings::tempDir = m_dir.filePath("tmp");
        QVERIFY(QDir().mkpath(CGlobalSettings::tempDir));
    }
    // Runs after each row. The lambdas installed by the tests hold references to locals of the
    // test function, so they must not outlive it.
    void cleanup() { CSendFileMainForm::setFileDialog({}); }

    void labelShowsTheNameAfterItsFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("forward slashes") << "C:/jobs/part.gcode"
                                         << "<b>part.gcode</b>";
        QTest::newRow("backslashes") << "C:\\jobs\\part.gcode"
                                     << "<b>part.gcode</b>";
        QTest::newRow("both") << "/home/u\\x/part.gcode"
                              << "<b>part.gcode</b>";
        // The only separator stands at index 0 and is not cut off: the label keeps the slash.
        QTest::newRow("only a leading slash") << "/part.gcode"
                                              << "<b>/part.gcode</b>";
        QTest::newRow("no separator") << "part.gcode"
                                      << "<b>part.gcode</b>";
        QTest::newRow("empty") << ""
                               << "Current Parts";
    }
    void labelShowsTheNameAfterItsFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        CSendFileMainForm form(false, 0, name);
        QCOMPARE(child<QLabel>(&form, "labelCurrentFile")->text(), label);
        QCOMPARE(child<QLabel>(&form, "labelLegend")->text(), QString("G-Code File:"));
        // The label shortens the name, but the edit keeps the full path as given. An empty name is
        // replaced by temp.gcode in the temporary folder.
        QCOMPARE(child<QLineEdit>(&form, "lineEditOpenFile")->text(),
                 name.isEmpty() ? CGlobalSettings::tempDir + "/temp.gcode" : name);
    }

    void sendNeedsAnExistingFile_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("sent");
        const QString part = m_dir.filePath("part.gcode");
        QTest::newRow("prepared file") << part << part;
        QTest::newRow("empty name: the engine's file") << "" << CGlobalSettings::tempDir + "/temp.gcode";
    }
    void sendNeedsAnExistingFile()
    {
        QFETCH(QString, given);
        QFETCH(QString, sent);
        CSendFileMainForm form(false, 0, given);
        form.show();
        QSignalSpy spy(&form, &CSendFileMainForm::SendFileToPrinter);
        // An earlier row or test may have left the file behind; the first click must find it
        // missing.
        QFile::remove(sent);
        click(&form, "pushButtonSend");
        QCOMPARE(spy.count(), 0);
        // Said, not silently dropped.
        auto* box = form.findChild<QMessageBox*>();
        // The box is already visible when click() returns, so it does not block the caller in a
        // loop of its own. It is found as a child of the form.
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->text(), "The file " + QDir::toNativeSeparators(sent) + " was not found: nothing was sent.");
        box->accept();
        QVERIFY(touch(sent));
        click(&form, "pushButtonSend");
        click(&form, "pushButtonSend");
        // The form was built while the file was missing, so existence is checked at each click,
        // not once at construction. Two clicks give two signals, and the form stays open.
        QCOMPARE(spy, QList<QList<QVariant>>({{true, sent}, {true, sent}}));
        QVERIFY(form.isVisible());
        QFile::remove(sent);
    }

    void browsingEmptiesAndRestoresThePath()
    {
        const QString part = m_dir.filePath("part.gcode");
        const QString picked = m_dir.filePath("picked.gcode");
        QVERIFY(touch(part));
        QVERIFY(touch(picked));
        QString answer;
        QWidget* parent = nullptr;
        // The handler reads answer when it is called, so the test can change the pick between
        // clicks. While answer is empty it acts as a cancelled dialog.
        CSendFileMainForm::setFileDialog([&](QWidget* p) {
            parent = p;
            return answer;
        });
        CSendFileMainForm form(false, 0, part);
        // isVisible() is true only when the parents are shown too, so the checks below need a
        // visible form.
        form.show();
        QSignalSpy spy(&form, &CSendFileMainForm::SendFileToPrinter);
        auto* edit = child<QLineEdit>(&form, "lineEditOpenFile");
        QVERIFY(!edit->isVisible());
        click(&form, "checkBox");
        QVERIFY(edit->isVisible());
        QVERIFY(child<QPushButton>(&form, "pushButtonOpenFile")->isVisible());
        QVERIFY(!child<QLabel>(&form, "labelCurrentFile")->isVisible());
        // Switching to browsing drops the prepared path, which in turn disables Send until a file
        // is picked.
        QCOMPARE(edit->text(), QString());
        auto* send = child<QPushButton>(&form, "pushButtonSend");
        QVERIFY(!send->isEnabled());
        // A cancelled pick leaves nothing to send.
        click(&form, "pushButtonOpenFile");
        QCOMPARE(parent, &form);
        QVERIFY(!send->isEnabled());
        answer = picked;
        click(&form, "pushButtonOpenFile");
        QVERIFY(send->isEnabled());
        click(&form, "pushButtonSend");
        QCOMPARE(spy.takeFirst(), QList<QVariant>({true, picked}));
        // Unchecking brings back the path given to the constructor, not the one picked in between.
        click(&form, "checkBox");
        QCOMPARE(edit->text(), part);
        QVERIFY(child<QLabel>(&form, "labelCurrentFile")->isVisible());
    }

    void firmwareIsAlwaysPicked_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("legend");
        QTest::addColumn<bool>("boxShown");
        QTest::newRow("firmware") << 1 << "Firmware File:" << false;
        // A type without a legend of its own keeps the label's text unchanged, and still offers
        // the check box.
        QTest::newRow("no type") << 7 << "TextLabel" << true;
    }
    void firmwareIsAlwaysPicked()
    {
        QFETCH(int, type);
        QFETCH(QString, legend);
        QFETCH(bool, boxShown);
        const QString firmware = m_dir.filePath("board.sbin");
        QVERIFY(touch(firmware));
        CSendFileMainForm::setFileDialog([&](QWidget*) { return firmware; });
        CSendFileMainForm form(false, type, QString());
        form.show();
        QSignalSpy spy(&form, &CSendFileMainForm::SendFileToPrinter);
        QCOMPARE(child<QLabel>(&form, "labelLegend")->text(), legend);
        QCOMPARE(child<QCheckBox>(&form, "checkBox")->isVisible(), boxShown);
        // With the box shown, browsing has to be switched on first; the firmware row starts in it.
        if (boxShown)
            click(&form, "checkBox");
        QCOMPARE(child<QLineEdit>(&form, "lineEditOpenFile")->text(), QString());
        // Nothing named yet: nothing to send.
        QVERIFY(!child<QPushButton>(&form, "pushButtonSend")->isEnabled());
        click(&form, "pushButtonOpenFile");
        click(&form, "pushButtonSend");
        // The first argument is false for both types here, while type 0 sends true in the tests
        // above.
        QCOMPARE(spy, QList<QList<QVariant>>({{false, firmware}}));
    }

    void exitAcceptsAndStyleColoursTheBackground()
    {
        CSendFileMainForm styled(true, 0, QString());
        QCOMPARE(styled.palette().color(QPalette::Inactive, styled.backgroundRole()), QColor(241, 241, 241));
        QCOMPARE(styled.windowTitle(), QString("Send"));
        QCOMPARE(styled.size(), QSize(400, 125));
        // exec() blocks in its own event loop, so the click is queued beforehand and fires once
        // that loop runs.
        QTimer::singleShot(0, &styled, [&] { click(&styled, "pushButtonExit"); });
        QCOMPARE(styled.exec(), int(QDialog::Accepted));
        CSendFileMainForm plain(false, 0, QString());
        QVERIFY(plain.palette().color(plain.backgroundRole()) != QColor(241, 241, 241));
    }
};

// Widgets need a full QApplication, which this macro creates. The moc include below is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestSendFileMainForm)
#include "tst_sendfilemainform.moc"
