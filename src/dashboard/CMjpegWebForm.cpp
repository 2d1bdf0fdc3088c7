/*
 * Shows a camera as frames in a label or as a page in a web view. loadStream() asks the stream
 * reader first: plain MJPEG frames are decoded into the label, an answer that is no stream is
 * loaded by the web view, and for a page around a stream the frames are drawn over the page's
 * picture. If the loaded page says "Not Found", the form turns to single snapshots, which a timer
 * reloads. Failures meet in failView(), which warns and then closes the view.
 */
#include "dashboard/CMjpegWebForm.h"

#include "app/MessageBoxes.h"
#include "dashboard/CCameraNetworkManager.h"
#include "dashboard/CCameraWebPage.h"
#include "dashboard/CMjpegStreamReader.h"
#include "dashboard/MjpegFrame.h"
#include "ui_WebViewWidget.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QtWebKit/QWebElement>
#include <QtWebKit/QWebSettings>
#include <QtWebKitWidgets/QWebFrame>

#include <utility>

namespace {

// Appended to the camera's address to ask for one picture instead of a stream.
const QString kSnapshotQuery = QStringLiteral("/?action=snapshot");

} // namespace

// The small view: label and web view get half the picture's width and height, and zoom 0.5 makes
// the page fit. It loads nothing until loadStream() is called.
CMjpegWebForm::CMjpegWebForm(QWidget* parent) : QWidget(parent), ui(new Ui::WebViewWidget)
{
    buildForm();
    ui->label->setFixedSize(kPictureWidth / 2, kPictureHeight / 2);
    ui->webView->setFixedSize(kPictureWidth / 2, kPictureHeight / 2);
    ui->progressBar->hide();
    ui->webView->setZoomFactor(0.5);
    resize((width() - kPictureWidth) / 2, height() / 2);
}

CMjpegWebForm::CMjpegWebForm(const QString& url, QWidget* parent)
    : QWidget(parent), ui(new Ui::WebViewWidget), m_sUrl(url)
{
    buildForm();
    ui->webView->setZoomFactor(1);
    resize(width() - kPictureWidth, height());
    // The full-size view starts by itself. The timer is bound to this form, so it does not fire
    // once the form is deleted.
    QTimer::singleShot(500, this, &CMjpegWebForm::loadStream);
}

CMjpegWebForm::~CMjpegWebForm()
{
    // The page stops a running load as it goes; that end reaches no slot of ours.
    m_pReader->stop();
    ui->webView->disconnect(this);
    m_pPage->mainFrame()->disconnect(this);
    delete ui;
}

void CMjpegWebForm::buildForm()
{
    ui->setupUi(this);
    m_pPage = new CCameraWebPage(ui->webView);
    ui->webView->setPage(m_pPage);
    // Needs the page to exist already, since it sends its requests through the page's network
    // manager.
    m_pReader = new CMjpegStreamReader(m_pPage->cameraNetwork(), this);
    connect(m_pReader, &CMjpegStreamReader::notAStream, this, &CMjpegWebForm::loadPage);
    connect(m_pReader, &CMjpegStreamReader::frameReady, this, &CMjpegWebForm::scheduleFrame);
    connect(m_pReader, &CMjpegStreamReader::pageStream, this, &CMjpegWebForm::pageStreamFound);
    connect(m_pReader, &CMjpegStreamReader::failed, this, &CMjpegWebForm::readerFailed);
    m_pSnapshotReload = new QTimer(this);
    m_pSnapshotReload->setObjectName(QStringLiteral("snapshotReload"));
    // Single shot, because streamLoaded() starts it again after each snapshot: the wait counts
    // from the end of a load, and slow loads cannot overlap.
    m_pSnapshotReload->setSingleShot(true);
    m_pSnapshotReload->setInterval(kSnapshotReloadMs);
    connect(m_pSnapshotReload, &QTimer::timeout, this, &CMjpegWebForm::reloadStream);
    // As a child of the web view it lies on top of the page and is placed in the view's
    // coordinates.
    m_pPicture = new QLabel(ui->webView);
    m_pPicture->setObjectName(QStringLiteral("pagePicture"));
    m_pPicture->hide();
    ui->webView->hide();
    ui->webView->settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
}

void CMjpegWebForm::setUrl(const QString& url)
{
    m_sUrl = url;
}

