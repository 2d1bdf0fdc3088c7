#include "CCameraNetworkManager.h"
#include "CMjpegWebDlg.h"
#include "CMjpegWebForm.h"
#include "PeerProcess.h"
#include "controlFormFixture.h"
#include "guiTestHelpers.h"
#include "../peer/peerClient.h"

#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <QtWebKit/QWebElement>
#include <QtWebKitWidgets/QWebFrame>
#include <QtWebKitWidgets/QWebView>

#include <memory>

namespace {

constexpr int kShortTimeoutMs = 1000;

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
        progressBar = form->findChild<QProgressBar*>(QStringLiteral("progressBar"));
        holder->show();
        if (!dialog)
            form->loadStream();
    }
    QImage picture() const { return label->pixmap(Qt::ReturnByValue).toImage(); }

    std::unique_ptr<QWidget> holder;
    CMjpegWebForm* form;
    QWebView* webView;
    QLabel* label;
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

    // The targets of the requests that reached the camera.
    QList<QByteArray> cameraRequests()
    {
        QList<QByteArray> targets;
        const QList<QByteArray> requests = peerClient::frames(m_peer->transcript("cam"), "in");
        for (const QByteArray& request : requests)
            targets << request.split(' ').value(1);
        return targets;
    }

    void setMode(const QString& mode)
    {
        QVERIFY(m_peer->control({{"cmd", "camera"}, {"mode", mode}}).value("ok").toBool());
    }

private slots:
    void initTestCase()
    {
        // A running stream must outlive the shortened time-out: only silence ends a transfer.
        CCameraNetworkManager::setDefaultTimeout(kShortTimeoutMs);
        m_peer = std::make_unique<PeerProcess>(QStringList{"--cam", "0"});
        QVERIFY(m_peer->start());
    }
    void init() { QVERIFY(m_peer->control({{"cmd", "reset"}}).value("ok").toBool()); }
    void cleanupTestCase() { m_peer.reset(); }

    void streamShowsThePageWhileItRuns_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("dock") << false;
        QTest::newRow("dialog") << true;
    }
    void streamShowsThePageWhileItRuns()
    {
        QFETCH(bool, dialog);
        BoxAnswerer boxes;
        // The address as it may come with a trailing newline.
        View view(dialog, cameraUrl() + "\n");
        QTRY_VERIFY_WITH_TIMEOUT(view.webView->isVisible(), dialog ? 2500 : 2000);
        QVERIFY(view.label->isHidden());
        QVERIFY(view.progressBar->isHidden());
        QCOMPARE(view.webView->url(), QUrl(cameraUrl() + "/"));
        QCOMPARE(cameraRequests().value(0), QByteArray("/"));
        QVERIFY(cameraRequests().contains("/?action=stream"));

        // The frames go on past the transfer time-out.
        const int sent = m_peer->transcript("cam").size();
        QTRY_VERIFY_WITH_TIMEOUT(m_peer->transcript("cam").size() > sent + 25, 10000);
        QVERIFY(boxes.boxes.isEmpty());
        QVERIFY(view.webView->isVisible());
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
        QTRY_COMPARE_WITH_TIMEOUT(view.picture().size(), QSize(640, 480), 3000);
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
        QTRY_VERIFY_WITH_TIMEOUT(!colourNear(view.picture().pixelColor(20, 20), fill, 8), 2000);
        QVERIFY(cameraRequests().count("/?action=snapshot") >= 2);
    }

    void smallSnapshotNeverReplacesThePicture()
    {
        setMode("not_found");
        QVERIFY(m_peer->fault("cam", "small_snapshot", {}, 100));
        View view(false, cameraUrl());
        const qint64 icon = view.label->pixmap(Qt::ReturnByValue).cacheKey();
        QTRY_VERIFY_WITH_TIMEOUT(cameraRequests().count("/?action=snapshot") >= 3, 5000);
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
        }
        BoxAnswerer boxes;
        QElapsedTimer clock;
        clock.start();
        View view(false, url);
        QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, 5000);
        QCOMPARE(boxes.boxes.first(), (QStringList{"Warning", QString()}));
        if (kind == "silent") {
            QCOMPARE(silent.connections, 1);
            // The transfer time-out runs on a coarse timer, which may fire up to 5 % early.
            QVERIFY2(clock.elapsed() >= kShortTimeoutMs * 95 / 100, qPrintable(QString::number(clock.elapsed())));
        }
        QTRY_VERIFY(view.form->isHidden());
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
        QTRY_COMPARE_WITH_TIMEOUT(view.picture().size(), QSize(640, 480), 3000);
        view.form->stopStream();
        QVERIFY(view.webView->isHidden());
        QVERIFY(view.label->isVisible());
        // The reload scheduled before the stop may still run once.
        QTest::qWait(1100);

        m_peer->control({{"cmd", "reset"}});
        setMode("not_found");
        view.form->loadStream();
        // Stream mode on the snapshot address: one still picture in the web view, no reloads.
        QTRY_VERIFY_WITH_TIMEOUT(view.webView->isVisible(), 2000);
        QCOMPARE(view.webView->url(), QUrl(cameraUrl() + "/?action=snapshot"));
        QTest::qWait(1200);
        QCOMPARE(cameraRequests(), QList<QByteArray>{"/?action=snapshot"});

        // A new address brings the plain page back.
        view.form->stopStream();
        view.form->setUrl(cameraUrl());
        view.form->loadStream();
        QTRY_VERIFY_WITH_TIMEOUT(cameraRequests().contains("/"), 2000);
    }

    void navigationStaysOnTheCamera()
    {
        PageServer camera;
        PageServer elsewhere;
        camera.pages["/"] = "<html><body style=\"margin:0\">"
                            "<a id=\"other\" href=\"" + elsewhere.url().toLatin1() + "/\">other</a><br>"
                            "<a id=\"blank\" target=\"_blank\" href=\"/popup\">blank</a><br>"
                            "<button id=\"open\" onclick=\"window.open('/window')\">open</button><br>"
                            "<a id=\"same\" href=\"/next\">same</a>"
                            "<script>document.title = 'scripted'</script></body></html>";
        camera.pages["/next"] = "<html><body>next</body></html>";
        BoxAnswerer boxes;
        CMjpegWebDlg dialog(camera.url());
        dialog.show();
        auto* webView = dialog.findChild<QWebView*>(QStringLiteral("webView"));
        QTRY_VERIFY_WITH_TIMEOUT(webView->isVisible(), 2500);
        QTRY_VERIFY(!webView->page()->mainFrame()->findFirstElement("#same").isNull());
        QCOMPARE(webView->title(), QStringLiteral("scripted"));
        const int windows = QApplication::topLevelWidgets().size();

        for (const char* id : {"#other", "#blank", "#open", "#same"}) {
            const QRect box = webView->page()->mainFrame()->findFirstElement(id).geometry();
            QTest::mouseClick(webView, Qt::LeftButton, {}, box.center());
        }
        // The link on the camera is followed, the others lead nowhere.
        QTRY_COMPARE_WITH_TIMEOUT(webView->url(), QUrl(camera.url() + "/next"), 2000);
        QCOMPARE(camera.paths, (QList<QByteArray>{"/", "/next"}));
        QCOMPARE(elsewhere.connections, 0);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QVERIFY(boxes.boxes.isEmpty());
    }
};

QTEST_MAIN(TestCameraView)
#include "tst_cameraview.moc"
