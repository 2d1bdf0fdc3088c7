#include "CMjpegStreamReader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

int& defaultStallTimeout()
{
    static int ms = CMjpegStreamReader::kStallTimeoutMs;
    return ms;
}

} // namespace

CMjpegStreamReader::CMjpegStreamReader(QNetworkAccessManager* manager, QObject* parent)
    : QObject(parent), m_manager(manager)
{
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
    m_reply = m_manager->get(QNetworkRequest(url));
    m_reply->setReadBufferSize(kReadBufferBytes);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &CMjpegStreamReader::onMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &CMjpegStreamReader::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &CMjpegStreamReader::onFinished);
}

void CMjpegStreamReader::stop()
{
    m_stall.stop();
    m_parser.reset();
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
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
    if (!m_parser)
        decide();
}

bool CMjpegStreamReader::decide()
{
    const QByteArray contentType = m_reply->rawHeader("Content-Type");
    if (!contentType.trimmed().toLower().startsWith("multipart/x-mixed-replace")) {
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
    m_stall.start();
    return true;
}

void CMjpegStreamReader::onReadyRead()
{
    if (!m_parser && !decide())
        return;
    const int frames = m_parser->feed(m_reply->readAll());
    if (m_parser->state() != CMjpegStreamParser::State::Running) {
        end(&CMjpegStreamReader::failed);
        return;
    }
    if (frames > 0) {
        m_stall.start();
        emit frameReady();
    }
}

// Before its headers the request failed; after them the stream ended.
void CMjpegStreamReader::onFinished()
{
    const bool answered = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (!m_parser && answered && !decide())
        return;
    if (m_parser && m_reply->bytesAvailable() > 0)
        onReadyRead();
    if (m_reply)
        end(&CMjpegStreamReader::failed);
}

void CMjpegStreamReader::end(void (CMjpegStreamReader::*signal)())
{
    stop();
    emit(this->*signal)();
}
