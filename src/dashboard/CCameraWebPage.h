#pragma once

#include <QUrl>
#include <QtWebKitWidgets/QWebPage>

class CCameraNetworkManager;

// The camera view's page: it loads through the camera's network access, runs
// no plugins, opens no windows and navigates only within the camera's host and port.
class CCameraWebPage : public QWebPage
{
    Q_OBJECT
public:
    explicit CCameraWebPage(QObject* parent = nullptr);

    // The camera whose host and port the page may navigate to.
    void setCameraUrl(const QUrl& url);
    CCameraNetworkManager* cameraNetwork() const { return m_pNetwork; }

protected:
    bool acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type) override;
    QWebPage* createWindow(WebWindowType type) override;

private:
    CCameraNetworkManager* m_pNetwork;
    QUrl m_cameraUrl;
};
