#include "CCameraWebPage.h"

#include "CCameraNetworkManager.h"

#include <QNetworkRequest>
#include <QtWebKit/QWebSettings>

CCameraWebPage::CCameraWebPage(QObject* parent) : QWebPage(parent)
{
    setNetworkAccessManager(new CCameraNetworkManager(this));
    settings()->setAttribute(QWebSettings::PluginsEnabled, false);
    settings()->setAttribute(QWebSettings::JavaEnabled, false);
    settings()->setAttribute(QWebSettings::JavascriptCanOpenWindows, false);
}

void CCameraWebPage::setCameraUrl(const QUrl& url)
{
    m_cameraUrl = url;
}

bool CCameraWebPage::acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type)
{
    // Without a frame the target is a new window.
    if (!frame)
        return false;
    const QUrl url = request.url();
    if (url.scheme() == QLatin1String("about"))
        return true;
    return !m_cameraUrl.host().isEmpty() && url.scheme() == m_cameraUrl.scheme()
        && url.host() == m_cameraUrl.host() && url.port(80) == m_cameraUrl.port(80);
}

QWebPage* CCameraWebPage::createWindow(WebWindowType)
{
    return nullptr;
}
