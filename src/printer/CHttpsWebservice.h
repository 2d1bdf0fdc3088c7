#pragma once

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

// One HTTPS GET, started at construction, reported once through finished().
// Redirects are followed by hand, at most five and only to HTTPS; a transfer
// that takes too long or a body above the size limit fails like any web error.
class CHttpsWebservice : public QObject
{
    Q_OBJECT
public:
    explicit CHttpsWebservice(QString sUrl, QObject* parent = nullptr);
    ~CHttpsWebservice() override;

    static constexpr int kMaxRedirects = 5;

    // For tests: certificates trusted besides the system's.
    static void setExtraCaCertificates(const QList<QSslCertificate>& certificates);
    // A reply body as text: UTF-8 up to its first zero byte.
    static QString replyText(QByteArray body);
    // The URL text with the value of its PASSWORD key shown as "***".
    static QString maskedUrl(const QString& url);

signals:
    void finished(QString sReply, bool bError);

public slots:
    void replySslErrors(QNetworkReply* reply, QList<QSslError> errors);
    void replyFinished(QNetworkReply* reply);

private:
    void get(const QUrl& url);
    void fail(const QString& text);
    void report(const QString& text, bool bError);

    QString m_sUrl;
    QString m_sReply;
    QNetworkAccessManager* m_manager;
    int m_redirects = 0;
    int m_maxReplyBytes;
    int m_timeoutMs;
    bool m_bReported = false;
    bool m_bTooLarge = false;
};
