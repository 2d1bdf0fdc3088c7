#pragma once

#include <QPixmap>
#include <QWidget>

#include <memory>

class QLabel;

// The title bar of a frameless pop-up: a centred bold label on a transparent
// band by which the user drags the pop-up's window.
class CWindowTitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit CWindowTitleBar(QWidget* parent = nullptr);
    ~CWindowTitleBar() override;

    void setText(const QString& text);

signals:
    // Emitted on release after the press was followed by a drag.
    void FormWasMoved();

public slots:
    void UpdateWindowTitle();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<QPixmap> m_pBackground;
    QLabel* m_pTitle;
    // Where the mouse was pressed, in the window's coordinates.
    int m_iPressX = 0;
    int m_iPressY = 0;
    bool m_bDragged = false;
};
