/*
 * Works out the points that bound a G2 or G3 arc given by a centre offset or by a radius. Both
 * factories reduce their input to the centre less the start, from which bounds() derives the
 * radius and the angles. A zero offset marks an arc that moves nowhere.
 */
#include "slicing/launcher/GCodeArc.h"

#include <cmath>

namespace {

constexpr double kFullTurn = 2 * M_PI;

// The angle from `from` on to `to` in [0, a full turn).
double turnBetween(double from, double to)
{
    // fmod keeps the sign of the difference, so -π/2 has to be lifted to 3π/2.
    const double turn = std::fmod(to - from, kFullTurn);
    return turn < 0 ? turn + kFullTurn : turn;
}

} // namespace

GCodeArc::GCodeArc(const float start[2], const float end[2], double i, double j, bool clockwise)
    : m_start{start[0], start[1]}, m_end{end[0], end[1]}, m_di(i), m_dj(j), m_bClockwise(clockwise)
{}

GCodeArc GCodeArc::aroundCentre(const float start[2], const float end[2], float i, float j, bool clockwise)
{
    return GCodeArc(start, end, i, j, clockwise);
}

GCodeArc GCodeArc::withRadius(const float start[2], const float end[2], float radius, bool clockwise)
{
    const double halfX = (double(end[0]) - start[0]) / 2, halfY = (double(end[1]) - start[1]) / 2;
    // Ends at one point would also make the division by half below a division by zero.
    if (radius == 0 || (halfX == 0 && halfY == 0))
        return GCodeArc(start, end, 0, 0, clockwise);
    // From the chord's middle along its normal, to the left going counter-
    // clockwise the shorter way.
    const double half = std::hypot(halfX, halfY);
    // The squared distance from the chord's middle to the centre, the same for either sign of the
    // radius. From (0, 0) to (6, 0) with radius 5 it is 2 * 8 = 16, which puts the centre of a
    // counter-clockwise arc at (3, 4).
    const double rest = (double(radius) - half) * (double(radius) + half);
    const double along = (clockwise != (radius < 0) ? -1 : 1) * (rest > 0 ? std::sqrt(rest) : 0) / half;
    return GCodeArc(start, end, halfX - halfY * along, halfY + halfX * along, clockwise);
}

GCodeArc::Points GCodeArc::bounds() const
{
    Points points;
    const auto add = [&points](double x, double y) {
        points.xy[points.count][0] = float(x);
        points.xy[points.count][1] = float(y);
        ++points.count;
    };
    add(m_end[0], m_end[1]);
    const double cx = m_start[0] + m_di, cy = m_start[1] + m_dj;
    const double radius = std::hypot(m_di, m_dj);
    const double from = std::atan2(-m_dj, -m_di);
    double turn = turnBetween(from, std::atan2(m_end[1] - cy, m_end[0] - cx));
    // turnBetween() gives 0 for equal angles, so a full circle has to be told by its equal ends.
    if (turn == 0 && m_start[0] == m_end[0] && m_start[1] == m_end[1])
        turn = kFullTurn;
    // The clockwise way round: the rest of the turn.
    const double swept = m_bClockwise && turn != kFullTurn ? kFullTurn - turn : turn;
    const double last = from + (m_bClockwise ? -swept : swept);
    add(cx + radius * std::cos(last), cy + radius * std::sin(last));
    const double outermost[4][2] = {{cx + radius, cy}, {cx, cy + radius}, {cx - radius, cy}, {cx, cy - radius}};
    for (int k = 0; k < 4; ++k) {
        const double angle = k * M_PI / 2;
        // The angle from the start to the outermost point is measured in the direction of travel.
        // A counter-clockwise quarter turn from π/4 passes the top, π/4 away, but not the right,
        // 7π/4 away. Four such points and the two added above fill the array's six places at most.
        if ((m_bClockwise ? turnBetween(angle, from) : turnBetween(from, angle)) <= swept)
            add(outermost[k][0], outermost[k][1]);
    }
    return points;
}