void CMjpegWebForm::loadStream()
{
    // A view closed by a failure shows the camera again: nothing is read unseen.
    if (std::exchange(m_bFailed, false))
        show();
    ui->progressBar->show();
    // Unique connections keep a second loadStream() without a stopStream() between from running
    // each slot twice.
    connect(ui->webView, &QWebView::loadProgress, ui->progressBar, &QProgressBar::setValue, Qt::UniqueConnection);
    connect(ui->webView, &QWebView::loadFinished, this, &CMjpegWebForm::streamLoaded, Qt::UniqueConnection);
    connect(m_pPage->mainFrame(), &QWebFrame::initialLayoutCompleted, this, &CMjpegWebForm::streamLayoutCompleted,
            Qt::UniqueConnection);
    m_sUrl.remove(QLatin1Char('\n'));
    const QUrl url(m_sUrl, QUrl::TolerantMode);
    m_pPage->setCameraUrl(url);
    // The last run's picture address and frame flag are cleared before the request starts, because
    // they decide how its first frame is shown.
    endPageStream();
    m_bFrameShown = false;
    m_pReader->start(url);
}

void CMjpegWebForm::pageStreamFound(const QUrl& picture)
{
    // From here on a non-empty address sends showFrame() to the page instead of the label.
    m_pictureUrl = picture;
}

void CMjpegWebForm::endPageStream()
{
    m_pictureUrl.clear();
    m_pPage->cameraNetwork()->setStill({}, {});
    m_pPicture->hide();
    m_pPicture->clear();
}

void CMjpegWebForm::loadPage()
{
    ui->webView->load(QUrl(m_sUrl, QUrl::TolerantMode));
}

void CMjpegWebForm::scheduleFrame()
{
    // Frames that arrive before the event loop gets to showFrame() share one drawing. takeFrame()
    // then hands out the newest, so a slow display skips frames instead of falling behind.
    if (m_bFrameScheduled)
        return;
    m_bFrameScheduled = true;
    QTimer::singleShot(0, this, &CMjpegWebForm::showFrame);
}

void CMjpegWebForm::showFrame()
{
    m_bFrameScheduled = false;
    // Empty when the reader was stopped after this call was scheduled.
    const QByteArray jpeg = m_pReader->takeFrame();
    if (!m_pictureUrl.isEmpty()) {
        showPageFrame(jpeg);
        return;
    }
    const QImage frame = MjpegFrame::decode(jpeg, ui->webView->zoomFactor(), ui->label->size());
    // A frame that cannot be decoded is skipped and the last picture stays.
    if (frame.isNull())
        return;
    m_bFrameShown = true;
    ui->progressBar->hide();
    ui->label->setPixmap(QPixmap::fromImage(frame));
}

// The page is loaded at the first frame, which it gets as its picture; from
// then on each frame is drawn where the page shows that picture.
void CMjpegWebForm::showPageFrame(const QByteArray& jpeg)
{
    if (jpeg.isEmpty())
        return;
    if (!m_bFrameShown) {
        m_bFrameShown = true;
        m_pPage->cameraNetwork()->setStill(m_pictureUrl, jpeg);
        loadPage();
        return;
    }
    QWebFrame* frame = m_pPage->mainFrame();
    const QWebElementCollection images = frame->findAllElements(QStringLiteral("img"));
    for (const QWebElement& image : images) {
        const QUrl source(image.attribute(QStringLiteral("src")).trimmed(), QUrl::TolerantMode);
        // The page may name its picture relative to itself: "video.mjpg" on a page under /cam/
        // resolves to /cam/video.mjpg, which can then be compared with the stream's address.
        if (frame->baseUrl().resolved(source) != m_pictureUrl)
            continue;
        // The geometry counts from the top of the page, the overlay's place from the top of the
        // view: a picture at 300 on a page scrolled by 120 is drawn at 180.
        const QRect place = image.geometry().translated(-frame->scrollPosition());
        const QImage picture = MjpegFrame::decodeTo(jpeg, place.size());
        if (picture.isNull())
            break;
        m_pPicture->setPixmap(QPixmap::fromImage(picture));
        m_pPicture->setGeometry(place);
        m_pPicture->show();
        return;
    }
    // Reached when the page does not show the picture or the frame could not be decoded; the
    // overlay would otherwise stand still over the page.
    m_pPicture->hide();
}

void CMjpegWebForm::readerFailed()
{
    // A camera that has shown a frame is reported as stopped, one that never did as not loaded.
    if (m_bFrameShown)
        failView(tr("The camera stream at %1 stopped.").arg(m_pReader->url().toString()));
    else
        failLoad(m_pReader->url());
}

