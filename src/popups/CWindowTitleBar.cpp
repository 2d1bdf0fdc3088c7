/*
 * Shows a centred title and lets the user drag the whole window by it. A press stores the grabbed
 * point, each move with a button held repositions the window from that point, and the release
 * emits FormWasMoved only if a move came in between. The label takes the window's title when
 * UpdateWindowTitle runs and does not follow later title changes by itself.
 */
#include "popups/CWindowTitleBar.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

CWindowTitleBar::CWindowTitleBar(QWidget* parent) : QWidget(parent), m_pTitle(new QLabel(this))
{
    setFixedHeight(33);
    m_pTitle->setStyleSheet(QStringLiteral("color: black; font-family: Sans; font-weight: bold; font-size: 14px"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_pTitle);
    row->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addStretch();
    column->addLayout(row);
    column->addStretch();
    UpdateWindowTitle();
}

CWindowTitleBar::~CWindowTitleBar() = default;

void CWindowTitleBar::setText(const QString& text)
{
    m_pTitle->setText(text);
}

void CWindowTitleBar::UpdateWindowTitle()
{
    m_pTitle->setText(window()->windowTitle());
}

void CWindowTitleBar::mousePressEvent(QMouseEvent* event)
{
    // Kept in window coordinates: the bar sits inside the window's margins,
    // and the grabbed point must stay under the pointer.
    const QPoint press = mapTo(window(), event->localPos().toPoint());
    m_iPressX = press.x();
    m_iPressY = press.y();
    m_bDragged = false;
    setCursor(Qt::SizeAllCursor);
}

void CWindowTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        return;
    const QPoint global = event->screenPos().toPoint();
    // Pressed at (40, 10) with the pointer now at global (500, 300), the window's corner goes to
    // (460, 290).
    window()->move(global.x() - m_iPressX, global.y() - m_iPressY);
    m_bDragged = true;
}

void CWindowTitleBar::mouseReleaseEvent(QMouseEvent*)
{
    setCursor(Qt::ArrowCursor);
    if (m_bDragged) {
        m_bDragged = false;
        emit FormWasMoved();
    }
}

void CWindowTitleBar::paintEvent(QPaintEvent*)
{
    if (!m_pBackground)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, *m_pBackground);
}

void CWindowTitleBar::resizeEvent(QResizeEvent* event)
{
    // Rebuilt on each resize so the pixmap matches the bar; until the first resize there is none
    // and paintEvent returns early.
    m_pBackground = std::make_unique<QPixmap>(size());
    m_pBackground->fill(Qt::transparent);
    QWidget::resizeEvent(event);
}
