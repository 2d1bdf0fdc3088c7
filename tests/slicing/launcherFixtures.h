/*
 * Makes what a slicing test feeds the launcher: an engine command line, a folder of definition
 * files and a binary STL model. The setting strings are "name=value" pairs that engineSettings
 * turns into arguments and cubeArguments joins into one command for one model. The file helpers
 * report failure by returning false, so a test has to check them before it slices.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "slicing/launcher/FileStamp.h"

// Settings lists shaped like the driver's: global, material, per extruder
// and per mesh (the mesh list takes the extruder and the bottom layers).
inline QStringList engineSettings(const QString& pairs)
{
    // A space ends a pair, so no value may hold one. "a=1 b=2" gives -s, a=1, -s, b=2, and an
    // empty text gives no arguments.
    QStringList out;
    for (const QString& p : pairs.split(' ', Qt::SkipEmptyParts))
        out << QStringLiteral("-s") << p;
    return out;
}

const inline QString kGlobal = QStringLiteral(
    "machine_heated_bed=1 machine_width=225 machine_depth=220 machine_height=203 "
    "machine_nozzle_size=0.4 center_object=0 material_bed_temperature_layer_0=60 material_bed_temperature=60 "
    "layer_height=0.2 layer_height_0=0.3 top_bottom_thickness=0.8 line_width=0.4 infill_line_width=0.4 "
    "skirt_brim_line_width=0.4 support_line_width=0.4 wall_line_count=2 adhesion_extruder_nr=0 "
    "adhesion_type=skirt skirt_gap=3 skirt_line_count=1 support_enable=false");
const inline QString kMaterial =
    QStringLiteral("material_diameter=1.75 material_flow=100 material_standby_temperature=175 "
                   "material_print_temperature_layer_0=0 material_print_temperature=%1");
const inline QString kExtruder =
    QStringLiteral("speed_layer_0=20 speed_print=50 speed_infill=60 speed_topbottom=30 speed_wall_0=30 speed_wall_x=40 "
                   "speed_travel=150 retraction_enable=true retraction_amount=4");
// arg() replaces every copy of the lowest marker at once: the first call sets all five extruder
// numbers, the second the bottom layers.
const inline QString kMesh = QStringLiteral(
    "extruder_nr=%1 wall_extruder_nr=%1 roofing_extruder_nr=%1 top_bottom_extruder_nr=%1 infill_extruder_nr=%1 "
    "bottom_layers=%2 top_layers=4 infill_overlap=15 infill_pattern=grid infill_line_distance=4");

// A driver-like command line slicing one model on a one-extruder printer.
inline QStringList cubeArguments(const QString& definitions, const QString& gcode, const QString& model,
                                 int bottomLayers = 4, const QString& extra = QString())
{
    // The engine applies a setting to what was named before it, so the order counts: first the
    // global ones with the material, after -e0 the extruder's, after -l the model's. The extra
    // settings end the global group.
    return QStringList{"slice", "-v", "-p", "-j", definitions + "/Korvalinder_Plus.def.json", "-o", gcode}
           << engineSettings("machine_extruder_count=1 " + kGlobal + " " + kMaterial.arg(210) + " " + extra) << "-e0"
           << engineSettings(kExtruder) << "-e0"
           << "-l" << model << engineSettings(kMesh.arg(0).arg(bottomLayers));
}

// Copies the engine's generic definitions and the printer definitions into
// one folder, the way the program's data folder holds them.
inline bool copyEngineDefinitions(const QString& folder)
{
    const QStringList sources = {QStringLiteral(KORV_ENGINE_DEFINITIONS_DIR),
                                 QStringLiteral(KORV_PRINTER_DEFINITIONS_DIR)};
    for (const QString& source : sources) {
        const QStringList files = QDir(source).entryList({QStringLiteral("*.def.json")}, QDir::Files);
        for (const QString& f : files) {
            // QFile::copy does not overwrite, so a name found in both sources, or already in the
            // folder, fails here.
            if (!QFile::copy(source + "/" + f, folder + "/" + f))
                return false;
        }
    }
    // A missing source folder lists no files and passes the loop unnoticed; an absent base
    // definition shows here.
    return QFile::exists(folder + "/fdmprinter.def.json");
}

// Every file in the folder changed before the present clock tick, so that
// its stamp stands for its content.
inline bool allSettled(const QString& folder)
{
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    // An empty folder counts as settled.
    return std::all_of(files.begin(), files.end(),
                       [](const QFileInfo& f) { return FileStamp::of(f.filePath()).settled; });
}

// A binary STL box standing on z = 0, centred on (cx, cy).
inline bool writeBoxStl(const QString& path, float cx, float cy, float size, float height)
{
    const float h = size / 2;
    float v[8][3];
    // The bits of i choose the corner: 4 for right, 2 for back, 1 for top. Corner 5 is (cx + h, cy
    // - h, height).
    for (int i = 0; i < 8; ++i) {
        v[i][0] = cx + ((i & 4) ? h : -h);
        v[i][1] = cy + ((i & 2) ? h : -h);
        v[i][2] = (i & 1) ? height : 0;
    }
    // Corners run counterclockwise seen from outside, which is how STL tells the outer side.
    static const int quads[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    QByteArray data(80, '\0');
    const auto put32 = [&data](quint32 bits) {
        bits = qToLittleEndian(bits);
        data.append(reinterpret_cast<const char*>(&bits), 4);
    };
    const auto putFloat = [&put32](float f) {
        quint32 bits;
        std::memcpy(&bits, &f, 4);
        put32(bits);
    };
    // Six quads of two triangles; the count has to match the loops below. The file comes to 84 +
    // 12 * 50 = 684 bytes.
    put32(12);
    for (const auto& q : quads) {
        // Both halves keep the quad's turning sense: 0, 2, 6, 4 becomes 0, 2, 6 and 0, 6, 4.
        const int tris[2][3] = {{q[0], q[1], q[2]}, {q[0], q[2], q[3]}};
        for (const auto& tri : tris) {
            for (int i = 0; i < 3; ++i)
                putFloat(0);
            for (int corner : tri) {
                for (int axis = 0; axis < 3; ++axis)
                    putFloat(v[corner][axis]);
            }
            data.append(2, '\0');
        }
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}
