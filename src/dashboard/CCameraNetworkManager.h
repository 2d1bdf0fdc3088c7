#pragma once

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

// The camera view's network access: every request gets the loopback guard and
// a transfer time-out. The time-out counts silence, so a running stream is
// never cut, while a server that accepts and says nothing ends in an error.
// A camera page's stream is read by the view itself: the page is given one
// still picture in its place, so it never buffers the stream. Any other
// stream the page asks for ends at its headers, and no answer to the page
// grows past kMaxPageAnswerBytes.
class CCameraNetworkManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    static constexpr int kTransferTimeoutMs = 30000;
    static constexpr qint64 kMaxPageAnswerBytes = 8 * 1024 * 1024;
    // Marks the stream reader's own requests, which always reach the camera.
    static constexpr QNetworkRequest::Attribute kReaderRequest = QNetworkRequest::Attribute(QNetworkRequest::User + 1);

    explicit CCameraNetworkManager(QObject* parent = nullptr);

    // For tests: the time-out of the managers created from now on.
    static void setDefaultTimeout(int ms);

    // Requests of url other than the reader's get jpeg as their answer; an
    // empty url ends that.
    void setStill(const QUrl& url, const QByteArray& jpeg);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    QUrl m_stillUrl;
    QByteArray m_still;
};
