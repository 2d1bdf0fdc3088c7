/*
 * Paints a round temperature gauge and, in its second class, adds a requested target to the
 * reading. Readings pass through setReading() and setValue() into DialMath::settle(), which
 * returns the next target state, while setValue2() writes that state directly. Painting reads the
 * outcome and draws nothing until a background pixmap exists.
 */
#include "dashboard/CTemperatureBar.h"

#include "dashboard/DialPainting.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

CTemperatureBar::CTemperatureBar(QWidget* parent) : CProgressBar(parent)
{}

void CTemperatureBar::paintEvent(QPaintEvent*)
{
    if (!m_pBackground)
        return;
    QPainter painter(this);
    paintGauge(painter);
    if (m_bShowValue)
        drawValueText(painter);
}

void CTemperatureBar::paintGauge(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    drawColourRing(painter, m_iGradientAngle, m_cold, m_hot);
    painter.drawPixmap(0, 0, *m_pBackground);
    if (m_bPressed)
        drawPressedDisc(painter, DialPainting::kPressedCentre);
}

CTemperatureBar2::CTemperatureBar2(QWidget* parent) : CTemperatureBar(parent)
{}

void CTemperatureBar2::setRange2(int minimum, int maximum)
{
    m_iWindowLow = minimum;
    m_iWindowHigh = maximum;
}

int CTemperatureBar2::value2(bool* ok) const
{
    if (ok)
        *ok = m_iWindowLow <= m_settling.target && m_settling.target <= m_iWindowHigh;
    return m_settling.target;
}

void CTemperatureBar2::setValue(int value)
{
    m_settling = DialMath::settle(m_settling, value);
    CProgressBar::setValue(value);
}

void CTemperatureBar2::setReading(std::optional<int> reading)
{
    m_bReadingKnown = reading.has_value();
    if (reading)
        setValue(*reading);
    else
        reset();
}

QString CTemperatureBar2::temperatureText() const
{
    // A missing reading leaves the ring at its minimum, so the flag is needed to tell that from a
    // real reading of the same figure.
    const std::optional<int> reading = m_bReadingKnown ? std::optional<int>(m_iValue) : std::nullopt;
    return m_sFormat.arg(DialMath::readingFigure(reading), QStringLiteral("\u00b0C"));
}

void CTemperatureBar2::setValue2(int value, int value2)
{
    // A current target more than 10 outside the window blocks the request: with 180 to 240, 169 or
    // 251 returns here, 170 or 250 goes on.
    if (m_settling.target < m_iWindowLow - 10 || m_settling.target > m_iWindowHigh + 10)
        return;
    m_settling.targetMode = true;
    m_settling.settleCount = 0;
    m_settling.target = DialMath::clampToRange(value2, m_iWindowLow, m_iWindowHigh);
    // The base version is called so that this value does not pass through settle() as a new
    // reading right after the count was cleared.
    CProgressBar::setValue(value);
}

void CTemperatureBar2::drawTemperatureText(QPainter& painter) const
{
    QFont font10 = font();
    font10.setPointSize(10);
    painter.setFont(font10);
    const QRectF rect =
        DialPainting::centredRect(QPointF(m_fWidth * 0.5, m_fHeight * 0.5), int(m_fWidth), int(m_fHeight));
    const QColor normal(m_bPressed ? "white" : "black");
    painter.setPen(normal);
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter, temperatureText());
    if (!m_settling.targetMode)
        return;
    // With a target of 200, a reading of 196 paints it red and 197 does not.
    painter.setPen(std::abs(m_iValue - m_settling.target) > 3 ? QColor("red") : normal);
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("\n\n\n\n%1\u00b0C").arg(m_settling.target));
}

void CTemperatureBar2::paintEvent(QPaintEvent*)
{
    if (!m_pBackground)
        return;
    QPainter painter(this);
    paintGauge(painter);
    if (m_bShowValue)
        drawTemperatureText(painter);
    if (m_bShowTitle)
        drawTitle(painter);
}

void CTemperatureBar2::mousePressEvent(QMouseEvent* event)
{
    if (!m_bClickable || !inCentre(event->pos()))
        return;
    m_bPressed = true;
    update();
}

void CTemperatureBar2::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_bClickable)
        return;
    // The press is remembered before the flag is cleared, so a release without a press in the
    // centre emits nothing.
    const bool wasPressed = m_bPressed;
    m_bPressed = false;
    update();
    if (wasPressed)
        emit clicked();
}
