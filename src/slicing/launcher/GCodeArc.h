#pragma once

// The path of a G2 (clockwise) or G3 arc in the XY plane as the printer
// moves it: from its start around the centre, at the start's distance from
// it, to the end's angle, and from there straight to its end.
class GCodeArc
{
public:
    // The centre at the start plus (i, j); start and end at one point make a
    // full circle.
    static GCodeArc aroundCentre(const float start[2], const float end[2], float i, float j, bool clockwise);
    // The centre at the radius's distance from both ends, on the side that
    // makes the shorter arc, or the longer one for a negative radius; midway
    // between them when the radius is too short to reach. None for a radius
    // of 0 or ends at one point.
    static GCodeArc withRadius(const float start[2], const float end[2], float radius, bool clockwise);

    // False when the printer refuses the arc and moves nowhere: its centre
    // is its start.
    bool moves() const { return m_di != 0 || m_dj != 0; }
    // The points that bound the path together with its start: the end, the
    // last point on the circle, and each of the circle's outermost points in
    // X and Y that the arc passes.
    struct Points
    {
        float xy[6][2];
        int count = 0;
    };
    Points bounds() const;

private:
    GCodeArc(const float start[2], const float end[2], double i, double j, bool clockwise);

    double m_start[2];
    double m_end[2];
    double m_di; // the centre less the start
    double m_dj;
    bool m_bClockwise;
};
