#include "../peer/peerClient.h"
#include "PeerProcess.h"
#include "controlFormFixture.h"
#include "dashboard/CCameraNetworkManager.h"
#include "dashboard/CMjpegStreamParser.h"
#include "dashboard/CMjpegStreamReader.h"
#include "dashboard/CMjpegWebDlg.h"
#include "dashboard/CMjpegWebForm.h"
#include "dashboard/CameraPage.h"
#include "eventWait.h"
#include "guiTestHelpers.h"
#include "processMemory.h"

#include <QJsonArray>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <QtWebKit/QWebElement>
#include <QtWebKitWidgets/QWebFrame>
#include <QtWebKitWidgets/QWebView>

#include <memory>

namespace {

// Shortened time-outs, still seconds past a loaded machine's gaps between frames.
constexpr int kShortTimeoutMs = 3000;
constexpr int kStallTimeoutMs = 5000;
// The longest wait for a frame to be drawn, on a loaded machine.
constexpr int kFrameWaitMs = kEventWaitMs;
// The longest wait for hundreds of frames to be sent.
constexpr int kStreamWaitMs = 120000;
// A minute of a 50 fps stream, for memory that must stay flat.
constexpr int kFlatIntervalMs = 20;
constexpr int kFlatFrames = 3000;

// A small web server on 127.0.0.1: it answers the paths it knows with their
// page, others with 404, and records every request's path. A silent server
// accepts and never answers.
class PageServer : public QObject
{
public:
    explicit PageServer(bool silent = false) : m_silent(silent)
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                ++connections;
                if (!m_silent)
                    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            }
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    QMap<QByteArray, QByteArray> pages;
    QList<QByteArray> paths;
    int connections = 0;

private:
    void answer(QTcpSocket* socket)
    {
        m_requests[socket] += socket->readAll();
        const QByteArray& request = m_requests[socket];
        if (!request.contains("\r\n\r\n"))
            return;
        const QByteArray path = request.split(' ').value(1);
        paths << path;
        const bool known = pages.contains(path);
        const QByteArray body = known ? pages.value(path) : QByteArray("<html><body>Not Found</body></html>");
        socket->write((known ? "HTTP/1.0 200 OK" : "HTTP/1.0 404 Not Found") + QByteArray("\r\nContent-Type: text/html")
                      + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    bool m_silent;
    QMap<QTcpSocket*, QByteArray> m_requests;
};

// One camera view under test: the dock's (in a holder standing for the dock)
// or the dialog's, shown and loading.
struct View
{
    View(bool dialog, const QString& url)
    {
        if (dialog) {
            holder = std::make_unique<CMjpegWebDlg>(url);
            form = holder->findChild<CMjpegWebForm*>();
        } else {
            holder = std::make_unique<QWidget>();
            form = new CMjpegWebForm(holder.get());
            form->setUrl(url);
        }
        webView = form->findChild<QWebView*>(QStringLiteral("webView"));
        label = form->findChild<QLabel*>(QStringLiteral("label"));
        pagePicture = form->findChild<QLabel*>(QStringLiteral("pagePicture"));
        progressBar = form->findChild<QProgressBar*>(QStringLiteral("progressBar"));
        holder->show();
        if (!dialog)
            form->loadStream();
    }
    QImage picture() const { return label->pixmap(Qt::ReturnByValue).toImage(); }
    // The camera page as the view shows it, the stream's frame on its picture.
    QImage page() const { return webView->grab().toImage(); }
    // Where the page shows its picture, in the web view.
    QRect pictureBox() const
    {
        QWebFrame* frame = webView->page()->mainFrame();
        return frame->findFirstElement(QStringLiteral("img")).geometry().translated(-frame->scrollPosition());
    }

    std::unique_ptr<QWidget> holder;
    CMjpegWebForm* form;
    QWebView* webView;
    QLabel* label;
    QLabel* pagePicture;
    QProgressBar* progressBar;
};

} // namespace

using ControlFormTest::BoxAnswerer;

class TestCameraView : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PeerProcess> m_peer;

