#pragma once

#include <QIcon>
#include <QTimer>
#include <QWidget>

class QLabel;
class QPushButton;

// A translucent message bubble without frame. It closes after a time, on a
// click or through its close button, deletes itself when closed and clears
// the owner's pointer to it on any close, the window manager's too.
class CBalloonTip : public QWidget
{
    Q_OBJECT

public:
    // Where an arrow leaves the bubble's bottom edge.
    enum class Arrow { None, Left, Right };

    // A balloon with an optional icon, a bold title and a close button.
    CBalloonTip(QWidget* parent, QIcon icon, QString title, QString message);
    // A message-only balloon, half the available screen width wide.
    CBalloonTip(QWidget* parent, QString message);
    ~CBalloonTip() override;

    // Shapes and shows the balloon with its arrow point at pos (global): above
    // the point with arrowFlag, hanging below it otherwise. msecs <= 0 keeps it
    // open. *owner is set to null when the balloon closes, whoever closes it.
    void showBalloon(QPoint pos, int msecs, bool arrowFlag, CBalloonTip** owner);
    // Shapes and shows the balloon above pos (global), kept on the screen
    // that holds pos; with arrowFlag an arrow at its bottom points at pos,
    // at its left when the balloon fits to the right of pos, else at its
    // right. No owner is told of its closing.
    void showBalloonOnScreen(QPoint pos, int msecs, bool arrowFlag);
    // Fits the message again; the next showBalloon shapes the bubble to it.
    void setText(QString text);

signals:
    void ManuallyClosed();
    void MessageClicked();

public slots:
    // The auto-close; hides QObject's virtual of the same name.
    void timerEvent();
    void closeButtonClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initWindow();
    void fitMessage();
    // The balloon's size with these contents margins.
    QSize fitToMargins(const QMargins& margins);
    void shapeAndShow(Arrow arrow, int msecs);
    void applyMask();

    QTimer m_timer;
    Arrow m_arrow = Arrow::None;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pMessageLabel = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    CBalloonTip** m_ppOwner = nullptr;
};
