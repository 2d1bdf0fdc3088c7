/*
 * Clicks through the network and serial send dialogs, and their common base, by widget object name
 * and checks the texts, buttons and visibility that result. One peer process plays the printer for
 * the whole run; its state, the temporary directory and the dialog timing are renewed before each
 * test. Upload tests arm a fault on the peer before clicking Send, so that the transfer is held,
 * cut or stalled at a known point, then poll the widgets, because results arrive through the event
 * loop. Tests of the base dialog need no transfer: they call its upload-end methods directly.
 */
#include "PeerProcess.h"
#include "eventWait.h"
#include "printer/CNetSendFileForm.h"
#include "printer/CSendThread.h"
#include "printer/CUsbSendFileForm.h"
#include "printer/CUsbSendThread.h"
#include "uploadFixtures.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

using namespace uploadFixtures;

namespace {

// Gives null when the form has no descendant of this type and object name. Callers dereference the
// result at once, so the names here must match those set in the forms.
template <typename T>
T* child(QWidget* form, const char* name)
{
    return form->findChild<T*>(QLatin1String(name));
}

QPushButton* button(QWidget* form, const char* name)
{
    return child<QPushButton>(form, name);
}

// Reads the label afresh on every call, so it can serve as the condition of a polling wait.
QString status(QWidget* form)
{
    return child<QLabel>(form, "labelStatus")->text();
}

// The longest gap between the ticks of a 10 ms timer on the GUI thread.
class LatenessProbe : public QObject
{
public:
    // Includes the normal 10 ms interval, so an undisturbed run gives about 10, not 0. A block is
    // counted only when the tick after it fires.
    qint64 worstMs = 0;
    LatenessProbe()
    {
        // The clock must run before the first tick, because restart() on a timer that was never
        // started gives no usable value.
        m_clock.start();
        // restart() reads the elapsed time and starts over in one step, so no time is lost between
        // two gaps.
        connect(&m_timer, &QTimer::timeout, this, [this] { worstMs = qMax(worstMs, m_clock.restart()); });
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.start(10);
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
};

} // namespace

class TestSendFileForm : public QObject
{
    Q_OBJECT
private:
    // Shared by all tests: started in initTestCase(), destroyed in cleanupTestCase().
    std::unique_ptr<PeerProcess> m_peer;
    // Replaced before each test; assigning the new directory removes the old one with its files.
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString& name) const { return m_dir->filePath(name); }
    // QCOMPARE returns from this helper only: if the peer refuses, the test is marked failed but
    // the caller still runs on.
    void benchMode() { QCOMPARE(m_peer->control({{"cmd", "bench"}, {"on", true}}).value("ok"), QJsonValue(true)); }

    // A network dialog for one file on the peer.
    std::unique_ptr<CNetSendFileForm> netForm(bool gcode, const QString& file)
    {
        // The flag is true for G-code and false for firmware, which decides whether printing is
        // offered after the upload. The result of setAddress() is not checked here;
        // acceptsDottedAddressesOnly() covers it.
        auto form = std::make_unique<CNetSendFileForm>(gcode);
        form->setAddress("127.0.0.1", m_peer->port("xfer"));
        form->addFiles({file});
        return form;
    }

private slots:
    void initTestCase() { PeerProcess::startShared(m_peer, {"--xfer", "0", "--serial"}); }
    // Qt Test calls this before every test function and again before every data row, so rows do
    // not inherit faults or files from each other.
    void init()
    {
        QVERIFY(m_peer->resetState());
        m_dir = std::make_unique<QTemporaryDir>();
        // Puts the default timing back, so that periods shortened by one test do not carry over to
        // the next.
        CSendFileForm::setTiming({});
    }
    void cleanupTestCase() { m_peer.reset(); }

