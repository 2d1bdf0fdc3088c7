/*
 * Asks a camera address and sorts the answer by its content type. An MJPEG stream is fed to the
 * parser, a page is read whole so that a second request can ask for its picture, and anything else
 * ends in notAStream(). decide() moves the phase on from Asking, whichever reply signal gets there
 * first. Requests that end by themselves go through end(), which clears the request's state before
 * it emits.
 */
#include "dashboard/CMjpegStreamReader.h"

#include "dashboard/CCameraNetworkManager.h"
#include "dashboard/CameraPage.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// A reader copies this value when it is constructed, so a later change does not reach existing
// readers.
int& defaultStallTimeout()
{
    static int ms = CMjpegStreamReader::kStallTimeoutMs;
    return ms;
}

bool isPage(const QByteArray& contentType)
{
    const QByteArray type = contentType.split(';').first().trimmed().toLower();
    return type == "text/html" || type == "application/xhtml+xml";
}

} // namespace

CMjpegStreamReader::CMjpegStreamReader(QNetworkAccessManager* manager, QObject* parent)
    : QObject(parent), m_manager(manager)
{
    // Started with the stream and again with new frames, so by default it fires after 10 seconds
    // without one.
    m_stall.setSingleShot(true);
    m_stall.setInterval(defaultStallTimeout());
    connect(&m_stall, &QTimer::timeout, this, [this] { end(&CMjpegStreamReader::failed); });
}

CMjpegStreamReader::~CMjpegStreamReader()
{
    stop();
}

void CMjpegStreamReader::setDefaultStallTimeout(int ms)
{
    defaultStallTimeout() = ms;
}

void CMjpegStreamReader::start(const QUrl& url)
{
    stop();
    m_pageUrl.clear();
    ask(url);
}

void CMjpegStreamReader::ask(const QUrl& url)
{
    m_url = url;
    m_phase = Phase::Asking;
    QNetworkRequest request(url);
    request.setAttribute(CCameraNetworkManager::kReaderRequest, true);
    m_reply = m_manager->get(request);
    // With a limit set, Qt stops taking data from the network while the buffer is full, so a fast
    // camera cannot pile up bytes here.
    m_reply->setReadBufferSize(kReadBufferBytes);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &CMjpegStreamReader::onMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &CMjpegStreamReader::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &CMjpegStreamReader::onFinished);
}

void CMjpegStreamReader::stop()
{
    m_stall.stop();
    m_parser.reset();
    m_page.clear();
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    // Cleared and disconnected before abort(), which emits finished() during the call and would
    // otherwise run onFinished() for a request already given up.
    m_reply = nullptr;
    reply->disconnect(this);
    // An error answer reports its own end; aborting it too would report a second one.
    if (!reply->isFinished() && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400) {
        connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        return;
    }
    reply->abort();
    reply->deleteLater();
}

QByteArray CMjpegStreamReader::takeFrame()
{
    return m_parser ? m_parser->takeFrame() : QByteArray();
}

void CMjpegStreamReader::onMetaData()
{
    if (m_phase == Phase::Asking)
        decide();
}

// After false the callers must return at once: the request is over, and m_reply may be null or, if
// a slot called start(), belong to a new request.
bool CMjpegStreamReader::decide()
{
    const QByteArray contentType = m_reply->rawHeader("Content-Type");
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!CMjpegStreamParser::isStream(contentType)) {
        // Only the camera's own page is read for its picture, and only when it was found.
        if (m_pageUrl.isEmpty() && status < 300 && isPage(contentType)) {
            m_phase = Phase::ReadingPage;
            return true;
        }
        end(&CMjpegStreamReader::notAStream);
        return false;
    }
    // A stream without a boundary cannot be split into frames.
    const QByteArray boundary = CMjpegStreamParser::boundaryOf(contentType);
    if (boundary.isEmpty()) {
        end(&CMjpegStreamReader::failed);
        return false;
    }
    m_parser = std::make_unique<CMjpegStreamParser>(boundary);
    m_phase = Phase::Streaming;
    m_stall.start();
    if (!m_pageUrl.isEmpty())
        emit pageStream(m_url);
    // A slot of pageStream() may have called stop(), which leaves no reply to read from.
    return m_reply != nullptr;
}

void CMjpegStreamReader::onReadyRead()
{
    if (m_phase == Phase::Asking && !decide())
        return;
    if (m_phase == Phase::ReadingPage) {
        // Reads one byte past the cap at most, which is enough to tell that the page is too long.
        m_page += m_reply->read(CameraPage::kMaxPageBytes + 1 - m_page.size());
        if (m_page.size() > CameraPage::kMaxPageBytes)
            end(&CMjpegStreamReader::notAStream);
        return;
    }
    const int frames = m_parser->feed(m_reply->readAll());
    // A closing delimiter is reported as failed() too, just like a broken stream.
    if (m_parser->state() != CMjpegStreamParser::State::Running) {
        end(&CMjpegStreamReader::failed);
        return;
    }
    if (frames > 0) {
        m_stall.start();
        emit frameReady();
    }
}

// Before its headers the request failed; after them the stream ended, or the page was read.
void CMjpegStreamReader::onFinished()
{
    // Without a status code there was no HTTP answer; the phase then stays Asking and the request
    // ends in failed().
    const bool answered = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (m_phase == Phase::Asking && answered && !decide())
        return;
    // Bytes may be left unread at the end; they are handled first, and that may already end the
    // request.
    if (m_phase != Phase::Asking && m_reply->bytesAvailable() > 0)
        onReadyRead();
    if (!m_reply)
        return;
    if (m_phase == Phase::ReadingPage && m_reply->error() == QNetworkReply::NoError) {
        followPicture();
        return;
    }
    // A page that breaks off is still the web view's to show or to fail.
    end(m_phase == Phase::ReadingPage ? &CMjpegStreamReader::notAStream : &CMjpegStreamReader::failed);
}

void CMjpegStreamReader::followPicture()
{
    const QUrl page = m_url;
    // Worked out before stop(), which clears m_page.
    const QUrl picture = CameraPage::pictureAddress(m_page, page);
    // A picture address equal to the page's own would only fetch the page again.
    if (!picture.isValid() || picture.isEmpty() || picture == page || !CameraPage::pictureOnCamera(picture, page)) {
        end(&CMjpegStreamReader::notAStream);
        return;
    }
    stop();
    // Set after stop() and before ask(): decide() sees from it that this is the second request and
    // does not follow another page.
    m_pageUrl = page;
    ask(picture);
}

void CMjpegStreamReader::end(void (CMjpegStreamReader::*signal)())
{
    // Stopping comes first, so a slot can call start() without having its new request cut off.
    stop();
    emit(this->*signal)();
}
