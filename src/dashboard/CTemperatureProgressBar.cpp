/*
 * Turns a value within a range into a fill figure and offers a subclass the geometry, hit test and
 * ring drawing, since paintEvent() here is empty. Changing a limit resets the value. Resizing
 * stores the new size and rebuilds the background pixmap for it.
 */
#include "dashboard/CTemperatureProgressBar.h"

#include "dashboard/DialMath.h"
#include "dashboard/DialPainting.h"

#include <QConicalGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

CTemperatureProgressBar::CTemperatureProgressBar(QWidget* parent) : QWidget(parent)
{}

CTemperatureProgressBar::~CTemperatureProgressBar()
{
    delete m_pBackground;
}

void CTemperatureProgressBar::setValue(int value)
{
    const int shown = DialMath::clampToRange(value, m_iMinimum, m_iMaximum);
    // The fill runs from 0 to 2, so 50 in a range of 0 to 100 gives 1.0; equal limits give 0
    // instead of a division by zero.
    m_fFill = m_iMaximum == m_iMinimum ? 0.0f : float(shown - m_iMinimum) / float(m_iMaximum - m_iMinimum) * 2;
    // The value is kept unclamped: 120 in a range of 0 to 100 draws as full, but value() returns
    // 120.
    m_iValue = value;
    if (m_bRepaint)
        update();
}

void CTemperatureProgressBar::reset()
{
    setValue(std::min(m_iMinimum, m_iMaximum));
}

void CTemperatureProgressBar::setMaximum(int maximum)
{
    m_iMaximum = maximum;
    reset();
}

void CTemperatureProgressBar::setMinimum(int minimum)
{
    m_iMinimum = minimum;
    reset();
}

void CTemperatureProgressBar::setRange(int minimum, int maximum)
{
    m_iMinimum = minimum;
    m_iMaximum = maximum;
    reset();
}

float CTemperatureProgressBar::side() const
{
    return std::min(m_fWidth, m_fHeight);
}

QPointF CTemperatureProgressBar::centre() const
{
    return QPointF(int(m_fWidth * 0.5f), int(m_fHeight * 0.5f));
}

bool CTemperatureProgressBar::inCentre(const QPoint& pos) const
{
    const double dx = pos.x() - m_fWidth * 0.5;
    const double dy = pos.y() - m_fHeight * 0.5;
    return std::sqrt(dx * dx + dy * dy) <= side() * m_fInnerRatio * 0.5f - m_iMargin;
}

void CTemperatureProgressBar::resizeEvent(QResizeEvent*)
{
    m_fWidth = width();
    m_fHeight = height();
    delete m_pBackground;
    m_pBackground =
        DialPainting::bevelledBackground(size(), m_fOuterRatio, m_fInnerRatio, m_iMargin, m_rimDark, m_rimLight);
}

void CTemperatureProgressBar::paintEvent(QPaintEvent*)
{}

void CTemperatureProgressBar::drawOpenRing(QPainter& painter) const
{
    const float m = side();
    const int r = int(m * 0.5f * m_fOuterRatio);
    const int ri = int(m * 0.5f * m_fInnerRatio);
    const int sweep = 2 * m_iGapAngle + 180;
    const float share = sweep / 360.0f;
    QPainterPath ring;
    ring.moveTo(centre());
    // Qt counts angles anticlockwise from three o'clock: the arc starts at -60, lower right,
    // sweeps 300 degrees and ends lower left, leaving 60 degrees open at the bottom.
    ring.arcTo(QRectF(int(m_fWidth * 0.5f - r), int(m_fHeight * 0.5f - r), 2 * r, 2 * r), -m_iGapAngle, sweep);
    QPainterPath hole;
    hole.addEllipse(centre(), ri, ri);
    // Sharing the arc's start angle puts gradient position 0 at the ring's first edge; the ring
    // ends at share, 300 / 360 or about 0.83.
    QConicalGradient gradient(centre(), -m_iGapAngle);
    gradient.setStops(DialMath::openRingStops(m_fFill, share, m_cool, m_hot));
    painter.fillPath(ring.subtracted(hole), gradient);
}
