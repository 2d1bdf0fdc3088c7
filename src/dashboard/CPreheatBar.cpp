/*
 * Paints the pre-heat dial and turns a press in its centre into a heating switch. The dial's
 * maximum serves as the target and its value as the measured temperature. Calls from outside
 * change the state silently; only a press emits Heating().
 */
#include "dashboard/CPreheatBar.h"

#include "dashboard/DialMath.h"
#include "dashboard/DialPainting.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

CPreheatBar::CPreheatBar(QWidget* parent) : CTemperatureProgressBar(parent)
{}

void CPreheatBar::heating(bool bHeating)
{
    m_bHeating = bHeating;
    update();
}

// Unlike CProgressBar::reset(), this leaves the value alone and sets only the heating state.
void CPreheatBar::reset(bool bHeating)
{
    if (m_bHeating != bHeating)
        m_bHeating = bHeating;
    update();
}

void CPreheatBar::setValue(int value)
{
    CTemperatureProgressBar::setValue(value);
    if (isVisible())
        update();
}

void CPreheatBar::setReading(std::optional<int> reading)
{
    // The flag is set before the value, since readingText() needs both. Without a reading the ring
    // still needs a number, so it gets the minimum.
    m_bReadingKnown = reading.has_value();
    setValue(reading.value_or(minimum()));
}

QString CPreheatBar::readingText() const
{
    const std::optional<int> reading = m_bReadingKnown ? std::optional<int>(m_iValue) : std::nullopt;
    return DialMath::readingFigure(reading) + QStringLiteral("\u00b0");
}

void CPreheatBar::mousePressEvent(QMouseEvent* event)
{
    if (!inCentre(event->pos()))
        return;
    // The state flips before the signal goes out, so a slot that asks isHeating() gets the new
    // state.
    m_bHeating = !m_bHeating;
    emit Heating(m_bHeating);
    update();
}

void CPreheatBar::mouseReleaseEvent(QMouseEvent*)
{}

void CPreheatBar::paintEvent(QPaintEvent*)
{
    if (!m_pBackground)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawOpenRing(painter);
    // The background goes over the ring, and the disc and texts go over both, so this order must
    // stay.
    painter.drawPixmap(0, 0, *m_pBackground);
    if (m_bHeating) {
        // With a side of 100, an inner ratio of 0.8 and a margin of 2 the radius is 40 - 4 = 36.
        const qreal r = side() * m_fInnerRatio * 0.5 - 2 * m_iMargin;
        QPainterPath disc;
        disc.addEllipse(centre(), r, r);
        painter.fillPath(disc, m_heatingColour);
    }

    const int hw = QFontMetrics(font()).height();
    QFont bold = font();
    bold.setPointSize(m_iPointSize);
    bold.setWeight(75);
    const int hb = QFontMetrics(bold).height();
    const int w = int(m_fWidth);
    const int h = int(m_fHeight);
    const QColor grey(50, 50, 50, 255);
    painter.setFont(bold);
    // White stands out on the heating disc; otherwise red marks a value that has reached the
    // target.
    painter.setPen(m_bHeating ? QColor("white") : m_iValue == m_iMaximum ? QColor("red") : grey);
    const int align = Qt::AlignHCenter | Qt::AlignVCenter;
    // The target sits half a line above the middle and the reading half a bold line below it. With
    // a height of 100 and hw 15 the target is centred at 50 - 7 = 43.
    painter.drawText(DialPainting::centredRect(QPointF(m_fWidth * 0.5, m_fHeight * 0.5 - hw / 2), w, h), align,
                     QStringLiteral("%1\u00b0").arg(m_iMaximum));
    painter.drawText(DialPainting::centredRect(QPointF(m_fWidth * 0.5, m_fHeight * 0.5 + hb / 2), w, h), align,
                     readingText());
    if (m_sTitle.isEmpty())
        return;
    QFont small = font();
    // QFont needs a point size above zero, and halving a size of 1 would give 0.
    small.setPointSize(qMax(1, m_iPointSize / 2));
    painter.setFont(small);
    painter.setPen(m_bHeating ? QColor("white") : grey);
    painter.drawText(DialPainting::centredRect(QPointF(m_fWidth * 0.5, m_fHeight * 0.25 + (hw / 2) / 2), w, h), align,
                     m_sTitle);
}
