// A camera address through the camera view's reader, as the view starts it:
// the input holds the camera's answers, separated by a line "@@@@". The first
// answers the camera address, the second any request the reader makes after
// it (a page's picture). Each answer is a content-type line and a body, given
// in pieces whose size the input's first byte chooses; its top bit makes the
// first answer a 404. A start ends in exactly one outcome, a page's stream is
// followed only on the camera, and every frame fits the view.
#include "fuzzInput.h"

#include "dashboard/CMjpegStreamReader.h"
#include "dashboard/CameraPage.h"
#include "dashboard/MjpegFrame.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <cstdlib>
#include <cstring>

namespace {

const QUrl kCamera(QStringLiteral("http://127.0.0.1:8080/cam/"));

// One answer, handed out in pieces from the event loop as a socket would.
class ScriptedReply : public QNetworkReply
{
public:
    ScriptedReply(const QNetworkRequest& request, int status, const QByteArray& answer, int piece, QObject* parent)
        : QNetworkReply(parent), m_piece(piece)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        const int lineEnd = answer.indexOf('\n');
        setRawHeader("Content-Type", answer.left(lineEnd < 0 ? answer.size() : lineEnd));
        m_body = lineEnd < 0 ? QByteArray() : answer.mid(lineEnd + 1);
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
        open(QIODevice::ReadOnly);
        QMetaObject::invokeMethod(
            this, [this] { step(); }, Qt::QueuedConnection);
    }
    void abort() override { m_aborted = true; }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_given - m_at + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = qMin<qint64>(maxSize, m_given - m_at);
        std::memcpy(data, m_body.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }

private:
    void step()
    {
        if (m_aborted)
            return;
        if (!m_started) {
            m_started = true;
            emit metaDataChanged();
        }
        if (m_aborted)
            return;
        if (m_given < m_body.size()) {
            m_given = qMin<qint64>(m_body.size(), m_given + m_piece);
            emit readyRead();
        }
        if (m_aborted)
            return;
        if (m_given < m_body.size()) {
            QMetaObject::invokeMethod(
                this, [this] { step(); }, Qt::QueuedConnection);
            return;
        }
        setFinished(true);
        emit finished();
    }

    QByteArray m_body;
    const int m_piece;
    qint64 m_given = 0;
    qint64 m_at = 0;
    bool m_started = false;
    bool m_aborted = false;
};

class ScriptedManager : public QNetworkAccessManager
{
public:
    QList<QByteArray> answers;
    int firstStatus = 200;
    int piece = 1;
    int requests = 0;

protected:
    QNetworkReply* createRequest(Operation, const QNetworkRequest& request, QIODevice*) override
    {
        const int index = requests++;
        // The reader asks the camera, then at most the page's picture.
        if (index > 1)
            std::abort();
        return new ScriptedReply(request, index == 0 ? firstStatus : 200, answers.value(index), piece, this);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    const QByteArray bytes = fuzzInput::bytes(data, size);
    if (bytes.isEmpty())
        return 0;
    ScriptedManager manager;
    manager.piece = 1 + (uchar(bytes.at(0)) & 0x7f) * 64;
    manager.firstStatus = uchar(bytes.at(0)) & 0x80 ? 404 : 200;
    const QByteArray script = bytes.mid(1);
    const int separator = script.indexOf("\n@@@@\n");
    manager.answers = {separator < 0 ? script : script.left(separator),
                       separator < 0 ? QByteArray() : script.mid(separator + 6)};

    CMjpegStreamReader reader(&manager);
    int outcomes = 0;
    int pages = 0;
    QObject::connect(&reader, &CMjpegStreamReader::notAStream, [&] { ++outcomes; });
    QObject::connect(&reader, &CMjpegStreamReader::failed, [&] { ++outcomes; });
    QObject::connect(&reader, &CMjpegStreamReader::pageStream, [&](const QUrl& picture) {
        if (++pages > 1 || picture == kCamera || !CameraPage::pictureOnCamera(picture, kCamera))
            std::abort();
    });
    QObject::connect(&reader, &CMjpegStreamReader::frameReady, [&] {
        const QByteArray frame = reader.takeFrame();
        if (frame.isEmpty() || frame.size() > CMjpegStreamParser::kMaxFrameBytes)
            std::abort();
        const QImage shown = MjpegFrame::decodeTo(frame, QSize(320, 240));
        if (!shown.isNull() && shown.size() != QSize(320, 240))
            std::abort();
    });
    reader.start(kCamera);
    for (int turn = 0; outcomes == 0 && turn < (1 << 22); ++turn)
        QCoreApplication::processEvents();
    if (outcomes != 1)
        std::abort();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
