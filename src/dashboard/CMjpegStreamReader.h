#pragma once

#include "CMjpegStreamParser.h"

#include <QObject>
#include <QTimer>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// Reads a camera address. When it answers with an MJPEG stream, the newest
// frame waits in takeFrame() as the stream goes on; older ones are dropped.
// Any other answer ends the request and is left to the caller.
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

signals:
    // The address answered with something other than an MJPEG stream.
    void notAStream();
    // A new frame waits in takeFrame().
    void frameReady();
    // No answer, or the stream broke, ended or brought no frame in time.
    void failed();

private:
    // The Qt reply keeps no more than this unread.
    static constexpr qint64 kReadBufferBytes = 1024 * 1024;

    void onMetaData();
    void onReadyRead();
    void onFinished();
    // Stream or not, decided once by the answer's type.
    bool decide();
    void end(void (CMjpegStreamReader::*signal)());

    QNetworkAccessManager* m_manager;
    QNetworkReply* m_reply = nullptr;
    std::unique_ptr<CMjpegStreamParser> m_parser;
    QTimer m_stall;
};
