#pragma once

// A large preview input made of the real engine's lines: a 150 mm gyroid-filled
// box sliced once by CuraEngine (a couple of minutes) and kept in the
// benchmarks' cache folder, its layers stacked (renumbered, Z raised) until
// the input holds the layers asked for. The line mix of both is printed, so
// that the input can be read against what the engine writes.

#include "launcherFixtures.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// The kinds of lines the engine writes, counted over a file.
struct LineMix
{
    qint64 lines = 0, bytes = 0, layers = 0;
    qint64 extrusions = 0, travels = 0, otherCommands = 0, comments = 0;

    void add(const QByteArray& line)
    {
        ++lines;
        bytes += line.size() + 1;
        if (line.startsWith(";LAYER:"))
            ++layers;
        if (line.startsWith(';') || line.isEmpty())
            ++comments;
        else if (line.startsWith("G1 ") && line.contains(" E"))
            ++extrusions;
        else if (line.startsWith("G0 "))
            ++travels;
        else
            ++otherCommands;
    }
    void print(const char* what) const
    {
        const double n = double(qMax<qint64>(lines, 1));
        std::printf("%s: %lld lines, %.1f MB, %lld layers, %.0f lines per layer, %.1f bytes per line; "
                    "extrusions %.1f%%, travels %.1f%%, other commands %.2f%%, comments %.2f%%\n",
                    what, lines, bytes / 1e6, layers, double(lines) / double(qMax<qint64>(layers, 1)),
                    double(bytes) / n, 100 * extrusions / n, 100 * travels / n, 100 * otherCommands / n,
                    100 * comments / n);
    }
};

namespace engineLayers {
constexpr float boxHeight = 20.0f;
constexpr float layerHeight = 0.2f; // kGlobal's

inline QString cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/korvalinder-bench";
}

// The engine's G-code of the box, made on the first call of all runs.
inline QString sample()
{
    const QString path = cacheFolder() + "/gyroid-box-150x150x20.gcode";
    if (QFileInfo::exists(path))
        return path;
    QTemporaryDir work;
    const QString stl = work.path() + "/box.stl", out = work.path() + "/out.gcode";
    if (!QDir().mkpath(cacheFolder()) || !copyEngineDefinitions(work.path())
        || !writeBoxStl(stl, 112.5f, 110.0f, 150.0f, boxHeight)) {
        std::fprintf(stderr, "could not prepare the engine's run in %s\n", qPrintable(work.path()));
        std::abort();
    }
    const QStringList arguments =
        QStringList{"slice", "-p", "-j", work.path() + "/Korvalinder_Plus.def.json", "-o", out}
        << engineSettings("machine_extruder_count=1 " + kGlobal + " " + kMaterial.arg(210)) << "-e0"
        << engineSettings(kExtruder) << "-e0"
        << "-l" << stl
        << engineSettings("extruder_nr=0 bottom_layers=4 top_layers=4 infill_pattern=gyroid infill_line_distance=2");
    std::printf("slicing the preview's sample with CuraEngine once, into %s\n", qPrintable(path));
    QElapsedTimer timer;
    timer.start();
    QProcess engine;
    engine.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    engine.setStandardOutputFile(QProcess::nullDevice());
    engine.start("CuraEngine", arguments);
    if (!engine.waitForFinished(-1) || engine.exitStatus() != QProcess::NormalExit || engine.exitCode() != 0
        || !QFile::rename(out, path)) {
        std::fprintf(stderr, "CuraEngine did not slice the sample\n");
        std::abort();
    }
    std::printf("  sliced in %.0f s\n", timer.elapsed() / 1e3);
    return path;
}

// The line with its Z word raised by dz, as the engine writes numbers.
inline QByteArray raised(const QByteArray& line, float dz)
{
    const int z = line.indexOf(" Z");
    if (z < 0 || !(line.startsWith("G0 ") || line.startsWith("G1 ")))
        return line;
    int end = line.indexOf(' ', z + 2);
    if (end < 0)
        end = line.size();
    const double value = line.mid(z + 2, end - z - 2).toDouble() + dz;
    return line.left(z + 2) + QByteArray::number(value, 'g', 6) + line.mid(end);
}

// Writes the sample's head, its layers stacked until layerCount, and its end.
// The line mix of the sample and of the file written are given.
inline void write(const QString& path, int layerCount, LineMix* sampleMix, LineMix* written)
{
    QFile in(sample());
    if (!in.open(QIODevice::ReadOnly))
        std::abort();
    QList<QByteArray> head, layers, tail;
    int sampleLayers = 0;
    QList<QByteArray>* part = &head;
    for (QByteArray line : in.readAll().split('\n')) {
        if (line.startsWith(";LAYER:")) {
            ++sampleLayers;
            layers += tail; // the lines between layers belong to them
            tail.clear();
            part = &layers;
        } else if (part == &layers && line.startsWith(";TIME_ELAPSED:")) {
            layers += line;
            part = &tail;
            continue;
        }
        part->append(line);
    }
    if (sampleLayers == 0 || tail.isEmpty())
        std::abort();
    tail.removeLast(); // the empty piece after the last line break
    *sampleMix = {};
    for (const QList<QByteArray>* lines : {&head, &layers, &tail})
        for (const QByteArray& line : *lines)
            sampleMix->add(line);

    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        std::abort();
    *written = {};
    QByteArray text;
    const auto put = [&](const QByteArray& line) {
        text += line;
        text += '\n';
        written->add(line);
        if (text.size() > (4 << 20)) {
            out.write(text);
            text.clear();
        }
    };
    for (const QByteArray& line : head)
        put(line);
    for (int layer = 0; layer < layerCount;) {
        const int stack = layer / sampleLayers;
        const float dz = float(stack) * float(sampleLayers) * layerHeight;
        for (const QByteArray& line : layers) {
            if (line.startsWith(";LAYER:")) {
                if (layer == layerCount)
                    break;
                put(";LAYER:" + QByteArray::number(layer++));
            } else {
                put(stack == 0 ? line : raised(line, dz));
            }
        }
    }
    for (const QByteArray& line : tail)
        put(line);
    out.write(text);
    if (!out.flush())
        std::abort();
}
} // namespace engineLayers
