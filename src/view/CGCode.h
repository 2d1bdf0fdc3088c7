#pragma once

#include "GCodeLayer.h"

#include <QString>
#include <QThread>
#include <QVector>

#include <atomic>

class CProfile;
class QIODevice;
class QTextStream;

// Background thread of the layer preview: parses the engine's "temp.gcode"
// into layers and keeps them in the layer cache "temp.bin".
class CGCode : public QThread
{
    Q_OBJECT

public:
    explicit CGCode(CProfile* profile, QObject* parent = nullptr);
    // Stops a running run and waits for the thread to end.
    ~CGCode() override;

    // From any thread: the parser ends before its next line.
    void stop();
    // Denominator of the progress figures; set before a run starts.
    void setProgressMaximum(int maximum);

    // Replaces the layer list with the layers of the G-code. With a device it
    // reads the device as split lines; without one it reads the stream's
    // device, from its current position, as the stream's lines. False when
    // the stop flag ended the run (the list keeps what was appended so far).
    bool parseGCode(QTextStream* stream, QIODevice* device);

    // Writes the layer list to the cache file, replacing it whole.
    bool writeCache();
    // Replaces the layer list with the cache held by the device; a damaged
    // cache is rejected and leaves the list empty.
    bool readCache(QIODevice* device);

    const QVector<GCodeLayer>& layers() const { return m_layers; }
    QString gcodePath() const { return m_sGCodePath; }
    QString cachePath() const { return m_sCachePath; }

signals:
    void SetStatusMessage(QString mes);
    void SetProgress(int progress);

private:
    void reportLayerProgress(int layer);

    QString m_sGCodePath;
    QString m_sCachePath;
    CProfile* m_pProfile;
    QVector<GCodeLayer> m_layers;
    std::atomic<bool> m_bStop{false};
    std::atomic<int> m_iProgressMaximum{0};
};