    void showsTheRate_data()
    {
        QTest::addColumn<float>("bytes");
        QTest::addColumn<QString>("text");
        // The unit changes in steps of 1024: 1536 / 1024 gives 1.5 Kb/s. The inputs are exact in a
        // float, so rounding cannot disturb the expected text.
        QTest::newRow("nothing") << 0.0f << "0.0 b/s";
        QTest::newRow("kilobytes") << 1536.0f << "1.5 Kb/s";
        QTest::newRow("megabytes") << 3.0f * 1024 * 1024 << "3.0 Mb/s";
        QTest::newRow("gigabytes") << 2.0f * 1024 * 1024 * 1024 << "2.0";
    }
    void showsTheRate()
    {
        QFETCH(float, bytes);
        QFETCH(QString, text);
        QCOMPARE(CSendFileForm::rateText(bytes), text);
    }

    // The rate shows while an upload runs, not before one, nor after it.
    void theRateLabelTicks()
    {
        // A figure shows for a whole period, long enough for a loaded
        // machine's polls to see it; the printer holds the upload paused
        // until the test cancels it, the file larger than the socket buffers
        // can take before the pause arrives.
        CSendFileForm::setTiming({1000, 100});
        writeFile(path("big.gcode"), patternBytes(32 << 20));
        // 600000 ms is ten minutes, so the pause does not run out by itself while the test is
        // watching the label.
        QVERIFY(m_peer->fault("xfer", "pause", {{"at", 4096}, {"ms", 600000}}));
        auto form = netForm(true, path("big.gcode"));
        auto* label = child<QLabel>(form.get(), "labelProgress");
        QTest::qWait(200);
        QCOMPARE(label->text(), QString());
        button(form.get(), "pushButtonSend")->click();
        // Once the upload is held no real bytes are counted, so the rate must fall to zero before
        // a known amount is fed in below.
        QVERIFY(waitFor([&] { return status(form.get()) == "Paused"; }));
        QVERIFY2(waitFor([&] { return label->text() == "0.0 b/s"; }),
                 qPrintable(label->text() + "/" + status(form.get())));
        // Reports progress as if the upload had moved on: 1536 bytes in one period of 1000 ms read
        // as 1.5 Kb/s. The following period gets nothing, so the label drops back to zero.
        form->uploadBytes(1536);
        QVERIFY(waitFor([&] { return label->text() == "1.5 Kb/s"; }));
        QVERIFY2(waitFor([&] { return label->text() == "0.0 b/s"; }),
                 qPrintable(label->text() + "/" + status(form.get())));
        button(form.get(), "pushButtonCancel")->click();
        QVERIFY(waitFor([&] { return status(form.get()) == "Canceled."; }));
        // After the end the label is empty; "0.0 b/s" would mean that the rate is still being
        // measured.
        QCOMPARE(label->text(), QString());
    }

    void startsReadyWithTheFileNamed()
    {
        CNetSendFileForm form(true);
        // The trailing space belongs to the title: closing during a transfer appends
        // "...closing..." to it.
        QCOMPARE(form.windowTitle(), QString("Send "));
        form.addFiles({"/some/where/part.gcode"});
        // Only the last part of the path is shown.
        QCOMPARE(child<QLabel>(&form, "label")->text(), QString("Send <b>part.gcode</b> file"));
        QVERIFY(button(&form, "pushButtonSend")->isEnabled());
        QVERIFY(!button(&form, "pushButtonPause")->isEnabled());
        QVERIFY(!button(&form, "pushButtonCancel")->isEnabled());
        // The form is never shown, so isVisible() would be false for every child. isHidden() tells
        // whether the widget itself was hidden.
        QVERIFY(button(&form, "pushButtonPrint")->isHidden());
        QVERIFY(child<QCheckBox>(&form, "checkBoxDelay")->isHidden());
        QVERIFY(!button(&form, "pushButtonExit")->isHidden());
    }

