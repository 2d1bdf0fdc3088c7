/*
 * Runs the display of a three-step check as a small state machine over m_bChecking and m_bHeating.
 * A start sets both, setHeatingDone clears the heating flag, and setBuildLevel or a stop clears
 * both, so heating is never set without checking. The widget does no checking itself: it emits
 * signals for a start or a stop and shows what the slots report. Painting picks the centre picture
 * and text from the two flags and the marks from m_status.
 */
#include "dashboard/CBuildLevelBar.h"

#include "dashboard/DialPainting.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

CBuildLevelBar::CBuildLevelBar(QWidget* parent) : CProgressBar(parent), m_status(3, BuildLevelCheck)
{
    m_fInnerRatio = 0.75f;
    m_fOuterRatio = 0.9f;
    // In radians, about 240 degrees: the upper left, as y grows downwards on screen.
    m_fStartAngle = 4.188787f;
    m_iDirection = -1;
    m_arcColour = QColor(164, 162, 162, 255);
    setRange(0, 360);
    m_statusPictures[0].load(QStringLiteral(":/buildlevel/images/check"));
    m_statusPictures[1].load(QStringLiteral(":/buildlevel/images/check-ok"));
    m_statusPictures[2].load(QStringLiteral(":/buildlevel/images/check-error"));
    m_centreOff.load(QStringLiteral(":/buildlevel/images/bottom_off"));
    m_centreOn.load(QStringLiteral(":/buildlevel/images/bottom_on"));
    m_centreStop.load(QStringLiteral(":/buildlevel/images/bottom_stop"));
    m_centreDisabled.load(QStringLiteral(":/buildlevel/images/bottom_disable"));
}

// Shared by a click and a remote start; wipes the marks and the arc of the previous run.
void CBuildLevelBar::startCheck()
{
    m_bChecking = true;
    m_bHeating = true;
    m_status.fill(BuildLevelCheck);
    setValue(0);
}

void CBuildLevelBar::clicked()
{
    if (!m_bChecking) {
        startCheck();
        emit getBuildLevel(true);
    } else if (m_bHeating) {
        // A click stops the run only while heating. Once heating is done and the check is still
        // running, clicks have no effect.
        m_bChecking = false;
        m_bHeating = false;
        update();
        emit stopBuidLevel();
    }
}

void CBuildLevelBar::setBuildLevel(bool bOk)
{
    m_bChecking = false;
    m_bHeating = false;
    // A failed run loses its marks; a successful one keeps them on show until the next start.
    if (!bOk)
        m_status.fill(BuildLevelCheck);
    update();
}

void CBuildLevelBar::setHeatingDone()
{
    m_bHeating = false;
    update();
}

void CBuildLevelBar::setRemoteStart()
{
    // No getBuildLevel here: that signal reports starts made by a click on this widget.
    startCheck();
}

void CBuildLevelBar::setBuildLevelStatus(int step, BuildLevelStatus buildStatus)
{
    // Steps count from 0; a number outside the three is ignored.
    if (step < 0 || step >= m_status.size())
        return;
    m_status[step] = buildStatus;
    if (buildStatus > 1)
        setValue((step + 1) * (360 / m_status.size()));
    else if (step == 0)
        setValue(0);
    update();
}

void CBuildLevelBar::resizeEvent(QResizeEvent* event)
{
    CProgressBar::resizeEvent(event);
    // Each step's mark sits on the ring where its third of the dial ends.
    m_stepPositions.clear();
    // Halfway between the outer radius, 0.45 of the side, and the inner one, 0.375: a side of 400
    // gives about 165.
    const float r = side() * (m_fOuterRatio + m_fInnerRatio) * 0.25f;
    for (int step = 0; step < m_status.size(); ++step) {
        // Steps of 120 degrees back from 240 put the marks at 120, 0 and -120 degrees: lower left,
        // right and upper left.
        const double angle = m_fStartAngle - (step + 1) * 2 * M_PI / m_status.size();
        m_stepPositions.append(
            QPoint(int(centre().x() + std::cos(angle) * r), int(centre().y() + std::sin(angle) * r)));
    }
}

void CBuildLevelBar::mousePressEvent(QMouseEvent* event)
{
    if (!inCentre(event->pos()))
        return;
    m_bPressed = true;
    update();
}

void CBuildLevelBar::mouseReleaseEvent(QMouseEvent*)
{
    // A release counts as a click only after a press that began in the centre.
    if (!m_bPressed)
        return;
    m_bPressed = false;
    clicked();
    update();
}

void CBuildLevelBar::paintEvent(QPaintEvent*)
{
    if (!m_pBackground)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn before the background, which would otherwise be covered by the arc.
    drawValueArc(painter);
    painter.drawPixmap(0, 0, *m_pBackground);

    // The centre picture above the state text.
    QFont font9 = font();
    font9.setPointSize(9);
    const int fh = QFontMetrics(font9).height();
    // Heating is tested before checking because both flags are set while heating.
    const QPixmap& centrePicture = !isEnabled()  ? m_centreDisabled
                                   : m_bHeating  ? m_centreStop
                                   : m_bChecking ? m_centreOn
                                                 : m_centreOff;
    // Raised by one line height to make room for two lines of text: with a picture 60 high and
    // lines of 15, it ends 15 below the centre, where the text area begins.
    painter.drawPixmap(centre() - QPointF(centrePicture.width() / 2, centrePicture.height() / 2 + fh), centrePicture);
    for (int step = 0; step < m_stepPositions.size(); ++step) {
        const QPixmap& mark = m_statusPictures[qBound(0, int(m_status.at(step)), 2)];
        painter.drawPixmap(m_stepPositions.at(step) - QPoint(mark.width() / 2, mark.height() / 2), mark);
    }

    const QString text = m_bHeating ? tr("STOP\nHEATING") : m_bChecking ? tr("CHECKING...") : tr("CHECK");
    painter.setFont(font9);
    painter.setPen(QColor(50, 50, 50, 255));
    painter.drawText(
        DialPainting::centredRect(centre() + QPointF(0, centrePicture.height() / 2), int(m_fWidth), 2 * fh),
        Qt::AlignHCenter | Qt::AlignVCenter, text);
}
