/*
 * Draws a dial that shows the jog step and lets a click in its centre move on to the next one. The
 * position is the base class's value, which DialMath turns into millimetres for both step() and
 * the painted text. A press only switches to the pressed look; the release picks the next value
 * and ends that look.
 */
#include "dashboard/CJogBar.h"

#include "app/shownNumber.h"
#include "dashboard/DialMath.h"
#include "dashboard/DialPainting.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

CJogBar::CJogBar(int axis, QWidget* parent) : CProgressBar(parent), m_iAxis(axis)
{
    // Indexed by axis number: 1, 2 and 4 have a picture, 3 has none, and the range check keeps
    // other numbers out of the array.
    static const char* const letters[] = {nullptr, "x", "y", nullptr, "z"};
    const char* letter = axis >= 1 && axis <= 4 ? letters[axis] : nullptr;
    if (letter) {
        m_axisPicture.load(QStringLiteral(":/jog/images/%1.png").arg(letter));
        m_axisPictureOn.load(QStringLiteral(":/jog/images/%1_on.png").arg(letter));
    }
    m_iPictureHeight = m_axisPicture.height();
    setRange(-2, 2);
    setValue(-1);
    m_sFormat = tr("%1 mm");
    setFixedSize(144, 144);
}

float CJogBar::step() const
{
    return DialMath::jogStep(m_iValue);
}

void CJogBar::mousePressEvent(QMouseEvent* event)
{
    if (!inCentre(event->pos()))
        return;
    m_bJogPressed = true;
    update();
}

void CJogBar::mouseReleaseEvent(QMouseEvent*)
{
    // A release counts only after a press in the centre; where the mouse is let go does not
    // matter.
    if (!m_bJogPressed)
        return;
    const int next = DialMath::nextJogValue(m_iValue, m_iMinimum, m_iMaximum);
    m_bJogPressed = false;
    setValue(next);
}

void CJogBar::changeEvent(QEvent* event)
{
    // The format was translated in the constructor, so a language switch has to fetch it again.
    if (event->type() == QEvent::LanguageChange)
        m_sFormat = tr("%1 mm");
    CProgressBar::changeEvent(event);
}

void CJogBar::paintEvent(QPaintEvent*)
{
    if (!m_pBackground)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawValueArc(painter);
    painter.drawPixmap(0, 0, *m_pBackground);
    if (m_bJogPressed)
        drawPressedDisc(painter, m_pressedCentre);

    const int fh = QFontMetrics(font()).height();
    const float s = DialMath::jogStep(m_iValue);
    const QString text = s < 1 ? m_sFormat.arg(shownNumber(double(s), 'f', 1)) : m_sFormat.arg(int(s));
    if (m_bJogPressed)
        painter.setPen(QColor(205, 205, 205, 255));
    // With a height of 144, a picture of 40 and a font height of 16, the text is centred at (40 +
    // 144 + 8) / 2 = 96, below the picture.
    painter.drawText(DialPainting::centredRect(QPointF(m_fWidth * 0.5, (m_iPictureHeight + m_fHeight + fh / 2) * 0.5),
                                               int(m_fWidth), 2 * (fh / 2)),
                     Qt::AlignHCenter | Qt::AlignVCenter, text);

    if (m_iAxis == 1 || m_iAxis == 2 || m_iAxis == 4) {
        const QPixmap& picture = m_bJogPressed ? m_axisPictureOn : m_axisPicture;
        // Both pictures are placed by the pressed one's size, so the corner stays put when they
        // are swapped.
        painter.drawPixmap(QPoint(int(m_fWidth * 0.5f - m_axisPictureOn.width() / 2),
                                  int(m_fHeight * 0.5f - m_axisPictureOn.height() / 2 - fh / 2)),
                           picture);
    }
}
