/*
 * Draws a colour ring with a draggable knob and reports the chosen colour. resizeEvent renders the
 * ring into a coloured and a grey pixmap, and paintEvent just copies one of them and places the
 * knob. ringPicture also sets the knob's radius and angular span, which painting and hit testing
 * rely on. A mouse press decides between centre switch and knob, moves turn the knob, and the
 * release sends the signal; setBlinkLed changes the same state from outside without emitting.
 */
#include "dashboard/CBlinkLedControl.h"

#include "dashboard/DialMath.h"
#include "dashboard/DialPainting.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

CBlinkLedControl::CBlinkLedControl(QWidget* parent)
    : QWidget(parent), m_knob(QStringLiteral(":/blinkled/images/bottom circle.png"))
{
    // The order is the order round the ring: the index of a colour is its segment number, and 24
    // entries of 15 degrees close the circle.
    static const int table[24][3] = {{77, 60, 96},   {68, 60, 110},  {69, 60, 123},  {67, 66, 180},  {62, 69, 132},
                                     {58, 102, 88},  {63, 130, 76},  {74, 151, 68},  {88, 172, 64},  {175, 255, 58},
                                     {227, 241, 50}, {252, 252, 37}, {250, 250, 12}, {250, 230, 16}, {252, 209, 25},
                                     {254, 130, 24}, {254, 90, 32},  {250, 74, 39},  {246, 65, 44},  {244, 56, 50},
                                     {238, 51, 44},  {227, 54, 48},  {174, 61, 57},  {88, 62, 89}};
    for (const auto& c : table)
        m_colours.append(QColor(c[0], c[1], c[2], 255));
    m_iColourCount = m_colours.size();
}

CBlinkLedControl::~CBlinkLedControl()
{
    delete m_pColoured;
    delete m_pGrey;
}

// Returns a new pixmap that the caller must delete. m_fWidth and m_fHeight have to match the
// widget's size before the call.
QPixmap* CBlinkLedControl::ringPicture(bool coloured)
{
    const float W = m_fWidth;
    const float H = m_fHeight;
    const float m = std::min(W, H);
    auto* picture = new QPixmap(size());
    picture->fill(Qt::transparent);
    QPainter painter(picture);
    painter.setRenderHint(QPainter::Antialiasing);

    const float ro = m * m_fOuterRatio * 0.5f - m_iMargin;
    const float ri = m * m_fInnerRatio * 0.5f;
    const QPointF centre(int(W * 0.5f), int(H * 0.5f));
    QPainterPath hole;
    hole.addEllipse(centre, ri, ri);
    for (int k = 0; k < m_iColourCount; ++k) {
        const float a0 = 15.0f * k + float(m_fRotation * DialMath::kRadToDeg);
        const float a1 = a0 + 15.0f;
        QPainterPath segment;
        segment.moveTo(centre);
        // arcTo counts angles counter-clockwise, so both are negated to run clockwise on screen:
        // segment 2 starts at -30 and sweeps -15 degrees.
        segment.arcTo(QRectF(int(W * 0.5f - ro), int(H * 0.5f - ro), int(2 * ro), int(2 * ro)), -a0, a0 - a1);
        // Cutting out the inner circle leaves a band of the pie slice.
        painter.fillPath(segment.subtracted(hole), coloured ? m_colours.at(k) : QColor("grey"));
    }

    painter.save();
    painter.translate(W * 0.5, H * 0.5);
    painter.setPen(QPen(QColor(255, 255, 255, 255), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int k = 0; k < m_iColourCount; ++k) {
        // The lines start from the downward axis; 90 degrees is a multiple of 15, so without a
        // ring rotation they fall on the segment borders.
        painter.rotate(15);
        painter.drawLine(QPointF(0, int(ri)), QPointF(0, int(ro)));
    }
    painter.restore();

    const QImage centreImage(coloured ? QStringLiteral(":/blinkled/images/circle")
                                      : QStringLiteral(":/blinkled/images/circle_off"));
    painter.drawImage(QPoint(int(W * 0.5f - centreImage.width() / 2), int(H * 0.5f - centreImage.height() / 2)),
                      centreImage);

    const int r1 = int(m * 0.5f * m_fOuterRatio);
    const int r2 = int(m * 0.5f * m_fInnerRatio);
    DialPainting::drawBevelRim(painter, W, H, r1, m_iMargin, DialPainting::kRimDark, DialPainting::kRimLight);
    DialPainting::drawBevelRim(painter, W, H, r2, m_iMargin, DialPainting::kRimLight, DialPainting::kRimDark);
    // The knob runs midway between the two rims. For a side of 400, r1 is 180 and r2 is 150, so
    // the radius is 165 and the span 50 / 165, about 0.30 radians.
    m_iKnobRadius = r2 + (r1 - r2) / 2;
    m_dKnobSpan = m_iKnobRadius > 0 ? m_fKnobSize / m_iKnobRadius : 0;
    return picture;
}

void CBlinkLedControl::resizeEvent(QResizeEvent*)
{
    m_fWidth = width();
    m_fHeight = height();
    delete m_pColoured;
    delete m_pGrey;
    // Cleared before the size test, so that paintEvent finds null and not a deleted picture when
    // the widget has no area.
    m_pColoured = nullptr;
    m_pGrey = nullptr;
    if (width() <= 0 || height() <= 0)
        return;
    m_pColoured = ringPicture(true);
    m_pGrey = ringPicture(false);
}

void CBlinkLedControl::paintEvent(QPaintEvent*)
{
    if (!m_pColoured || !m_pGrey)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_bOff) {
        painter.drawPixmap(0, 0, *m_pGrey);
        return;
    }
    painter.drawPixmap(0, 0, *m_pColoured);
    painter.save();
    painter.translate(m_fWidth * 0.5, m_fHeight * 0.5);
    // Angle 0 points right and y grows downwards, so growing angles move the knob clockwise, as
    // the segments are laid out.
    painter.translate(std::cos(m_dKnobAngle) * m_iKnobRadius, std::sin(m_dKnobAngle) * m_iKnobRadius);
    painter.drawPixmap(QPoint(-(m_knob.width() - 1) / 2, -(m_knob.height() - 1) / 2), m_knob);
    painter.restore();
}