void CMjpegWebForm::reloadStream()
{
    ui->webView->reload();
    QPalette palette = m_pPage->palette();
    // The transparent base, together with the opaque-paint attribute switched off below, lets the
    // view paint without filling its background.
    palette.setBrush(QPalette::Base, QBrush(Qt::transparent));
    m_pPage->setPalette(palette);
    ui->webView->setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void CMjpegWebForm::stopStream()
{
    // Disconnected before the web view is stopped: a load broken off there would reach
    // streamLoaded(false) and be reported as a camera failure.
    disconnect(ui->webView, &QWebView::loadProgress, ui->progressBar, &QProgressBar::setValue);
    disconnect(ui->webView, &QWebView::loadFinished, this, &CMjpegWebForm::streamLoaded);
    disconnect(m_pPage->mainFrame(), &QWebFrame::initialLayoutCompleted, this, &CMjpegWebForm::streamLayoutCompleted);
    m_bSnapshot = false;
    m_pSnapshotReload->stop();
    m_pReader->stop();
    endPageStream();
    ui->webView->stop();
    if (!ui->webView->isHidden()) {
        ui->webView->hide();
        ui->label->show();
    }
}

void CMjpegWebForm::streamLoaded(bool bLoaded)
{
    if (!bLoaded) {
        failLoad(m_pPage->mainFrame()->requestedUrl());
        return;
    }
    // A camera can answer a missing stream with a page that loads well but says "Not Found", so
    // success alone is not enough. The text is matched anywhere on the page and in either letter
    // case.
    if (pageSaysNotFound()) {
        const QUrl notFound = m_pPage->mainFrame()->requestedUrl();
        // Only single pictures from here on.
        m_pReader->stop();
        endPageStream();
        m_sUrl += kSnapshotQuery;
        // A second "Not Found" after the change to snapshots gives up; without the flag the form
        // would go on asking forever.
        if (m_bSnapshot) {
            failLoad(notFound);
            return;
        }
        m_bSnapshot = true;
        ui->webView->load(QUrl(m_sUrl, QUrl::TolerantMode));
        return;
    }
    ui->progressBar->hide();
    if (m_bSnapshot) {
        // This closes the snapshot cycle of load, wait and reload, which runs until stopStream()
        // or a load that fails.
        m_pSnapshotReload->start();
        showSnapshot();
    } else {
        showStreamPage();
    }
}

void CMjpegWebForm::streamLayoutCompleted()
{
    // Shows a page as soon as it is laid out, since one with an endless stream in it may never
    // finish loading. Snapshots are left out because they are drawn into the label.
    if (!m_bSnapshot && !pageSaysNotFound())
        showStreamPage();
}

bool CMjpegWebForm::pageSaysNotFound() const
{
    return m_pPage->mainFrame()->toPlainText().contains(QLatin1String("Not Found"), Qt::CaseInsensitive);
}

void CMjpegWebForm::showStreamPage()
{
    ui->progressBar->hide();
    // isHidden() asks only about the web view itself, so the answer also holds while the whole
    // form is not on screen.
    if (ui->webView->isHidden()) {
        ui->label->hide();
        ui->webView->show();
    }
}

void CMjpegWebForm::showSnapshot()
{
    // The element's geometry is scaled by the zoom; the picture's own size is not.
    QWebElement image = m_pPage->mainFrame()->findFirstElement(QStringLiteral("img"));
    const QSize natural(image.evaluateJavaScript(QStringLiteral("this.naturalWidth")).toInt(),
                        image.evaluateJavaScript(QStringLiteral("this.naturalHeight")).toInt());
    // A picture of another size, or one not loaded, which has the natural size 0 by 0, leaves the
    // label as it was.
    if (image.isNull() || natural != QSize(kPictureWidth, kPictureHeight))
        return;
    QImage picture(natural, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const qreal zoom = ui->webView->zoomFactor();
    // At zoom 0.5 the element is drawn at half size; scaling by 1 / 0.5 = 2 fills the full-size
    // image again.
    painter.scale(1 / zoom, 1 / zoom);
    image.render(&painter);
    painter.end();
    ui->label->setPixmap(QPixmap::fromImage(picture));
}

void CMjpegWebForm::failLoad(const QUrl& url)
{
    failView(tr("The camera at %1 could not be loaded.").arg(url.toString()));
}

void CMjpegWebForm::failView(const QString& text)
{
    // Stopped before the box opens, so that no further frame or second failure arrives behind the
    // warning.
    m_pReader->stop();
    endPageStream();
    // loadStream() clears this flag, which is how a restart while the box is open keeps the view
    // from closing.
    m_bFailed = true;
    QMessageBox* box = openMessageBox(this, QMessageBox::Warning, tr("Warning"), text);
    // Unless the camera was started again meanwhile.
    connect(box, &QDialog::finished, this, [this] {
        QTimer::singleShot(100, this, [this] {
            if (m_bFailed)
                close();
        });
    });
}
