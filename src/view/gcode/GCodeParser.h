#pragma once

#include "view/gcode/GCodeLayer.h"
#include "view/gcode/GCodeWords.h"

#include <QVector3D>
#include <QVector>

#include <functional>
#include <string_view>
#include <vector>

// Turns the engine's G-code, one line at a time, into layers of typed
// polylines in plate-centred coordinates.
class GCodeParser
{
public:
    struct Settings
    {
        // Layer height of extruder 0, given to every path.
        float layerHeight = 0.0f;
        // Half the plate's width and depth: the engine centres the models there.
        float halfWidth = 0.0f;
        float halfDepth = 0.0f;
        // Offsets of tools 0 to 2; tool 0 and tools outside 1 to 2 add none.
        float toolOffsetX[3] = {0.0f, 0.0f, 0.0f};
        float toolOffsetY[3] = {0.0f, 0.0f, 0.0f};
    };

    // Takes each layer as it completes.
    using LayerSink = std::function<void(GCodeLayer&& layer)>;

    explicit GCodeParser(const Settings& settings);

    // Hands each completed layer to the sink instead of keeping it; the
    // moves before the first ";LAYER:" comment never reach it.
    void setLayerSink(LayerSink sink) { m_sink = std::move(sink); }

    // Takes one line without its line break. True when it was a layer change.
    bool parseLine(std::string_view line);
    // Whether parseLine takes the line (without its line break) for a layer change.
    static bool isLayerChange(std::string_view line);
    // Does what a layer change line does.
    void changeLayer();

    // What the parse carries from one layer into the next, as it stands just
    // after a layer change: the open path's single point is the position.
    struct LayerStart
    {
        QVector3D position;
        float value = 0.0f;
        int moveKind = GCodePath::Travel;
        int pathType = GCodePath::NoType;
        int tool = 0;
        float offsetX = 0.0f;
        float offsetY = 0.0f;
        float offsetZ = 0.0f;
        bool absolute = true;
        float unitScale = 1.0f;
        float flow = 1.0f;

        // Equal to the bit: a parse resumed from either gives the same bytes.
        bool sameAs(const LayerStart& other) const;
    };
    // Valid right after a layer change.
    LayerStart layerStart() const;
    // Goes on as if a layer change had just left the parse at start, with
    // layerCounter layer changes so far.
    void resumeAt(const LayerStart& start, int layerCounter);

    // Number of ";LAYER:" comments so far.
    int layerCounter() const { return m_iLayerCounter; }

    // Ends a complete run: the open path and layer are handed on.
    void finish();

    // The layers kept so far (none with a sink).
    QVector<GCodeLayer> takeLayers();

private:
    struct LineWords;

    void parseComment(std::string_view line);
    void parseCommand(std::string_view line);
    void changeTool(int tool);
    void runGCode(int code, const LineWords& words);
    void move(const LineWords& words);
    // A copy of the open path to keep in the layer.
    GCodePath openPathRecord() const;
    // Empties the open path down to its last point.
    void restartPath();
    void closePath(int moveKind);
    void handOn(GCodeLayer&& layer);
    float toolOffsetX(int tool) const;
    float toolOffsetY(int tool) const;

    Settings m_settings;
    QVector3D m_position;
    int m_iPathType = GCodePath::NoType;
    int m_iTool = 0;
    float m_fOffsetX = 0.0f;
    float m_fOffsetY = 0.0f;
    float m_fOffsetZ = 0.0f;
    bool m_bAbsolute = true;
    float m_fUnitScale = 1.0f;
    float m_fFlow = 1.0f;
    int m_iLayerCounter = 0;
    // The open path; its arrays keep their room from one path to the next.
    struct OpenPath
    {
        int moveKind = GCodePath::Travel;
        int pathType = GCodePath::NoType;
        int tool = 0;
        std::vector<QVector3D> points;
        std::vector<float> values;
    } m_path;
    GCodeLayer m_layer;
    QVector<GCodeLayer> m_layers;
    LayerSink m_sink;
};
