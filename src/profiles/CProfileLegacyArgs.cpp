/*
 * Builds the argument list for an engine that takes lengths as whole micrometres under its own key
 * names. Values come from extruder 0, plus the machine preferences, with line width, wall count
 * and solid layers derived by other CProfile methods. Start and end code are added through the
 * shared helper under this engine's keys.
 */
#include "profiles/CProfile.h"

#include "profiles/CEngineArgList.h"
#include "profiles/engineGCodePairs.h"

#include <climits>
#include <cmath>

namespace {

// Millimetres as whole micrometres, truncated; saturates instead of
// overflowing, NaN gives 0.
qint64 micrometres(double millimetres)
{
    const double um = millimetres * 1000.0;
    // NaN is caught first because it fails both range checks and would reach the cast, whose
    // result is undefined for it.
    if (std::isnan(um))
        return 0;
    // For example 0.1259 mm gives 125, while 3000000 mm is held at 2147483647.
    if (um >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (um <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<qint64>(um);
}

} // namespace

QStringList CProfile::getLegacySettingsList()
{
    // Record 0 of all three kinds must exist; it is read directly.
    const baseSettings& base0 = *m_vBaseSettings[0];
    const advancedSettings& adv0 = *m_vAdvancedSettings[0];
    const expertSettings& exp0 = *m_vExpertSettings[0];
    const preferenceSettings& pref = m_PreferenceSettings;
    const double W = getEdgeWidth(0);
    const int solidLayers = getSolidLayerCount(0);

    CEngineArgList args;
    args.integer(QStringLiteral("nozzleSize"), micrometres(adv0.NozzleSize));
    args.integer(QStringLiteral("layerThickness"), micrometres(base0.LayerHeight));
    args.integer(QStringLiteral("initialLayerThickness"), micrometres(adv0.InitialLayerThickness));
    args.integer(QStringLiteral("extrusionWidth"), micrometres(W));
    args.integer(QStringLiteral("insetCount"), getWallLineCount(0));
    args.integer(QStringLiteral("downSkinCount"), exp0.SolidInfillBottom ? solidLayers : 0);
    args.integer(QStringLiteral("upSkinCount"), exp0.SolidInfillTop ? solidLayers : 0);
    // A width of 0.4 with an amount of 20 gives 2 mm, sent as 2000. An amount of 0 sends -1 and
    // avoids the division.
    args.integer(QStringLiteral("supportLineDistance"),
                 exp0.MaterialAmount != 0 ? micrometres(W * 100.0 / exp0.MaterialAmount) : -1);
    appendEngineGCodePairs(this, &args, QStringLiteral("startCode"), QStringLiteral("endCode"));
    for (int i = 0; i < 3; ++i) {
        // The engine's keys count extruders from 1, so element 0 goes out as extruderOffset[1].
        args.integer(QStringLiteral("extruderOffset[%1].X").arg(i + 1), micrometres(pref.ExtruderOffset_X[i]));
        args.integer(QStringLiteral("extruderOffset[%1].Y").arg(i + 1), micrometres(pref.ExtruderOffset_Y[i]));
    }
    // Bit 0 union of type A, bit 1 type B, bit 2 open faces kept, bit 3
    // extensive stitching.
    args.integer(QStringLiteral("fixHorrible"), (exp0.CombineTypeA ? 1 : 0) | (exp0.CombineTypeB ? 2 : 0)
                                                    | (exp0.KeepOpenFaces ? 4 : 0) | (exp0.ExtensiveStitching ? 8 : 0));
    args.integer(QStringLiteral("raftMargin"), micrometres(exp0.ExtraMargin));
    return args.list();
}
