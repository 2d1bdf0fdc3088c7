/*
 * Pure functions behind the dials: hit tests and outline angles for the round menu, gradient stops
 * for rings, segment lookup for the LED ring, and small state steps for jogging, pre-heating and
 * temperature readings. Nothing is stored here; preheatStep and settle take their state by value
 * and return the next one, so the caller must keep the result and pass it in again.
 */
#include "dashboard/DialMath.h"

#include "printer/NoTemperature.h"

#include <QConicalGradient>

#include <cmath>

namespace DialMath {

int clampToRange(int value, int a, int b)
{
    const int low = qMin(a, b);
    const int high = qMax(a, b);
    return qBound(low, value, high);
}

int roundMenuSector(int x, int y, float width, float height, float gap)
{
    // With 200 x 200 and a gap of 2, the band runs from 2 + 30 = 32 to 90 - 2 = 88 around the
    // centre.
    const float dx = x - width * 0.5f;
    const float dy = y - height * 0.5f;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float m = qMin(width, height);
    if (d < gap + m * 0.3f * 0.5f || d > m * 0.9f * 0.5f - gap)
        return -1;
    float angle = std::atan2(dy, dx) * 180.0f / 3.14159f;
    if (angle < 0)
        angle += 360.0f;
    const int sector = int(angle / 45.0f);
    return sector > 7 ? 0 : sector; // 360 itself is the first sector's edge
}

static double bisector(int sector)
{
    return (sector + 0.5) * 0.7853975;
}

float roundMenuStartAngle(int sector)
{
    const float a0 = float((bisector(sector) - 0.39269876) * kRadToDeg);
    // Sector 6 is the one that starts at 270 degrees; its start is moved to 270.1.
    return a0 == 270.0f ? 270.1f : a0;
}

float roundMenuEndAngle(int sector)
{
    return float((bisector(sector) + 0.39269876) * kRadToDeg);
}

QGradientStops colourRingStops(float angle, const QColor& cold, const QColor& hot)
{
    // h counts half turns. At 0.5, hot fades to cold by the middle of the ring; at 1.5, hot holds
    // to the middle and fades to cold at the end.
    const float h = angle / float(M_PI);
    QConicalGradient gradient;
    gradient.setColorAt(0, hot);
    if (h < 1)
        gradient.setColorAt(h, cold);
    else if (h < 2)
        gradient.setColorAt(h - 1, hot);
    else
        gradient.setColorAt(0.999, hot);
    gradient.setColorAt(1, cold);
    return gradient.stops();
}

QGradientStops openRingStops(float fill, float share, const QColor& cool, const QColor& hot)
{
    QConicalGradient gradient;
    gradient.setColorAt(0, hot);
    // With a share of 0.75, a fill of 0.5 puts cool at 0.375, and a fill of 1.5 keeps hot up to
    // 0.375.
    if (fill < 1)
        gradient.setColorAt(fill * share, cool);
    else
        gradient.setColorAt(share * (fill - 1), hot);
    gradient.setColorAt(share + 0.01, cool);
    gradient.setColorAt(1, cool);
    return gradient.stops();
}

double screenAngle(double dx, double dy)
{
    const double angle = std::atan2(dy, dx);
    return angle < 0 ? angle + kTwoPi : angle;
}

double normalisedAngle(double angle)
{
    // fmod keeps the sign of its argument, so -1 stays -1 here and becomes 5.28318 below.
    angle = std::fmod(angle, kTwoPi);
    return angle < 0 ? angle + kTwoPi : angle;
}

int ledSegment(double knobAngle)
{
    const double segment = knobAngle / (kTwoPi / 24);
    // Written as a negated test so that NaN is turned away too. Values between -1 and 0 pass and
    // truncate to segment 0.
    if (!(segment > -1 && segment < 24))
        return -1;
    return int(segment); // toward zero
}

double ledSegmentMiddle(int segment)
{
    return (segment + 0.5) * kTwoPi / 24;
}

bool onKnob(double angle, double knobAngle, double span)
{
    // Open below and closed above, so two spans that meet share no angle. Nothing wraps here: both
    // angles must be counted within the same turn.
    return knobAngle - span / 2 < angle && angle <= knobAngle + span / 2;
}

float jogStep(int value)
{
    const float step = std::pow(10.0f, float(value));
    return step == 0.0f ? 0.1f : step;
}

int nextJogValue(int value, int minimum, int maximum)
{
    const int next = value + 1;
    // Wrapping skips the minimum itself: from -2 to 1, the value after 1 is -1.
    return next > maximum ? minimum + 1 : next;
}

PreheatStep preheatStep(PreheatStep state, int direction, float minimum, float maximum)
{
    ++state.repeatCount;
    // From the 26th repeat the step is 5 and the target first drops to a multiple of 5: 183
    // becomes 180, then 185 going up.
    if (state.repeatCount > 25) {
        state.step = 5;
        state.target = state.target / 5 * 5;
    }
    state.target += direction == 1 ? -state.step : state.step;
    if (state.target > maximum)
        state.target = int(maximum);
    if (state.target < minimum)
        state.target = int(minimum);
    return state;
}

Settling settle(Settling state, int reading)
{
    if (!state.targetMode) {
        state.target = reading;
        // A difference of 3 still counts as near. Far readings use up the patience of readingCount
        // but leave settleCount alone; once the count passes 20, target mode ends and the next
        // reading becomes the target.
        state.readingCount = 0;
    } else if (std::abs(reading - state.target) > 3) {
        if (state.readingCount > 20) {
            state.targetMode = false;
            state.settleCount = 0;
            state.readingCount = 0;
        } else {
            ++state.readingCount;
        }
    } else if (state.settleCount < 2) {
        ++state.settleCount;
        ++state.readingCount;
    } else {
        state.targetMode = false;
        state.readingCount = 0;
        state.settleCount = 1;
    }
    return state;
}

std::optional<int> temperatureReading(float celsius)
{
    // The negated comparison also rejects NaN, which fails both tests.
    if (!(celsius > kNoTemperature && celsius < kHottestReading))
        return std::nullopt;
    return int(celsius);
}

QString readingFigure(std::optional<int> reading)
{
    return reading ? QString::number(*reading) : QStringLiteral("\u2013");
}

} // namespace DialMath