    QString cameraUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_peer->port("cam")); }

    // The targets of the requests that reached the camera, from its short statistics
    // rather than its transcript, which holds every frame of a stream.
    QList<QByteArray> cameraRequests()
    {
        QList<QByteArray> targets;
        const QJsonArray list = m_peer->control({{"cmd", "stats"}, {"service", "cam"}}).value("targets").toArray();
        for (const QJsonValue& target : list)
            targets << target.toString().toLatin1();
        return targets;
    }

    void setMode(const QString& mode, int intervalMs = 100)
    {
        QVERIFY(m_peer->control({{"cmd", "camera"}, {"mode", mode}, {"interval_ms", intervalMs}}).value("ok").toBool());
    }

    // The stream's parts the camera has written so far.
    int framesSent() { return m_peer->control({{"cmd", "stats"}, {"service", "cam"}}).value("frames").toInt(); }

private slots:
    void initTestCase()
    {
        // A running stream must outlive the shortened time-out: only silence ends a transfer.
        CCameraNetworkManager::setDefaultTimeout(kShortTimeoutMs);
        CMjpegStreamReader::setDefaultStallTimeout(kStallTimeoutMs);
        m_peer = std::make_unique<PeerProcess>(QStringList{"--cam", "0"});
        QVERIFY(m_peer->start());
    }
    void init() { QVERIFY(m_peer->control({{"cmd", "reset"}}).value("ok").toBool()); }
    void cleanupTestCase() { m_peer.reset(); }

    void streamParser_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("maxFrame");
        QTest::addColumn<QList<QByteArray>>("frames");
        QTest::addColumn<int>("state");
        const int running = int(CMjpegStreamParser::State::Running);
        const int ended = int(CMjpegStreamParser::State::Ended);
        const int failed = int(CMjpegStreamParser::State::Failed);
        const QByteArray type = "multipart/x-mixed-replace;boundary=b";
        QTest::newRow("lengths") << type
                                 << QByteArray(
                                        "--b\r\nContent-Type: image/jpeg\r\nContent-Length: 8\r\n\r\nab\r\n--bc\r\n"
                                        "--b\r\ncontent-length:2\r\n\r\nde\r\n")
                                 << 64 << QList<QByteArray>{"ab\r\n--bc", "de"} << running;
        QTest::newRow("no lengths") << type << QByteArray("--b\r\n\r\nab\r\n--b\r\nContent-Length: x\r\n\r\nde\r\n--b")
                                    << 64 << QList<QByteArray>{"ab", "de"} << running;
        QTest::newRow("preamble, bare line feeds, dashed and quoted boundary")
            << QByteArray("Multipart/X-Mixed-Replace; charset=x; boundary=\"--b\"")
            << QByteArray("junk\n----b \nContent-Length: 1\n\nx\n--b\n\ny\n--b\n") << 64 << QList<QByteArray>{"x", "y"}
            << running;
        QTest::newRow("closing delimiter") << type << QByteArray("--b\r\n\r\nab\r\n--b--\r\n--b\r\n\r\ncd\r\n--b") << 64
                                           << QList<QByteArray>{"ab"} << ended;
        QTest::newRow("length over the cap")
            << type << QByteArray("--b\r\nContent-Length: 65\r\n\r\n") << 64 << QList<QByteArray>{} << failed;
        QTest::newRow("part over the cap")
            << type << QByteArray("--b\r\n\r\n") + QByteArray(65, 'x') << 64 << QList<QByteArray>{} << failed;
        QTest::newRow("no boundary within the cap")
            << type << QByteArray(80, '-') << 64 << QList<QByteArray>{} << failed;
        QTest::newRow("headers without end")
            << type << "--b\r\n" + QByteArray(20000, 'h') << 64 << QList<QByteArray>{} << failed;
        QTest::newRow("no boundary named") << QByteArray("multipart/x-mixed-replace") << QByteArray("--\r\n\r\nab")
                                           << 64 << QList<QByteArray>{} << failed;
    }
    // Whole, then a byte at a time: the same frames, only the newest kept.
    void streamParser()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(int, maxFrame);
        QFETCH(QList<QByteArray>, frames);
        QFETCH(int, state);
        const QByteArray boundary = CMjpegStreamParser::boundaryOf(contentType);
        CMjpegStreamParser whole(boundary, maxFrame);
        QCOMPARE(whole.feed(body), frames.size());
        QCOMPARE(whole.takeFrame(), frames.value(frames.size() - 1));
        QCOMPARE(int(whole.state()), state);
        QVERIFY(whole.takeFrame().isEmpty());

        CMjpegStreamParser bytewise(boundary, maxFrame);
        QList<QByteArray> taken;
        for (char byte : body) {
            bytewise.feed(QByteArray(1, byte));
            if (const QByteArray frame = bytewise.takeFrame(); !frame.isEmpty())
                taken << frame;
        }
        QCOMPARE(taken, frames);
        QCOMPARE(int(bytewise.state()), state);
        QVERIFY(CMjpegStreamParser::boundaryOf("text/html; boundary=b").isEmpty());
    }

    void streamDrawsItsFramesInTheLabel_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("dock") << false;
        QTest::newRow("dialog") << true;
    }
    void streamDrawsItsFramesInTheLabel()
    {
        QFETCH(bool, dialog);
        BoxAnswerer boxes;
        // The address as it may come with a trailing newline.
        View view(dialog, cameraUrl() + "\n");
        // The 640 x 480 frames as the web view would show them: half size in the dock.
        QTRY_COMPARE_WITH_TIMEOUT(view.picture().size(), dialog ? QSize(640, 480) : QSize(320, 240), kFrameWaitMs);
        QVERIFY(view.label->isVisible());
        QVERIFY(view.webView->isHidden());
        QVERIFY(view.progressBar->isHidden());

        // Frame after frame another colour, on past the transfer time-out.
        QColor shown = view.picture().pixelColor(10, 10);
        QCOMPARE(shown.alpha(), 255);
        for (int change = 0; change < 15; ++change) {
            QTRY_VERIFY_WITH_TIMEOUT(!colourNear(view.picture().pixelColor(10, 10), shown, 16), kFrameWaitMs);
            shown = view.picture().pixelColor(10, 10);
        }
        COMPARE_PIXEL(view.picture().pixelColor(view.picture().width() - 10, view.picture().height() - 10), shown, 16);
        // One request, read by the view itself.
        QCOMPARE(cameraRequests(), QList<QByteArray>{"/"});
        QVERIFY(boxes.boxes.isEmpty());
        QVERIFY(view.form->isVisible());
    }

    void stopEndsTheRequestAndARestartReadsAgain()
    {
        BoxAnswerer boxes;
        View view(false, cameraUrl());
        QTRY_COMPARE_WITH_TIMEOUT(view.picture().size(), QSize(320, 240), kFrameWaitMs);
        view.form->stopStream();
        QTRY_VERIFY_WITH_TIMEOUT(peerClient::hasEvent(m_peer->transcript("cam"), "closed"), kFrameWaitMs);
        // The last picture stays.
        const qint64 last = view.label->pixmap(Qt::ReturnByValue).cacheKey();
        QTest::qWait(300);
        QCOMPARE(view.label->pixmap(Qt::ReturnByValue).cacheKey(), last);
        QVERIFY(view.label->isVisible());

        view.form->loadStream();
        QTRY_VERIFY_WITH_TIMEOUT(view.label->pixmap(Qt::ReturnByValue).cacheKey() != last, kFrameWaitMs);
        QCOMPARE(cameraRequests(), (QList<QByteArray>{"/", "/"}));
        QVERIFY(boxes.boxes.isEmpty());
    }

    void brokenStreamWarnsAndClosesTheView_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("ends") << QStringLiteral("end");
        QTest::newRow("stalls while bytes still come") << QStringLiteral("stall");
    }
    void brokenStreamWarnsAndClosesTheView()
    {
        QFETCH(QString, fault);
        QVERIFY(m_peer->fault("cam", fault, {{"after", 2}}));
        BoxAnswerer boxes;
        View view(false, cameraUrl());
        QTRY_COMPARE_WITH_TIMEOUT(view.picture().size(), QSize(320, 240), kFrameWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, kEventWaitMs);
        QCOMPARE(boxes.boxes.first(),
                 (QStringList{"Warning", QStringLiteral("The camera stream at %1 stopped.").arg(cameraUrl())}));
        QTRY_VERIFY_WITH_TIMEOUT(view.form->isHidden(), kEventWaitMs);
        QVERIFY(view.holder->isVisible());
    }

    // A broken stream closes the view once its warning is read; the next start
    // shows the camera again, also when it comes while the warning is open,
    // and nothing is read into the closed view meanwhile.
    void startAfterABrokenStreamShowsTheCamera_data()
    {
        QTest::addColumn<bool>("warningOpen");
        QTest::newRow("after the warning") << false;
        QTest::newRow("while the warning is open") << true;
    }
    void startAfterABrokenStreamShowsTheCamera()
    {
        QFETCH(bool, warningOpen);
        QVERIFY(m_peer->fault("cam", "end", {{"after", 2}}));
        View view(false, cameraUrl());
        QPointer<QMessageBox> box;
        QTRY_VERIFY_WITH_TIMEOUT((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())), kEventWaitMs);
        QCOMPARE(box->text(), QStringLiteral("The camera stream at %1 stopped.").arg(cameraUrl()));
        if (!warningOpen) {
            box->button(QMessageBox::Ok)->click();
            QTRY_VERIFY_WITH_TIMEOUT(view.form->isHidden(), kEventWaitMs);
            QTest::qWait(200);
            QCOMPARE(cameraRequests().size(), 1);
        }
        // The camera sector off and on again.
        view.form->stopStream();
        view.form->loadStream();
        if (warningOpen)
            box->button(QMessageBox::Ok)->click();
        const qint64 last = view.label->pixmap(Qt::ReturnByValue).cacheKey();
        QTRY_VERIFY_WITH_TIMEOUT(view.form->isVisible() && view.label->pixmap(Qt::ReturnByValue).cacheKey() != last,
                                 kFrameWaitMs);
        // Past the close that followed the warning.
        QTest::qWait(300);
        QVERIFY(view.form->isVisible());
        QCOMPARE(cameraRequests(), (QList<QByteArray>{"/", "/"}));
    }

    // Whatever the camera sends, the view keeps its newest frame only.
    void memoryStaysFlatOverSixHundredFrames()
    {
        setMode("stream", 5);
        BoxAnswerer boxes;
        View view(false, cameraUrl());
        QTRY_VERIFY_WITH_TIMEOUT(framesSent() >= 100, kEventWaitMs);
        const qint64 before = statusKiB("VmRSS");
        const int sent = framesSent();
        QTRY_VERIFY_WITH_TIMEOUT(framesSent() >= sent + 600, kEventWaitMs);
        const qint64 grown = statusKiB("VmRSS") - before;
        QVERIFY2(before > 0 && grown < 4 * 1024, qPrintable(QString("grew by %1 KiB").arg(grown)));
        QVERIFY(boxes.boxes.isEmpty());
        QVERIFY(view.webView->isHidden());
    }

    void notFoundSwitchesToSnapshots_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("dock") << false;
        QTest::newRow("dialog") << true;
    }
    void notFoundSwitchesToSnapshots()
    {
        QFETCH(bool, dialog);
        setMode("not_found");
        View view(dialog, cameraUrl());
        QTRY_COMPARE_WITH_TIMEOUT(view.picture().size(), QSize(640, 480), kEventWaitMs);
        QCOMPARE(view.webView->url(), QUrl(cameraUrl() + "/?action=snapshot"));
        QVERIFY(view.webView->isHidden());
        QVERIFY(view.label->isVisible());
        QVERIFY(view.progressBar->isHidden());
        // The whole picture, not the zoomed element's share of it: the fill reaches the far corner.
        const QImage first = view.picture();
        const QColor fill = first.pixelColor(20, 20);
        QCOMPARE(fill.alpha(), 255);
        COMPARE_PIXEL(first.pixelColor(620, 460), fill, 8);
        // About once a second a new picture.
        QTRY_VERIFY_WITH_TIMEOUT(!colourNear(view.picture().pixelColor(20, 20), fill, 8), kEventWaitMs);
        QVERIFY(cameraRequests().count("/?action=snapshot") >= 2);
    }

    void smallSnapshotNeverReplacesThePicture()
    {
        setMode("not_found");
        QVERIFY(m_peer->fault("cam", "small_snapshot", {}, 100));
        View view(false, cameraUrl());
        const qint64 icon = view.label->pixmap(Qt::ReturnByValue).cacheKey();
        QTRY_VERIFY_WITH_TIMEOUT(cameraRequests().count("/?action=snapshot") >= 3, kEventWaitMs);
        QCOMPARE(view.label->pixmap(Qt::ReturnByValue).cacheKey(), icon);
        QVERIFY(view.webView->isHidden());
    }

    void failedLoadWarnsAndClosesTheView_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("no server") << QStringLiteral("closed");
        QTest::newRow("address refused by the guard") << QStringLiteral("guard");
        QTest::newRow("silent server") << QStringLiteral("silent");
        QTest::newRow("snapshot also not found") << QStringLiteral("snapshot");
    }
    void failedLoadWarnsAndClosesTheView()
    {
        QFETCH(QString, kind);
        PageServer silent(true);
        QString url = cameraUrl();
        QString failed;
        if (kind == "closed") {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            url = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
        } else if (kind == "guard") {
            url = QStringLiteral("http://127.0.0.2:%1").arg(m_peer->port("cam"));
            QTest::ignoreMessage(QtWarningMsg, "Loopback only: connection to 127.0.0.2 refused");
        } else if (kind == "silent") {
            url = silent.url();
        } else {
            setMode("not_found");
            QVERIFY(m_peer->fault("cam", "snapshot_not_found"));
            failed = url + "/?action=snapshot";
        }
        BoxAnswerer boxes;
        QElapsedTimer clock;
        clock.start();
        View view(false, url);
        QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, kEventWaitMs);
        QCOMPARE(boxes.boxes.first(), (QStringList{"Warning", QStringLiteral("The camera at %1 could not be loaded.")
                                                                  .arg(failed.isEmpty() ? url : failed)}));
        if (kind == "silent") {
            QCOMPARE(silent.connections, 1);
            // The transfer time-out runs on a coarse timer, which may fire up to 5 % early.
            QVERIFY2(clock.elapsed() >= kShortTimeoutMs * 95 / 100, qPrintable(QString::number(clock.elapsed())));
        }
        QTRY_VERIFY_WITH_TIMEOUT(view.form->isHidden(), kEventWaitMs);
        QVERIFY(view.holder->isVisible());
    }

    void failedLoadInTheCameraWindowKeepsItOpen()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        CMjpegWebDlg dialog(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
        auto* form = dialog.findChild<CMjpegWebForm*>();
        BoxAnswerer boxes;
        bool openAfterClose = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &dialog, [&] {
            if (boxes.boxes.size() == 1 && form->isHidden()) {
                openAfterClose = dialog.isVisible();
                dialog.done(QDialog::Accepted);
            }
        });
        watch.start(10);
        QTimer::singleShot(10000, &dialog, &QDialog::reject);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(openAfterClose);
    }

    void restartAfterSwitchLoadsTheSnapshotAddressOnce()
    {
        setMode("not_found");
        View view(false, cameraUrl());
        auto* reload = view.form->findChild<QTimer*>(QStringLiteral("snapshotReload"));
        QVERIFY(reload);
        QTRY_COMPARE_WITH_TIMEOUT(view.picture().size(), QSize(640, 480), kEventWaitMs);
        // Stopped between two snapshots: no load under way, and the next one is cancelled.
        QTRY_VERIFY_WITH_TIMEOUT(reload->isActive(), kEventWaitMs);
        view.form->stopStream();
        QVERIFY(!reload->isActive());
        QVERIFY(view.webView->isHidden());
        QVERIFY(view.label->isVisible());

        m_peer->control({{"cmd", "reset"}});
        setMode("not_found");
        QSignalSpy loaded(view.webView, &QWebView::loadFinished);
        view.form->loadStream();
        // Stream mode on the snapshot address: one still picture in the web view, no reloads.
        QVERIFY(loaded.wait(kEventWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(view.webView->isVisible(), kEventWaitMs);
        QCOMPARE(view.webView->url(), QUrl(cameraUrl() + "/?action=snapshot"));
        QVERIFY(!reload->isActive());
        // The view's look at the answer, then the web view's load.
        QCOMPARE(cameraRequests(), (QList<QByteArray>{"/?action=snapshot", "/?action=snapshot"}));

        // A new address brings the plain page back.
        view.form->stopStream();
        view.form->setUrl(cameraUrl());
        view.form->loadStream();
        QTRY_VERIFY_WITH_TIMEOUT(cameraRequests().contains("/"), kEventWaitMs);
    }

    void pictureAddressOfAPage_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("picture");
        QTest::newRow("camera server page") << QByteArray("<html><body><img src=\"/?action=stream\"></body></html>")
                                            << "http://cam:8080/?action=stream";
        QTest::newRow("upper case, single quotes, other attributes first")
            << QByteArray("<BODY><IMG alt='a > b' width=640 SRC='/stream.mjpg?x=1&amp;y=2'/></BODY>")
            << "http://cam:8080/stream.mjpg?x=1&y=2";
        QTest::newRow("bare value relative to the page's folder")
            << QByteArray("<img\nsrc=feed.mjpg>") << "http://cam:8080/cam/feed.mjpg";
        QTest::newRow("comment, script, style and an image without source skipped")
            << QByteArray("<!-- <img src=\"/old\"> --><script>var s = '<img src=\"/js\">';</script>"
                          "<style>img{}</style><img alt=\"x\"><img src=\"/live\">")
            << "http://cam:8080/live";
        QTest::newRow("another host") << QByteArray("<img src=\"http://elsewhere:81/s\">") << "http://elsewhere:81/s";
        QTest::newRow("no picture") << QByteArray("<html><body>Camera off</body></html>") << QString();
        QTest::newRow("empty source") << QByteArray("<img src=\"\">") << QString();
        QTest::newRow("page ends inside the tag") << QByteArray("<img src=\"/stream") << QString();
        QTest::newRow("comment without end") << QByteArray("<!-- <img src=\"/a\">") << QString();
    }
    void pictureAddressOfAPage()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, picture);
        const QUrl pageUrl(QStringLiteral("http://cam:8080/cam/index.html"));
        const QUrl found = CameraPage::pictureAddress(page, pageUrl);
        QCOMPARE(found, picture.isEmpty() ? QUrl() : QUrl(picture));
        QCOMPARE(CameraPage::onCamera(found, pageUrl), !picture.isEmpty() && found.host() == "cam");
    }

    // The page as the camera serves it, its picture live at its place; the
    // view reads the stream, the page never does.
    void cameraPageStreamsAtThePicturesPlace_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("dock") << false;
        QTest::newRow("dialog") << true;
    }
    void cameraPageStreamsAtThePicturesPlace()
    {
        QFETCH(bool, dialog);
        setMode("page", 5);
        BoxAnswerer boxes;
        View view(dialog, cameraUrl());
        QTRY_VERIFY_WITH_TIMEOUT(view.pagePicture->isVisible(), kStreamWaitMs);
        QVERIFY(view.webView->isVisible());
        QVERIFY(view.label->isHidden());
        QVERIFY(view.progressBar->isHidden());
        // The 640 x 480 picture as the page shows it: half size in the dock.
        QCOMPARE(view.pictureBox().size(), dialog ? QSize(640, 480) : QSize(320, 240));
        QCOMPARE(view.pagePicture->geometry(), view.pictureBox());

        // 600 frames read, the newest kept only.
        QTRY_VERIFY_WITH_TIMEOUT(framesSent() >= 100, kStreamWaitMs);
        const qint64 before = statusKiB("VmRSS");
        const int sent = framesSent();
        QTRY_VERIFY_WITH_TIMEOUT(framesSent() >= sent + 600, kStreamWaitMs);
        const qint64 grown = statusKiB("VmRSS") - before;
        QVERIFY2(before > 0 && grown < 4 * 1024, qPrintable(QString("grew by %1 KiB").arg(grown)));
        // Frame after frame another colour at the picture's place.
        const QPoint inside = view.pictureBox().topLeft() + QPoint(10, 10);
        QColor shown = view.page().pixelColor(inside);
        QCOMPARE(shown.alpha(), 255);
        for (int change = 0; change < 10; ++change) {
            QTRY_VERIFY_WITH_TIMEOUT(!colourNear(view.page().pixelColor(inside), shown, 16), kFrameWaitMs);
            shown = view.page().pixelColor(inside);
        }
        // The whole picture in the box: the frame's fill reaches its far corner.
        const QImage page = view.page();
        COMPARE_PIXEL(page.pixelColor(view.pictureBox().bottomRight() - QPoint(10, 10)), page.pixelColor(inside), 16);
        // The page, then its stream by the view's reader, then the page in the web view.
        const QList<QByteArray> requests = cameraRequests();
        QVERIFY2(requests == (QList<QByteArray>{"/", "/?action=stream", "/"}), requests.join(' ').constData());
        QVERIFY(boxes.boxes.isEmpty());
    }

    // A camera server whose page shows its stream from another port of the
    // same host: the view reads that stream itself and draws it at the
    // picture's place, and memory stays flat over a minute of frames.
    void pageStreamOnAnotherPort()
    {
        PeerProcess stream(QStringList{"--cam", "0"});
        QVERIFY(stream.start());
        QVERIFY(stream.control({{"cmd", "camera"}, {"mode", "stream"}, {"interval_ms", kFlatIntervalMs}})
                    .value("ok")
                    .toBool());
        const QString picture = QStringLiteral("http://127.0.0.1:%1/?action=stream").arg(stream.port("cam"));
        QVERIFY(m_peer->control({{"cmd", "camera"}, {"mode", "page"}, {"picture", picture}}).value("ok").toBool());
        const auto streamStats = [&stream] { return stream.control({{"cmd", "stats"}, {"service", "cam"}}); };
        BoxAnswerer boxes;
        View view(false, cameraUrl());
        QTRY_VERIFY_WITH_TIMEOUT(view.pagePicture->isVisible(), kStreamWaitMs);
        const QPoint inside = view.pictureBox().topLeft() + QPoint(10, 10);
        QColor shown = view.page().pixelColor(inside);
        QCOMPARE(shown.alpha(), 255);
        for (int change = 0; change < 5; ++change) {
            QTRY_VERIFY_WITH_TIMEOUT(!colourNear(view.page().pixelColor(inside), shown, 16), kFrameWaitMs);
            shown = view.page().pixelColor(inside);
        }

        const qint64 before = statusKiB("VmRSS");
        const int sent = streamStats().value("frames").toInt();
        QTRY_VERIFY_WITH_TIMEOUT(streamStats().value("frames").toInt() >= sent + kFlatFrames, 4 * kStreamWaitMs);
        const qint64 grown = statusKiB("VmRSS") - before;
        QVERIFY2(before > 0 && grown < 4 * 1024, qPrintable(QString("grew by %1 KiB").arg(grown)));
        QTRY_VERIFY_WITH_TIMEOUT(!colourNear(view.page().pixelColor(inside), shown, 16), kFrameWaitMs);
        // The page twice (the view's look, then the web view's load), the stream once, by the view.
        QCOMPARE(cameraRequests(), (QList<QByteArray>{"/", "/"}));
        QCOMPARE(streamStats().value("targets").toArray().size(), 1);
        QVERIFY(boxes.boxes.isEmpty());
    }

    // A stream on the page that the view does not read itself (not the page's
    // first picture) is cut off at its headers: the web view never buffers it.
    void streamTheViewDoesNotReadIsCutOff()
    {
        setMode("stream", 5);
        PageServer camera;
        camera.pages["/"] =
            "<html><body><img src=\"/still\"><img src=\"" + cameraUrl().toLatin1() + "/?action=stream\"></body></html>";
        BoxAnswerer boxes;
        View view(false, camera.url());
        QTRY_VERIFY_WITH_TIMEOUT(view.webView->isVisible(), kFrameWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(cameraRequests().contains("/?action=stream"), kFrameWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(peerClient::hasEvent(m_peer->transcript("cam"), "closed"), kFrameWaitMs);
        const int sent = framesSent();
        QTest::qWait(300);
        QCOMPARE(framesSent(), sent);
        QVERIFY(boxes.boxes.isEmpty());
    }

    void cameraPageStopStartAndServerRestart()
    {
        PeerProcess camera(QStringList{"--cam", "0"});
        QVERIFY(camera.start());
        const quint16 port = camera.port("cam");
        QVERIFY(camera.control({{"cmd", "camera"}, {"mode", "page"}}).value("ok").toBool());
        const QString url = QStringLiteral("http://127.0.0.1:%1").arg(port);
        BoxAnswerer boxes;
        View view(false, url);
        QTRY_VERIFY_WITH_TIMEOUT(view.pagePicture->isVisible(), kStreamWaitMs);

        // A stop ends the stream and shows the label; a start shows the live page again.
        view.form->stopStream();
        QVERIFY(view.webView->isHidden());
        QVERIFY(view.label->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(peerClient::hasEvent(camera.transcript("cam"), "closed"), kFrameWaitMs);
        view.form->loadStream();
        QTRY_VERIFY_WITH_TIMEOUT(view.pagePicture->isVisible(), kStreamWaitMs);
        const QPoint inside = view.pictureBox().topLeft() + QPoint(10, 10);
        const QColor shown = view.page().pixelColor(inside);
        QTRY_VERIFY_WITH_TIMEOUT(!colourNear(view.page().pixelColor(inside), shown, 16), kFrameWaitMs);

        // The server goes: the box says which stream stopped, and the view closes.
        camera.stop();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, kEventWaitMs);
        QCOMPARE(boxes.boxes.first(),
                 (QStringList{"Warning", QStringLiteral("The camera stream at %1/?action=stream stopped.").arg(url)}));
        QTRY_VERIFY_WITH_TIMEOUT(view.form->isHidden(), kEventWaitMs);
        QVERIFY(view.holder->isVisible());

        // Back on the same port: a camera window streams the page again.
        PeerProcess again(QStringList{"--cam", QString::number(port)});
        QVERIFY(again.start());
        QVERIFY(again.control({{"cmd", "camera"}, {"mode", "page"}}).value("ok").toBool());
        View window(true, url);
        QTRY_VERIFY_WITH_TIMEOUT(window.pagePicture->isVisible(), kStreamWaitMs);
        QCOMPARE(boxes.boxes.size(), 1);
    }

    void navigationStaysOnTheCamera()
    {
        PageServer camera;
        PageServer elsewhere;
        camera.pages["/"] = "<html><body style=\"margin:0\">"
                            "<a id=\"other\" href=\""
                            + elsewhere.url().toLatin1()
                            + "/\">other</a><br>"
                              "<a id=\"blank\" target=\"_blank\" href=\"/popup\">blank</a><br>"
                              "<button id=\"open\" onclick=\"window.open('/window')\">open</button><br>"
                              "<a id=\"same\" href=\"/next\">same</a>"
                              "<script>document.title = 'scripted'</script></body></html>";
        camera.pages["/next"] = "<html><body>next</body></html>";
        BoxAnswerer boxes;
        CMjpegWebDlg dialog(camera.url());
        dialog.show();
        auto* webView = dialog.findChild<QWebView*>(QStringLiteral("webView"));
        QTRY_VERIFY_WITH_TIMEOUT(webView->isVisible(), kEventWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!webView->page()->mainFrame()->findFirstElement("#same").isNull(), kEventWaitMs);
        QCOMPARE(webView->title(), QStringLiteral("scripted"));
        const int windows = QApplication::topLevelWidgets().size();

        for (const char* id : {"#other", "#blank", "#open", "#same"}) {
            const QRect box = webView->page()->mainFrame()->findFirstElement(id).geometry();
            QTest::mouseClick(webView, Qt::LeftButton, {}, box.center());
        }
        // The link on the camera is followed, the others lead nowhere.
        QTRY_COMPARE_WITH_TIMEOUT(webView->url(), QUrl(camera.url() + "/next"), kEventWaitMs);
        QCOMPARE(camera.paths, (QList<QByteArray>{"/", "/", "/next"}));
        QCOMPARE(elsewhere.connections, 0);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QVERIFY(boxes.boxes.isEmpty());
    }
};

QTEST_MAIN(TestCameraView)
#include "tst_cameraview.moc"
