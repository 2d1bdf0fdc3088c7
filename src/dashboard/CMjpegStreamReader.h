#pragma once

#include "dashboard/CMjpegStreamParser.h"

#include <QObject>
#include <QTimer>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// Reads a camera address. When it answers with an MJPEG stream, or with a
// page whose picture is one, the newest frame waits in takeFrame() as the
// stream goes on; older ones are dropped. Any other answer ends the request
// and is left to the caller.
class CMjpegStreamReader : public QObject
{
    Q_OBJECT
public:
    static constexpr int kStallTimeoutMs = 10000;

    CMjpegStreamReader(QNetworkAccessManager* manager, QObject* parent = nullptr);
    ~CMjpegStreamReader() override;

    // For tests: the longest wait for a frame of the readers created from now on.
    static void setDefaultStallTimeout(int ms);

    // Ends any request under way and asks url.
    void start(const QUrl& url);
    // Ends the request at once; no signal follows.
    void stop();
    QByteArray takeFrame();
    // The address read last: the camera's, or its page's picture.
    QUrl url() const { return m_url; }

signals:
    // The address answered with something other than an MJPEG stream or a
    // page showing one.
    void notAStream();
    // The address answered with a page whose picture is the MJPEG stream at
    // picture; its frames follow.
    void pageStream(const QUrl& picture);
    // A new frame waits in takeFrame().
    void frameReady();
    // No answer, or the stream broke, ended or brought no frame in time.
    void failed();

private:
    // The Qt reply keeps no more than this unread.
    static constexpr qint64 kReadBufferBytes = 1024 * 1024;

    enum class Phase { Asking, ReadingPage, Streaming };

    void ask(const QUrl& url);
    void onMetaData();
    void onReadyRead();
    void onFinished();
    // Stream, page or neither, decided once by the answer's type.
    bool decide();
    // The page is read: its picture is asked for when it lies on the camera.
    void followPicture();
    void end(void (CMjpegStreamReader::*signal)());

    QNetworkAccessManager* m_manager;
    QNetworkReply* m_reply = nullptr;
    QUrl m_url;
    // The page whose picture is being read; empty while reading the camera's address.
    QUrl m_pageUrl;
    Phase m_phase = Phase::Asking;
    QByteArray m_page;
    std::unique_ptr<CMjpegStreamParser> m_parser;
    QTimer m_stall;
};
