/*
 * Turns a value within a range into an angle and paints it as a ring with a centre and texts.
 * setValue() is where value and angle change together, and the range setters end there too through
 * reset(). The rims are drawn once per size into a pixmap by resizeEvent(), and paintEvent() lays
 * it over the arc. The drawing helpers are separate so that a subclass can combine them in its own
 * paintEvent().
 */
#include "dashboard/CProgressBar.h"

#include "dashboard/DialMath.h"
#include "dashboard/DialPainting.h"

#include <QConicalGradient>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

CProgressBar::CProgressBar(QWidget* parent) : QWidget(parent)
{}

CProgressBar::~CProgressBar()
{
    delete m_pBackground;
}

void CProgressBar::setValue(int value)
{
    m_iValue = DialMath::clampToRange(value, m_iMinimum, m_iMaximum);
    // The angle is in radians, a full turn being the whole range: 25 in 0 to 100 gives about 1.57,
    // a quarter. Equal bounds would divide by zero, so they give 0.
    m_fAngle =
        m_iMaximum == m_iMinimum ? 0.0f : float(m_iValue - m_iMinimum) * 6.28318f / float(m_iMaximum - m_iMinimum);
    update();
}

void CProgressBar::reset()
{
    setValue(std::min(m_iMinimum, m_iMaximum));
}

// The value is lost here, as with each change of range; a caller who wants to keep it must set it
// again.
void CProgressBar::setMaximum(int maximum)
{
    m_iMaximum = maximum;
    reset();
}

void CProgressBar::setMinimum(int minimum)
{
    m_iMinimum = minimum;
    reset();
}

void CProgressBar::setRange(int minimum, int maximum)
{
    m_iMinimum = minimum;
    m_iMaximum = maximum;
    reset();
}

float CProgressBar::side() const
{
    return std::min(m_fWidth, m_fHeight);
}

QPointF CProgressBar::centre() const
{
    return QPointF(int(m_fWidth * 0.5f), int(m_fHeight * 0.5f));
}

bool CProgressBar::inCentre(const QPoint& pos) const
{
    const double dx = pos.x() - m_fWidth * 0.5;
    const double dy = pos.y() - m_fHeight * 0.5;
    // With a side of 100, a ratio of 0.8 and a margin of 2, points up to 38 from the middle count.
    return std::sqrt(dx * dx + dy * dy) <= side() * m_fInnerRatio * 0.5f - m_iMargin;
}

void CProgressBar::resizeEvent(QResizeEvent*)
{
    m_fWidth = width();
    m_fHeight = height();
    // The pixmap fits one size only, so the old one is freed and a new one made on each resize.
    delete m_pBackground;
    m_pBackground =
        DialPainting::bevelledBackground(size(), m_fOuterRatio, m_fInnerRatio, m_iMargin, m_rimDark, m_rimLight);
}

void CProgressBar::drawValueArc(QPainter& painter) const
{
    const float m = side();
    const float r1 = m * m_fOuterRatio * 0.5f;
    const float r2 = m * m_fInnerRatio * 0.5f - m_iMargin;
    const QPointF o = centre();
    const float s = float(m_fStartAngle * DialMath::kRadToDeg);
    const float e = float((m_fStartAngle + m_iDirection * m_fAngle) * DialMath::kRadToDeg);
    QPainterPath arc;
    arc.moveTo(o);
    // Qt counts arc angles counter-clockwise, so the signs are turned. A quarter value has s near
    // 270 and e near 360: the arc starts at -270, which is 12 o'clock, and sweeps -90 to 3
    // o'clock.
    arc.arcTo(QRectF(int(o.x() - r1), int(o.y() - r1), int(2 * r1), int(2 * r1)), -s, s - e);
    QPainterPath hole;
    hole.addEllipse(o, r2, r2);
    // The hole is smaller than the inner rim by the margin, so the arc reaches under the rim that
    // is painted over it.
    painter.fillPath(arc.subtracted(hole), m_arcColour);
}

void CProgressBar::drawColourRing(QPainter& painter, int gradientAngle, const QColor& cold, const QColor& hot) const
{
    const float m = side();
    // The minus makes gradientAngle count clockwise, as Qt's own gradient angles run the other
    // way.
    QConicalGradient gradient(centre(), -gradientAngle);
    gradient.setStops(DialMath::colourRingStops(m_fAngle, cold, hot));
    painter.fillPath(DialPainting::annulus(centre(), int(m * 0.5f * m_fOuterRatio), int(m * 0.5f * m_fInnerRatio)),
                     gradient);
}

void CProgressBar::drawPressedDisc(QPainter& painter, const QColor& colour) const
{
    // Twice the margin keeps the disc a little inside the area that inCentre() accepts.
    const qreal r = side() * m_fInnerRatio * 0.5 - 2 * m_iMargin;
    QPainterPath disc;
    disc.addEllipse(centre(), r, r);
    painter.fillPath(disc, colour);
}

void CProgressBar::drawValueText(QPainter& painter) const
{
    QFont font9 = font();
    font9.setPointSize(9);
    painter.setFont(font9);
    painter.setPen(QColor(m_bPressed ? "white" : "black"));
    // The value replaces %1 in the format, so 42 with the default format reads "42 %".
    painter.drawText(DialPainting::centredRect(QPointF(m_fWidth * 0.5, m_fHeight * 0.5), int(m_fWidth), int(m_fHeight)),
                     Qt::AlignHCenter | Qt::AlignVCenter, m_sFormat.arg(m_iValue));
}

void CProgressBar::drawTitle(QPainter& painter) const
{
    QFont font9 = font();
    font9.setPointSize(9);
    painter.setFont(font9);
    painter.setPen(QColor(m_bPressed ? "white" : "black"));
    const int line = QFontMetrics(font9).height();
    painter.drawText(DialPainting::centredRect(QPointF(m_fWidth * 0.5, m_fHeight * 0.25), int(m_fWidth), line),
                     Qt::AlignHCenter | Qt::AlignVCenter, m_sTitle);
}

void CProgressBar::paintEvent(QPaintEvent*)
{
    // There is no background before the first resize, and nothing is drawn until then.
    if (!m_pBackground)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawValueArc(painter);
    painter.drawPixmap(0, 0, *m_pBackground);
    if (m_bPressed)
        drawPressedDisc(painter, DialPainting::kPressedCentre);
    if (m_bShowValue)
        drawValueText(painter);
    if (m_bShowTitle)
        drawTitle(painter);
}
