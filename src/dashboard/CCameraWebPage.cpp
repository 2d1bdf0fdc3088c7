/*
 * Ties a QtWebKit page to the camera's own network manager and checks every navigation against the
 * address last given to setCameraUrl.
 */
#include "dashboard/CCameraWebPage.h"

#include "dashboard/CCameraNetworkManager.h"
#include "dashboard/CameraPage.h"

#include <QNetworkRequest>
#include <QtWebKit/QWebSettings>

CCameraWebPage::CCameraWebPage(QObject* parent) : QWebPage(parent), m_pNetwork(new CCameraNetworkManager(this))
{
    setNetworkAccessManager(m_pNetwork);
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
    // Targets such as about:blank carry no host that could be compared with the camera's.
    if (url.scheme() == QLatin1String("about"))
        return true;
    return CameraPage::onCamera(url, m_cameraUrl);
}

QWebPage* CCameraWebPage::createWindow(WebWindowType)
{
    // A null page refuses the window, whatever asked for it.
    return nullptr;
}
