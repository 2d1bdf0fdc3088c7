#pragma once

#include "slicing/launcher/GCodeExtent.h"

#include <QHash>
#include <QString>

#include <optional>

// The line rules shared by the G-code writers: the engine's ";Generated"
// line is dropped once, the engine header lines are dropped in their order,
// the print-time and filament markers are filled once each,
// and the first travel move of every object group after the first is split
// in two at its Z. With an extent given, the head bounds hold the printed
// extent; a filament cost that is not known is left out. ";MESH:" comments
// name models, not files.
class GCodeLineFilter
{
public:
    GCodeLineFilter(const QString& printTimeText, const QString& filamentText);

    void setExtent(const GCodeExtent& extent) { m_extent = extent; }
    // The model of each file path the ";MESH:" comments may name. A path is
    // replaced by its model, or by the file's own name when none is known:
    // the G-code leaves the machine, the program's private folders do not.
    void setMeshNames(const QHash<QString, QString>& names) { m_meshNames = names; }

    // False when the line is dropped. Otherwise the line to write, which
    // holds a "\n" where a travel move was split.
    bool process(QString* line);
    // False when process() would pass the line, as bytes without its line
    // end, through unchanged and change no state.
    bool mayChange(const char* line, int length) const;
    // While a travel move is awaited, every line may change.
    bool takesEveryLine() const { return m_bSplitPending; }
    // Whether a '#' still makes a line one that may change.
    bool markersOpen() const { return !(m_bTimeFilled && m_bFilamentFilled); }

private:
    // False when a head line is to be dropped.
    bool fixHeadLine(QString* line) const;
    // True when a marker was filled.
    bool fillMarkers(QString* line);
    // comment: the line holds a ';'.
    void splitTravel(QString* line, bool comment);
    void nameMesh(QString* line) const;

    QString m_sPrintTimeText;
    QString m_sFilamentText;
    bool m_bGeneratedSeen = false;
    int m_iHeaderState = 0;
    bool m_bTimeFilled = false;
    bool m_bFilamentFilled = false;
    bool m_bLayerZeroSeen = false;
    bool m_bSplitPending = false;
    std::optional<GCodeExtent> m_extent;
    QHash<QString, QString> m_meshNames;
};