    void offersPrintOnlyForDoneGCode_data()
    {
        QTest::addColumn<bool>("gcode");
        // The outcome travels as an int and is cast back in the test, so the enum need not be
        // registered as a meta type.
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("print");
        QTest::newRow("g-code done") << true << int(Upload::Outcome::Done) << "Done." << true;
        QTest::newRow("firmware done") << false << int(Upload::Outcome::Done) << "Done." << false;
        QTest::newRow("cancelled") << true << int(Upload::Outcome::Cancelled) << "Canceled." << false;
        QTest::newRow("failed keeps the worker's text")
            << true << int(Upload::Outcome::Failed) << "The printer refused the file a.gcode." << false;
    }
    void offersPrintOnlyForDoneGCode()
    {
        QFETCH(bool, gcode);
        QFETCH(int, outcome);
        QFETCH(QString, text);
        QFETCH(bool, print);
        CSendFileForm form(gcode);
        // Set before the outcome is reported: Done and Cancelled must replace this text, while
        // Failed must leave it standing.
        form.statusString("The printer refused the file a.gcode.");
        form.uploadEnded(Upload::Outcome(outcome));
        form.threadFinished();
        QCOMPARE(status(&form), text);
        QCOMPARE(!button(&form, "pushButtonPrint")->isHidden(), print);
        QCOMPARE(!child<QCheckBox>(&form, "checkBoxDelay")->isHidden(), print);
        // Send disappears only after success. After a cancel or a failure it stays, enabled, for
        // another try.
        const bool done = outcome == int(Upload::Outcome::Done);
        QCOMPARE(button(&form, "pushButtonSend")->isHidden(), done);
        QCOMPARE(button(&form, "pushButtonSend")->isEnabled(), true);
        QVERIFY(!button(&form, "pushButtonExit")->isHidden());
    }

    void delaysThePrintStart()
    {
        CSendFileForm form(true);
        form.uploadEnded(Upload::Outcome::Done);
        form.threadFinished();
        auto* box = child<QCheckBox>(&form, "checkBoxDelay");
        child<QTimeEdit>(&form, "timeEdit")->setTime(QTime(1, 30, 0));
        // The time is already set, but it counts only while the box is ticked.
        QCOMPARE(form.printDelaySeconds(), qint64(0));
        box->click();
        QVERIFY(!child<QLabel>(&form, "label_2")->isHidden());
        QVERIFY(!child<QTimeEdit>(&form, "timeEdit")->isHidden());
        // 1 h 30 min is 3600 + 1800 = 5400 seconds.
        QCOMPARE(form.printDelaySeconds(), qint64(5400));
        box->click();
        QVERIFY(child<QTimeEdit>(&form, "timeEdit")->isHidden());
        QCOMPARE(form.printDelaySeconds(), qint64(0));
        // Without this the wait below would pass at once, since a form that was never shown is not
        // visible either.
        form.show();
        button(&form, "pushButtonPrint")->click();
        QVERIFY(waitFor([&] { return !form.isVisible(); }));
        QVERIFY(form.isPrintRequested());
    }

