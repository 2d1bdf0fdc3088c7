#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class WebViewWidget;
}
class CCameraWebPage;
class CMjpegStreamReader;

// The printer's camera. An MJPEG stream is read here and its newest frame
// drawn in the label; any other answer is shown in a web view. When the camera
// only serves single pictures ("Not Found" on its page), the view reloads the
// snapshot page every second and shows each 640 x 480 picture in its label.
class CMjpegWebForm : public QWidget
{
    Q_OBJECT
public:
    // The dock's small view, without an address yet.
    explicit CMjpegWebForm(QWidget* parent = nullptr);
    // The dialog's full-size view; it starts loading url 500 ms later.
    CMjpegWebForm(const QString& url, QWidget* parent);
    ~CMjpegWebForm() override;

    // Takes effect at the next loadStream().
    void setUrl(const QString& url);

public slots:
    void loadStream();
    void reloadStream();
    void stopStream();
    void streamLoaded(bool bLoaded);

private slots:
    // A running stream never finishes loading: its page is shown at its first layout.
    void streamLayoutCompleted();
    // The address answered with a page, not a stream: the web view loads it.
    void loadPage();
    // Draws the newest frame once the events before it are done; frames that
    // come meanwhile replace it.
    void scheduleFrame();
    void showFrame();

private:
    static constexpr int kPictureWidth = 640;
    static constexpr int kPictureHeight = 480;

    void buildForm();
    bool pageSaysNotFound() const;
    void showStreamPage();
    void showSnapshot();
    // The empty warning, then the view closes itself.
    void failView();

    Ui::WebViewWidget* ui;
    QString m_sUrl;
    bool m_bSnapshot = false;
    CCameraWebPage* m_pPage = nullptr;
    CMjpegStreamReader* m_pReader = nullptr;
    bool m_bFrameScheduled = false;
};
