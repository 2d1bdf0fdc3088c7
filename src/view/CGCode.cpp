#include "CGCode.h"

#include "CGlobalSettings.h"
#include "CProfile.h"
#include "GCodeLineReader.h"
#include "GCodeParser.h"
#include "LayerCache.h"
#include "SaveFileCommit.h"

#include <QDebug>
#include <QSaveFile>
#include <QTextStream>

namespace
{
GCodeParser::Settings parserSettings(CProfile* profile)
{
    const preferenceSettings& preferences = profile->m_PreferenceSettings;
    GCodeParser::Settings settings;
    settings.layerHeight = profile->getLayerHeight(0);
    // The engine centres the models at exactly half the plate.
    settings.halfWidth = float(preferences.MachineWidth) * 0.5f;
    settings.halfDepth = float(preferences.MachineDepth) * 0.5f;
    for (int tool = 0; tool < 3; ++tool) {
        settings.toolOffsetX[tool] = preferences.ExtruderOffset_X[tool];
        settings.toolOffsetY[tool] = preferences.ExtruderOffset_Y[tool];
    }
    return settings;
}
} // namespace

CGCode::CGCode(CProfile* profile, QObject* parent)
    : QThread(parent),
      m_sGCodePath(CGlobalSettings::tempDir + "/temp.gcode"),
      m_sCachePath(CGlobalSettings::tempDir + "/temp.bin"),
      m_pProfile(profile)
{
}

CGCode::~CGCode()
{
    stop();
    wait();
}

void CGCode::stop()
{
    m_bStop = true;
}

void CGCode::setProgressMaximum(int maximum)
{
    m_iProgressMaximum = maximum;
}

bool CGCode::parseGCode(QTextStream* stream, QIODevice* device)
{
    m_layers.clear();
    GCodeParser parser(parserSettings(m_pProfile));
    emit SetStatusMessage(tr("Preparing layers for rendering..."));

    QIODevice* source = device ? device : (stream ? stream->device() : nullptr);
    GCodeLineReader reader(source, device ? GCodeLineReader::Mode::SplitLines : GCodeLineReader::Mode::TextLines);
    std::string_view line;
    while (reader.next(&line)) {
        if (m_bStop.load(std::memory_order_relaxed)) {
            qDebug() << "The parser is stopped from outside.";
            qDebug() << "stop gcode parsing";
            m_layers = parser.takeLayers();
            return false;
        }
        if (parser.parseLine(line))
            reportLayerProgress(parser.layerCounter() - 1);
    }
    parser.finish();
    if (m_iProgressMaximum != 0)
        emit SetProgress(100);
    m_layers = parser.takeLayers();
    return true;
}

void CGCode::reportLayerProgress(int layer)
{
    const int maximum = m_iProgressMaximum;
    if (layer != 0 && maximum != 0 && !m_bStop)
        emit SetProgress(int(qint64(layer) * 100 / maximum));
}

bool CGCode::writeCache()
{
    QSaveFile file(m_sCachePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << m_sCachePath << "could not be opened";
        return false;
    }
    if (!commitSaveFile(file, LayerCache::write(&file, m_layers))) {
        qDebug() << m_sCachePath << "could not be written";
        return false;
    }
    return true;
}

bool CGCode::readCache(QIODevice* device)
{
    if (LayerCache::read(device, &m_layers))
        return true;
    qDebug() << "The layer cache is damaged and was not read.";
    return false;
}