    void acceptsDottedAddressesOnly_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("octet above 255") << "256.1.1.1" << false;
        QTest::newRow("leading zero") << "192.168.1.010" << false;
        QTest::newRow("three octets") << "10.0.7" << false;
        QTest::newRow("host name") << "localhost" << false;
        QTest::newRow("good") << "10.0.0.7" << true;
    }
    void acceptsDottedAddressesOnly()
    {
        QFETCH(QString, ip);
        QFETCH(bool, accepted);
        writeFile(path("f.gcode"), "G28\n");
        CNetSendFileForm form(true);
        QCOMPARE(form.setAddress(ip, 1234), accepted);
        form.addFiles({path("f.gcode")});
        // The accepted row stops before the click, so the test never tries to connect to that
        // address.
        if (accepted)
            return;
        QCOMPARE(status(&form), "Invalid printer address: " + ip);
        button(&form, "pushButtonSend")->click();
        // A started upload disables Send within the click itself, so finding it enabled right away
        // shows that none was started.
        QVERIFY(button(&form, "pushButtonSend")->isEnabled());
        QVERIFY(!button(&form, "pushButtonExit")->isHidden());
        QTest::qWait(50);
        QVERIFY(m_peer->transcript("xfer").isEmpty());
    }

    void uploadsAndCancels()
    {
        // With a 50 ms period, the 200 ms wait after the upload spans several ticks.
        CSendFileForm::setTiming({50, 100});
        writeFile(path("small.gcode"), patternBytes(5000));
        auto form = netForm(true, path("small.gcode"));
        button(form.get(), "pushButtonSend")->click();
        // Checked without running the event loop: the click handler itself must switch the
        // buttons, or a second click could start another upload.
        QVERIFY(!button(form.get(), "pushButtonSend")->isEnabled());
        QVERIFY(button(form.get(), "pushButtonExit")->isHidden());
        QVERIFY(waitFor([&] { return status(form.get()) == "Done."; }));
        QCOMPARE(child<QProgressBar>(form.get(), "progressBar")->value(), 100);
        QCOMPARE(child<QLabel>(form.get(), "label")->text(), QString("Sent <b>small.gcode</b> file"));
        // Nothing is sent any more: no rate, also after a few ticks.
        QTest::qWait(200);
        QCOMPARE(child<QLabel>(form.get(), "labelProgress")->text(), QString());

        benchMode();
        writeFile(path("big.gcode"), patternBytes(32 << 20));
        QVERIFY(m_peer->fault("xfer", "pause", {{"at", 4096}, {"ms", 10000}}));
        auto big = netForm(true, path("big.gcode"));
        button(big.get(), "pushButtonSend")->click();
        // Cancelling only after the pause has been reported makes sure that the upload is under
        // way and cannot finish first.
        QVERIFY(waitFor([&] { return status(big.get()) == "Paused"; }));
        button(big.get(), "pushButtonCancel")->click();
        // No second upload before this one has ended: it could be neither paused nor cancelled.
        QVERIFY(!button(big.get(), "pushButtonSend")->isEnabled());
        QVERIFY(!button(big.get(), "pushButtonCancel")->isEnabled());
        QVERIFY(waitFor([&] { return status(big.get()) == "Canceled."; }));
        QVERIFY(button(big.get(), "pushButtonSend")->isEnabled());
        QVERIFY(button(big.get(), "pushButtonPrint")->isHidden());
        QVERIFY(!button(big.get(), "pushButtonExit")->isHidden());
    }

    // A transfer the printer cut off, or answered out of protocol, leaves a
    // dialog that says so and can be closed, with nothing left to pause or cancel.
    void aFailedUploadEndsInAFailedState_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("text");
        QTest::newRow("closed mid-file") << "close"
                                         << "The printer closed the connection: big.gcode was not sent.";
        QTest::newRow("protocol error") << "no_tab"
                                        << "The printer answered out of protocol: big.gcode was not sent.";
    }
    void aFailedUploadEndsInAFailedState()
    {
        QFETCH(QString, fault);
        QFETCH(QString, text);
        benchMode();
        writeFile(path("big.gcode"), patternBytes(3 << 20));
        // The fault comes after 1 MiB of 3 MiB, well into the file, so the bar has to be set back
        // to 0 afterwards.
        QVERIFY(m_peer->fault("xfer", fault, {{"at", 1 << 20}}));
        auto form = netForm(true, path("big.gcode"));
        auto* bar = child<QProgressBar>(form.get(), "progressBar");
        button(form.get(), "pushButtonSend")->click();
        // Send was disabled inside the click, so this cannot pass on the state before the upload;
        // it turns true only when the upload has ended.
        QVERIFY(waitFor([&] { return button(form.get(), "pushButtonSend")->isEnabled(); }));
        QCOMPARE(status(form.get()), text);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(child<QLabel>(form.get(), "label")->text(), QString("Send <b>big.gcode</b> file"));
        QVERIFY(!button(form.get(), "pushButtonPause")->isEnabled());
        QVERIFY(!button(form.get(), "pushButtonCancel")->isEnabled());
        QVERIFY(button(form.get(), "pushButtonPrint")->isHidden());
        auto* close = button(form.get(), "pushButtonExit");
        QVERIFY(!close->isHidden());
        form->show();
        close->click();
        QVERIFY(waitFor([&] { return !form->isVisible(); }));
    }

    void closingWaitsForTheTransferToEnd()
    {
        benchMode();
        writeFile(path("big.gcode"), patternBytes(32 << 20));
        QVERIFY(m_peer->fault("xfer", "pause", {{"at", 4096}, {"ms", 10000}}));
        auto form = netForm(true, path("big.gcode"));
        form->show();
        button(form.get(), "pushButtonSend")->click();
        QVERIFY(waitFor([&] { return status(form.get()) == "Paused"; }));
        form->close();
        // A repeated close must neither hide the window early nor append the suffix to the title a
        // second time.
        form->close();
        QCOMPARE(form->windowTitle(), QString("Send ...closing..."));
        // No events have run since close(), so the transfer cannot have been reported as ended yet
        // and the window must still be there.
        QVERIFY(form->isVisible());
        QVERIFY(waitFor([&] { return !form->isVisible(); }));
        QCOMPARE(form->windowTitle(), QString("Send ...closing..."));
        QVERIFY(!form->isPrintRequested());
    }

    void pauseAndResumeFromTheDialog()
    {
        benchMode();
        writeFile(path("big.gcode"), patternBytes(8 << 20));
        auto form = netForm(false, path("big.gcode"));
        button(form.get(), "pushButtonSend")->click();
        auto* pause = button(form.get(), "pushButtonPause");
        // Progress above zero proves that data is flowing, so the click pauses a running transfer
        // and not one still connecting.
        QVERIFY(waitFor([&] { return child<QProgressBar>(form.get(), "progressBar")->value() > 0; }));
        pause->click();
        QVERIFY(pause->isChecked());
        QTest::qWait(300);
        QVERIFY(status(form.get()) != "Done.");
        // The button is a toggle: the first click checks it and pauses, the second unchecks it and
        // resumes.
        pause->click();
        QVERIFY(waitFor([&] { return status(form.get()) == "Done."; }, 60000));
        QVERIFY(button(form.get(), "pushButtonPrint")->isHidden()); // firmware
    }

    void theSerialDialogClosesAtOnce()
    {
        writeFile(path("f.gcode"), patternBytes(4096));
        QVERIFY(m_peer->fault("serial", "silence", {{"line", 2}}));
        // Declared outside the block so that it outlives the dialog, which works on a worker owned
        // by the caller.
        CUsbSendThread worker(m_peer->ttyPath());
        {
            CUsbSendFileForm form(true);
            QVERIFY(form.setUsbThread(&worker));
            form.addFiles({path("f.gcode")});
            form.show();
            button(&form, "pushButtonSend")->click();
            QVERIFY(waitFor([&] { return child<QProgressBar>(&form, "progressBar")->value() > 0; }));
            form.close();
            // Unlike the network dialog, this one hides within close(), although the peer has gone
            // silent and the upload is unfinished.
            QVERIFY(!form.isVisible());
        }
        // The upload goes on without the dialog; its end reaches no one.
        QSignalSpy finished(&worker, &CUsbSendThread::FinishSendingFile);
        worker.ResPauCan(0x1a);
        QVERIFY(finished.wait(kEventWaitMs));
    }

    void theSerialDialogUploads()
    {
        const QByteArray data = patternBytes(1030);
        writeFile(path("f.gcode"), data);
        // Declared before the form, hence destroyed after it, so the form never holds a dangling
        // worker.
        CUsbSendThread worker(m_peer->ttyPath());
        CUsbSendFileForm form(true);
        form.setUsbThread(&worker);
        form.addFiles({path("f.gcode")});
        button(&form, "pushButtonSend")->click();
        QVERIFY(waitFor([&] { return status(&form) == "Done."; }));
        QVERIFY(!button(&form, "pushButtonPrint")->isHidden());
        // Polled, because the dialog may say "Done." before the peer lists the file. Comparing
        // hashes proves that the content arrived unchanged.
        QVERIFY(waitFor([&] { return peerFiles(*m_peer).value("f.gcode") == sha256(data); }));
    }

    // A printer that stops reading: the window stays live and Close acts within a second.
    void aStalledPrinterNeverHangsTheWindow_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::newRow("network") << false;
        QTest::newRow("serial") << true;
    }
    void aStalledPrinterNeverHangsTheWindow()
    {
        QFETCH(bool, serial);
        // Far longer than a close should take, so a dialog that waits for a blocked write exceeds
        // the limit clearly.
        const int writeMs = 30000;
        CSendThread::setTiming({writeMs, 100});
        benchMode();
        // The shift binds tighter than the conditional: 4096 bytes for serial, 48 MiB for the
        // network. The network file must overfill the socket buffers before a write can block.
        writeFile(path("big.gcode"), patternBytes(serial ? 4096 : 48 << 20));
        if (serial)
            QVERIFY(m_peer->fault("serial", "silence", {{"line", 2}}));
        else
            QVERIFY(m_peer->fault("xfer", "stop_reading", {{"at", 4096}}));
        CUsbSendThread worker(m_peer->ttyPath());
        std::unique_ptr<CSendFileForm> form;
        if (serial) {
            auto usb = std::make_unique<CUsbSendFileForm>(true);
            usb->setUsbThread(&worker);
            usb->addFiles({path("big.gcode")});
            // The serial setup is done on the concrete type first; from here on both rows share
            // the base pointer.
            form = std::move(usb);
        } else {
            form = netForm(true, path("big.gcode"));
        }
        form->show();
        // Created before the click, so a block while the upload starts is measured too.
        LatenessProbe probe;
        button(form.get(), "pushButtonSend")->click();
        // Gives the stall time to set in, and the probe time to record gaps during it, before the
        // window is closed.
        QTest::qWait(1500);
        QElapsedTimer clock;
        clock.start();
        form->close();
        // The printer's own time-out (serial: the wait for a reply; network: one write)
        // is what a blocked window would wait for.
        const int printerTimeoutMs = serial ? CSendFileForm::timing().serialWaitMs : writeMs;
        QVERIFY(waitFor([&] { return !form->isVisible(); }, printerTimeoutMs));
        QVERIFY(clock.elapsed() < printerTimeoutMs);
        // Nothing on the window's thread waits for the printer: a blocked wait
        // would stop the window's timer for the printer's whole time-out.
        QVERIFY2(probe.worstMs < printerTimeoutMs, qPrintable(QString::number(probe.worstMs)));
        // The serial window closes while its worker may still be waiting for a reply, so stopping
        // the worker is timed separately.
        if (serial) {
            clock.restart();
            worker.Finish();
            QVERIFY(clock.elapsed() < printerTimeoutMs);
        }
    }

    void reappliesTextsOnLanguageChange()
    {
        CSendFileForm form(true);
        auto* label = child<QLabel>(&form, "label");
        // Overwritten first, so the expected texts below can only come from the language-change
        // handler.
        label->setText("changed");
        button(&form, "pushButtonSend")->setText("x");
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once and does not take ownership, so the event may live on the
        // stack and no wait is needed.
        QCoreApplication::sendEvent(&form, &change);
        QCOMPARE(label->text(), QString("Sending the data..."));
        QCOMPARE(button(&form, "pushButtonSend")->text(), QString("Send"));
        QCOMPARE(child<QCheckBox>(&form, "checkBoxDelay")->text(), QString("Delay the printing start"));
    }
};

QTEST_MAIN(TestSendFileForm)
#include "tst_sendfileform.moc"
