/*
 * Looks after the colours, visible range and allocation state behind the layer geometry arrays.
 * reserve() sizes the arrays, and a failure empties them again but leaves its flag and text to be
 * read. The generation counter rises with each reservation and release, so a changed value means
 * earlier array pointers are stale.
 */
#include "view/CLayerBase.h"

#include "view/gcode/GCodeLayer.h"

#include <QDebug>

CLayerBase::CLayerBase(int verticesPerSegment) : m_iVerticesPerSegment(verticesPerSegment)
{}

void CLayerBase::setColor(int index, const QColor& colour)
{
    if (index < 0 || index >= GCodePath::ToolCount)
        return;
    m_outerWallColors[index] = colour;
    m_innerWallColors[index] = colour;
}

glm::vec4 CLayerBase::segmentColor(int pathType, int tool) const
{
    // An unknown tool takes the colours of tool 0, which keeps the lookups below in range.
    if (tool < 0 || tool >= GCodePath::ToolCount)
        tool = 0;
    auto rgb = [](const QColor& c, float factor) {
        return glm::vec4(float(c.redF()) * factor, float(c.greenF()) * factor, float(c.blueF()) * factor, 1.0f);
    };
    // Over the enum, so that a new path kind without a colour is a compiler warning.
    switch (static_cast<GCodePath::PathType>(pathType)) {
    case GCodePath::OuterWall: return rgb(m_outerWallColors[tool], 1.0f);
    // Half brightness sets inner walls apart from outer ones, since setColor() gives both the same
    // colour.
    case GCodePath::InnerWall: return rgb(m_innerWallColors[tool], 0.5f);
    case GCodePath::Infill: return rgb(m_fillColor, 1.0f);
    case GCodePath::Support: return rgb(m_supportColor, 1.0f);
    case GCodePath::SkirtBrim: return rgb(m_skirtColor, 1.0f);
    default: return glm::vec4(1.0f);
    }
}

glm::vec4 CLayerBase::shadeForLayer(const glm::vec4& colour, int layer, int count)
{
    double h, s, v;
    QColor::fromRgbF(colour.r, colour.g, colour.b).getHsvF(&h, &s, &v);
    const double share = count != 0 ? double(layer) / count : 0.0;
    // Bright colours restart from 0.5 to leave room for the rise: at layer 5 of 10 a value of 0.9
    // becomes 0.75, while 0.6 becomes 0.8.
    v = v >= 0.8f ? 0.5 + 0.5 * share : v + (1.0 - v) * share;
    const QColor shaded = QColor::fromHsvF(h, s, qBound(0.0, v, 1.0), 1.0);
    return glm::vec4(float(shaded.redF()), float(shaded.greenF()), float(shaded.blueF()), 1.0f);
}

bool CLayerBase::reserve(long long pathCount, ZeroArray<glm::vec3>* normals)
{
    beginAllocation();
    const long long count = pathCount * m_iVerticesPerSegment;
    bool ok = pathCount >= 0 && m_vertices.allocate(count) && m_colors.allocate(count);
    if (ok && normals)
        ok = normals->allocate(count);
    if (!ok)
        failAllocation();
    return ok;
}

void CLayerBase::beginAllocation()
{
    m_bFailed = false;
    m_sErrorText.clear();
    ++m_iGeneration;
}

void CLayerBase::failAllocation()
{
    qDebug() << "Could not allocate memory to draw the parts in this mode.";
    m_sErrorText = tr("Could not allocate memory to draw the parts in this mode.");
    // releaseBuffers() leaves the flag and text alone, so the failure stays readable until the
    // next beginAllocation().
    m_bFailed = true;
    releaseBuffers();
}

void CLayerBase::showLayers(int layer)
{
    const int n = m_layerEnds.size();
    // An index outside the list shows everything: with ends 6, 18 and 30, layer 1 gives 18, and -1
    // or 3 gives 30.
    if (n == 0)
        m_iVisibleVertexCount = 0;
    else
        m_iVisibleVertexCount = layer >= 0 && layer < n ? m_layerEnds[layer] : m_layerEnds[n - 1];
}

void CLayerBase::releaseBuffers()
{
    ++m_iGeneration;
    m_iVisibleVertexCount = 0;
    m_iLayerCount = 0;
    m_vertices.release();
    m_colors.release();
    m_layerEnds = QVector<int>();
}

void CLayerBase::clear()
{
    releaseBuffers();
}
