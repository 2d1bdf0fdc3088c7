#pragma once

#include <QNetworkAccessManager>

// The camera view's network access: every request gets the loopback guard and
// a transfer time-out. The time-out counts silence, so a running stream is
// never cut, while a server that accepts and says nothing ends in an error.
class CCameraNetworkManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    static constexpr int kTransferTimeoutMs = 30000;

    explicit CCameraNetworkManager(QObject* parent = nullptr);

    // For tests: the time-out of the managers created from now on.
    static void setDefaultTimeout(int ms);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;
};
