#pragma once

#include <QGradient>
#include <QString>

#include <optional>

// The dials' arithmetic, kept apart from the painting so it can be checked
// by tables. Angles are screen angles, clockwise from 3 o'clock, unless named
// otherwise.
namespace DialMath {

constexpr double kTwoPi = 6.28318;
constexpr double kRadToDeg = 57.295827908797776;

// Value clamped to the range of a and b, whichever is lower.
int clampToRange(int value, int a, int b);

// Round menu: the sector under (x, y), or -1 in the hole and outside the band.
int roundMenuSector(int x, int y, float width, float height, float gap);
// Round menu: start and end angle of a sector's outline, in degrees.
float roundMenuStartAngle(int sector);
float roundMenuEndAngle(int sector);

// Colour ring stops for a value angle of 0 to a full turn (radians).
QGradientStops colourRingStops(float angle, const QColor& cold, const QColor& hot);
// Open ring stops for a fill of 0 to 2 on an arc taking `share` of the turn.
QGradientStops openRingStops(float fill, float share, const QColor& cool, const QColor& hot);

// LED ring.
double screenAngle(double dx, double dy); // 0 to a full turn
double normalisedAngle(double angle);     // into [0, kTwoPi)
int ledSegment(double knobAngle);         // -1 outside the ring's 24 segments
double ledSegmentMiddle(int segment);
bool onKnob(double angle, double knobAngle, double span);

// Jog dial: the step in millimetres for a dial value, and the value after a click.
float jogStep(int value);
int nextJogValue(int value, int minimum, int maximum);

// Pre-heat hold-to-repeat: one step of the target.
struct PreheatStep
{
    int target;
    int repeatCount;
    int step;
};
PreheatStep preheatStep(PreheatStep state, int direction, float minimum, float maximum);

// Temperature while printing: the target follows the readings until a target
// is requested, then waits for three readings near it.
struct Settling
{
    int target = 180;
    bool targetMode = false;
    int settleCount = 3;
    int readingCount = 0;
};
Settling settle(Settling state, int reading);

// Temperature readings: whole degrees, or none for a reading no printer can
// make (not a number, kNoTemperature and below, or kHottestReading and above).
constexpr float kHottestReading = 1000.0f;
std::optional<int> temperatureReading(float celsius);
// A reading as a dial writes it: a dash for none.
QString readingFigure(std::optional<int> reading);

} // namespace DialMath
