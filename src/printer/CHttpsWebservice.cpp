/*
 * Fetches one HTTPS address and hands its text, or an error text, to finished(). The constructor
 * sends the request at once; replyFinished() then either ends the exchange or passes a redirect
 * target back through get(), so a redirect meets the same scheme and host checks as the first
 * address. Success and failure both end in report(), which lets only the first outcome out. The
 * extra CA certificates are shared by all instances and must be set before an object is created to
 * affect its first request.
 */
#include "printer/CHttpsWebservice.h"

#include "app/LoopbackGuard.h"
#include "printer/RouteLookupServers.h"
#include "printer/printerLog.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QUrl>

namespace {

QList<QSslCertificate>& extraCaCertificates()
{
    static QList<QSslCertificate> list;
    return list;
}

// Joins the header names only, which keeps header values out of the log.
QString headerText(QNetworkReply* reply)
{
    QStringList names;
    const QList<QByteArray> headers = reply->rawHeaderList();
    for (const QByteArray& name : headers)
        names << QString::fromLatin1(name);
    return names.join(QStringLiteral(", "));
}

} // namespace

CHttpsWebservice::CHttpsWebservice(QString sUrl, QObject* parent)
    : QObject(parent), m_sUrl(std::move(sUrl)), m_manager(new QNetworkAccessManager)
{
    const RouteLookupServers servers = RouteLookupServers::current();
    m_maxReplyBytes = servers.maxReplyBytes;
    m_timeoutMs = servers.webTimeoutMs;
    connect(m_manager, &QNetworkAccessManager::finished, this, &CHttpsWebservice::replyFinished);
    connect(m_manager, &QNetworkAccessManager::sslErrors, this, &CHttpsWebservice::replySslErrors);
    get(QUrl(m_sUrl, QUrl::TolerantMode));
}

// The manager has no parent, so it is freed here together with the replies it owns.
CHttpsWebservice::~CHttpsWebservice()
{
    // Replies that end while the manager goes report nothing.
    m_manager->disconnect(this);
    delete m_manager;
}

void CHttpsWebservice::setExtraCaCertificates(const QList<QSslCertificate>& certificates)
{
    extraCaCertificates() = certificates;
}

QString CHttpsWebservice::maskedUrl(const QString& url)
{
    QString masked = url;
    // The value ends at the next "&" or "#" or at the end of the text: "PASSWORD=abc&ID=7" becomes
    // "PASSWORD=***&ID=7".
    masked.replace(QRegularExpression(QStringLiteral("(PASSWORD=)[^&#]*")), QStringLiteral("\\1***"));
    return masked;
}

void CHttpsWebservice::get(const QUrl& url)
{
    if (url.scheme() != QLatin1String("https") || !LoopbackGuard::allowHost(url.host())) {
        // Reported from the event loop: the caller connects after construction.
        QMetaObject::invokeMethod(
            this, [this] { fail(tr("Refused address")); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(m_timeoutMs);
    // The extras are added to a copy of the default configuration, so the system's certificates
    // stay valid beside them.
    if (!extraCaCertificates().isEmpty()) {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.addCaCertificates(extraCaCertificates());
        request.setSslConfiguration(config);
    }
    QNetworkReply* reply = m_manager->get(request);
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        // The total is -1 while the length is unknown, so the received count is tested too. The
        // flag is set before abort() because aborting ends in replyFinished() with a plain cancel
        // error, which the flag turns into the size message.
        if (received > m_maxReplyBytes || total > m_maxReplyBytes) {
            m_bTooLarge = true;
            reply->abort();
        }
    });
}

QString CHttpsWebservice::replyText(QByteArray body)
{
    const int zero = body.indexOf('\0');
    if (zero >= 0)
        body.truncate(zero);
    return QString::fromUtf8(body);
}

void CHttpsWebservice::report(const QString& text, bool bError)
{
    if (m_bReported)
        return;
    m_bReported = true;
    emit finished(text, bError);
}

void CHttpsWebservice::fail(const QString& text)
{
    m_sReply = text;
    report(m_sReply, true);
}

void CHttpsWebservice::replyFinished(QNetworkReply* reply)
{
    // The reply is still emitting its signal here, so it may only be deleted later; until then its
    // body and attributes can be read.
    reply->deleteLater();
    const QUrl url = reply->url();
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcConnect).noquote() << "ErrorNo: " << int(reply->error())
                                       << "for url: " << maskedUrl(url.toString());
        // Qt's error texts quote the URL.
        const QString error = maskedUrl(reply->errorString());
        qCDebug(lcConnect).noquote() << "Request failed, " << error;
        qCDebug(lcConnect).noquote() << "Headers:" << headerText(reply) << "content:"
                                     << (reply->isOpen() ? QString::fromUtf8(reply->readAll()) : QString());
        fail(m_bTooLarge ? tr("The reply is too large") : error);
        return;
    }
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (target.isValid() && url.resolved(target) != url) {
        const QUrl next = url.resolved(target);
        // The count covers the whole exchange: redirects one to five pass, the sixth makes it 6 >
        // 5 and fails.
        if (++m_redirects > kMaxRedirects) {
            fail(tr("Too many redirects"));
        } else if (next.scheme() != QLatin1String("https")) {
            qCWarning(lcConnect).noquote() << "Redirect refused:" << maskedUrl(next.toString());
            fail(tr("Redirect to a non-HTTPS address refused"));
        } else {
            get(next);
        }
        return;
    }
    const QByteArray body = reply->readAll();
    // Checks the bytes really read, whatever the progress signals reported before.
    if (body.size() > m_maxReplyBytes) {
        fail(tr("The reply is too large"));
        return;
    }
    m_sReply = replyText(body);
    qCDebug(lcConnect).noquote() << "Headers:" << headerText(reply) << "content:" << m_sReply;
    report(m_sReply, false);
}

// Collects one line per error and reports them together. The errors are not ignored, so the
// request also ends in replyFinished(); that second failure is dropped by report().
void CHttpsWebservice::replySslErrors(QNetworkReply* reply, QList<QSslError> errors)
{
    m_sReply.clear();
    qCDebug(lcConnect).noquote() << "SSL errors for url: " << maskedUrl(reply->url().toString());
    for (const QSslError& error : errors) {
        qCDebug(lcConnect).noquote() << error.errorString();
        m_sReply += error.errorString() + QLatin1Char('\n');
    }
    report(m_sReply, true);
}
