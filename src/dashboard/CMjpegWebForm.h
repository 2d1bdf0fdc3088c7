#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

namespace Ui {
class WebViewWidget;
}
class CCameraWebPage;
class CMjpegStreamReader;
class QLabel;
class QTimer;

// The printer's camera. An MJPEG stream is read here and its newest frame
// drawn in the label; any other answer is shown in a web view. A page whose
// picture is the stream is shown with the stream's newest frame drawn over
// the picture's place. When the camera only serves single pictures ("Not
// Found" on its page), the view reloads the snapshot page every second and
// shows each 640 x 480 picture in its label. A failure warns and closes the
// view; the next loadStream() shows it again.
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
    // The page's picture is the stream at picture.
    void pageStreamFound(const QUrl& picture);
    // Draws the newest frame once the events before it are done; frames that
    // come meanwhile replace it.
    void scheduleFrame();
    void showFrame();
    void readerFailed();

private:
    static constexpr int kPictureWidth = 640;
    static constexpr int kPictureHeight = 480;
    static constexpr int kSnapshotReloadMs = 1000;

    void buildForm();
    bool pageSaysNotFound() const;
    void showStreamPage();
    void showSnapshot();
    // Draws a frame of the page's stream over the page's picture.
    void showPageFrame(const QByteArray& jpeg);
    void endPageStream();
    // The warning with text, then the view closes itself.
    void failView(const QString& text);
    void failLoad(const QUrl& url);

    Ui::WebViewWidget* ui;
    QString m_sUrl;
    bool m_bSnapshot = false;
    CCameraWebPage* m_pPage = nullptr;
    CMjpegStreamReader* m_pReader = nullptr;
    bool m_bFrameScheduled = false;
    // A frame was drawn since the last loadStream().
    bool m_bFrameShown = false;
    // The view failed since the last loadStream(): it closes once its warning is read.
    bool m_bFailed = false;
    // The stream the page shows as its picture; empty when the address is the stream itself.
    QUrl m_pictureUrl;
    // The page's frames, over the web view at the picture's place.
    QLabel* m_pPicture = nullptr;
    // The next snapshot, a second after each one; a stop cancels it.
    QTimer* m_pSnapshotReload = nullptr;
};
