/*
 * Draws one extruder's heating dial and tells when the heating is done. The slots carry an
 * extruder ID and ignore calls meant for another one, so one signal can serve several bars.
 * startHeating arms the bar, setValue watches the values that follow and emits HeatingDone once,
 * and a press in the centre selects the extruder. These changes end in a repaint, which picks the
 * picture and the text colour from the flags.
 */
#include "dashboard/CFilamentBar.h"

#include "dashboard/DialPainting.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

CFilamentBar::CFilamentBar(int iExtruderID, QWidget* parent)
    : CTemperatureProgressBar(parent),
      m_picture(QStringLiteral(":/changefilament/images/extruder.png")),
      m_pictureOn(QStringLiteral(":/changefilament/images/extruder_on.png")),
      m_iExtruderID(iExtruderID)
{}

void CFilamentBar::setValue(int iID, int value)
{
    if (iID != m_iExtruderID)
        return;
    CTemperatureProgressBar::setValue(value);
    // The band is twice the tolerance, taken as a share of the maximum: with 0.1 and a maximum of
    // 200, heating ends from about 160 up to 200. A value above the maximum does not end it.
    if (m_bHeating && m_iMaximum * (1 - 2 * m_fTolerance) <= value && value <= m_iMaximum) {
        // Cleared before the signal, so further values within the band do not report the end
        // again.
        m_bHeating = false;
        emit HeatingDone(m_iExtruderID, true);
    }
    if (isVisible())
        update();
}

void CFilamentBar::startHeating(int iID, bool bStart)
{
    if (iID != m_iExtruderID)
        return;
    // Looks at no value: a bar that is already hot reports its end with the next setValue.
    m_bHeating = bStart;
    update();
}

void CFilamentBar::setTolerance(int iID, float value)
{
    if (iID == m_iExtruderID)
        m_fTolerance = value;
}

void CFilamentBar::setSelected(int iID, bool bSelected)
{
    if (iID != m_iExtruderID)
        return;
    m_bSelected = bSelected;
    update();
}

void CFilamentBar::mousePressEvent(QMouseEvent* event)
{
    if (!inCentre(event->pos()))
        return;
    // Only this bar is marked; taking the mark off another one is up to the receiver of
    // ExtruderSelected, through setSelected.
    m_bSelected = true;
    emit ExtruderSelected(m_iExtruderID);
    update();
}

void CFilamentBar::mouseReleaseEvent(QMouseEvent*)
{}

void CFilamentBar::paintEvent(QPaintEvent*)
{
    if (!m_pBackground)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The ring goes first because the background pixmap is laid over it.
    drawOpenRing(painter);
    painter.drawPixmap(0, 0, *m_pBackground);
    // The picture above the temperature.
    QFont bold = font();
    bold.setPointSize(20);
    bold.setWeight(75);
    const int fh = QFontMetrics(bold).height();
    const QPixmap& picture = m_bSelected ? m_pictureOn : m_picture;
    // With a picture 60 high and a font height of 30, the picture's top lies 40 above the centre
    // and its bottom 20 below; the text is placed around a point 30 below.
    painter.drawPixmap(centre() - QPointF(picture.width() / 2, picture.height() / 2 + fh / 3), picture);
    painter.setFont(bold);
    painter.setPen(m_bHeating ? QColor("red") : QColor(50, 50, 50, 255));
    painter.drawText(DialPainting::centredRect(centre() + QPointF(0, picture.height() / 2), int(m_fWidth), fh),
                     Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("%1\u00b0").arg(m_iValue));
}
