/*
 * Animates a ring by turning a colour gradient a fixed step on each timer tick and repainting.
 */
#include "dashboard/CWaitProgressBar.h"

#include "dashboard/DialPainting.h"

#include <QConicalGradient>
#include <QPainter>

CWaitProgressBar::CWaitProgressBar(QWidget* parent) : CProgressBar(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &CWaitProgressBar::onTimer);
}

void CWaitProgressBar::onStart()
{
    m_timer.start(m_iInterval);
}

void CWaitProgressBar::onStop()
{
    m_timer.stop();
}

void CWaitProgressBar::onTimer()
{
    m_iRotation += m_iStep;
    // From 340 the next tick gives 360, which stays and looks like 0; the one after gives 380 and
    // wraps to 20.
    if (m_iRotation > 360)
        m_iRotation -= 360;
    update();
}

void CWaitProgressBar::paintEvent(QPaintEvent*)
{
    if (!m_pBackground)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const float m = side();
    // Conical gradients run anticlockwise, so the minus sign makes the shade turn clockwise; white
    // at both ends hides the seam.
    QConicalGradient gradient(centre(), -m_iRotation);
    gradient.setColorAt(0, m_white);
    gradient.setColorAt(0.5, m_blue);
    gradient.setColorAt(1, m_white);
    painter.fillPath(DialPainting::annulus(centre(), int(m * 0.5f * m_fOuterRatio), int(m * 0.5f * m_fInnerRatio)),
                     gradient);
    painter.drawPixmap(0, 0, *m_pBackground);
}