double CBlinkLedControl::pointerAngle(const QPoint& pos) const
{
    return DialMath::screenAngle(pos.x() - m_fWidth * 0.5, pos.y() - m_fHeight * 0.5);
}

void CBlinkLedControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const double dx = event->x() - m_fWidth * 0.5;
    const double dy = event->y() - m_fHeight * 0.5;
    const int d = int(std::sqrt(dx * dx + dy * dy) + 0.5);
    // The centre is tested first, so the switch works in the off state too, while the knob does
    // not.
    if (d < m_iCentreRadius) {
        m_bCentrePressed = true;
        return;
    }
    const int half = int(std::min(m_fWidth, m_fHeight) * 0.5f);
    // For a side of 400, presses from 100 to 200 pixels from the centre can reach the knob.
    if (m_bOff || d < half - 2 * m_iCentreRadius || d > half)
        return;
    const double angle = pointerAngle(event->pos());
    if (DialMath::onKnob(angle, m_dKnobAngle, m_dKnobSpan)) {
        m_bDragging = true;
        // Moves are applied as differences from this angle, so a knob gripped off its middle does
        // not jump to the pointer.
        m_dLastAngle = angle;
        update();
    }
}

void CBlinkLedControl::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging)
        return;
    const double angle = pointerAngle(event->pos());
    // Kept within one turn, so the knob always names the segment it stands on.
    m_dKnobAngle = DialMath::normalisedAngle(m_dKnobAngle + angle - m_dLastAngle);
    m_dLastAngle = angle;
    update();
}

void CBlinkLedControl::emitKnobColour()
{
    const int segment = DialMath::ledSegment(m_dKnobAngle);
    // A segment number outside the table sends no signal.
    if (segment < 0 || segment >= m_colours.size())
        return;
    const QColor& c = m_colours.at(segment);
    emit getBlinkLed(uchar(c.red()), uchar(c.green()), uchar(c.blue()));
}

void CBlinkLedControl::mouseReleaseEvent(QMouseEvent*)
{
    // The position of the release is not tested: a press that began in the centre toggles wherever
    // it ends.
    if (m_bCentrePressed) {
        m_bOff = !m_bOff;
        m_bCentrePressed = false;
        if (m_pColoured) {
            delete m_pColoured;
            m_pColoured = ringPicture(true);
        }
        if (m_bOff)
            emit getBlinkLed(0, 0, 0);
        else
            emitKnobColour();
    } else if (m_bDragging) {
        m_bDragging = false;
        emitKnobColour();
    }
    update();
}

void CBlinkLedControl::setBlinkLed(uchar iRed, uchar iGreen, uchar iBlue)
{
    // This triple is ignored altogether: neither the state nor the picture changes.
    if (iRed == 1 && iGreen == 2 && iBlue == 3)
        return;
    if (iRed == 0 && iGreen == 0 && iBlue == 0) {
        m_bOff = true;
    } else {
        // Only an exact table colour is found: (68, 60, 110) gives segment 1. Any other colour
        // switches the ring on with the knob at angle 0.
        const int k = m_colours.indexOf(QColor(iRed, iGreen, iBlue, 255));
        m_dKnobAngle = k >= 0 ? DialMath::ledSegmentMiddle(k) : 0;
        m_bOff = false;
    }
    update();
}
