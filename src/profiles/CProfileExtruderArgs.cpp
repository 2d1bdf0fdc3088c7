/*
 * Turns one extruder's stored settings into key and value arguments for the engine, in one list
 * for the extruder and another for the mesh. Both builders first check the index against the three
 * record lists of the profile and return an empty list when it does not fit. They then read the
 * records, derive speeds, layer counts and line distances, and collect the pairs in a local
 * CEngineArgList whose list is returned. The profile's records are only read here, so a changed
 * setting takes effect when the lists are built again.
 */
#include "profiles/CProfile.h"

#include "profiles/CEngineArgList.h"
#include "profiles/profileLoader.h"

#include <QtDebug>

namespace {

// A speed of 0 or less stands for the print speed.
double speedOr(double speed, double printSpeed)
{
    // With a print speed of 50, a stored 0 or -1 gives 50 and a stored 30 gives 30. A NaN fails
    // the comparison and so gives the print speed too.
    return speed > 0 ? speed : printSpeed;
}

// The three lists are checked separately because the builders index each of them with the same
// number; a record missing from just one is enough to refuse the extruder.
bool hasRecords(const CProfile& profile, int e)
{
    return e >= 0 && e < profile.m_vBaseSettings.size() && e < profile.m_vAdvancedSettings.size()
           && e < profile.m_vExpertSettings.size();
}

} // namespace

QStringList CProfile::getExtruderSettingsList(int extruder)
{
    const int e = extruder;
    if (!hasRecords(*this, e)) {
        qDebug() << "Unable to create the extruder settings list, wrong extruder number";
        return {};
    }
    const baseSettings& base = *m_vBaseSettings[e];
    const advancedSettings& adv = *m_vAdvancedSettings[e];
    const expertSettings& exp = *m_vExpertSettings[e];

    CEngineArgList args;
    args.decimal(QStringLiteral("initial_layer_line_width_factor"), exp.InitialLayerLineWidthFactor);
    args.decimal(QStringLiteral("speed_layer_0"), adv.BottomLayerSpeed);
    args.decimal(QStringLiteral("speed_print"), base.PrintSpeed);
    args.decimal(QStringLiteral("speed_infill"), speedOr(adv.InfillSpeed, base.PrintSpeed));
    args.decimal(QStringLiteral("speed_topbottom"), speedOr(adv.SolidareaSpeed, base.PrintSpeed));
    args.decimal(QStringLiteral("speed_wall_0"), speedOr(adv.Inset0Speed, base.PrintSpeed));
    args.decimal(QStringLiteral("speed_wall_x"), speedOr(adv.InsetxSpeed, base.PrintSpeed));
    args.decimal(QStringLiteral("speed_travel"), adv.TravelSpeed);
    args.literal(exp.CoolHeadLift ? QStringLiteral("cool_lift_head=true") : QStringLiteral("cool_lift_head=false"));
    args.decimal(QStringLiteral("cool_min_layer_time"), adv.MinimalLayerTime);
    // Layers count from 1 here, so a stored 0 or a negative number is sent as 1.
    args.integer(QStringLiteral("cool_fan_full_layer"), qMax(exp.FanOnLayerNumber, 1));
    args.integer(QStringLiteral("cool_fan_enabled"), adv.EnableCoolingFan);
    if (adv.EnableCoolingFan != 0) {
        args.integer(QStringLiteral("cool_fan_speed"), exp.FanSpeedMin);
        args.integer(QStringLiteral("cool_fan_speed_min"), exp.FanSpeedMin);
        args.integer(QStringLiteral("cool_fan_speed_max"), exp.FanSpeedMax);
    } else {
        // Zeros are sent explicitly, so the stored fan speeds of a switched-off fan do not reach
        // the engine through this list.
        args.literal(QStringLiteral("cool_fan_speed=0"));
        args.literal(QStringLiteral("cool_fan_speed_min=0"));
        args.literal(QStringLiteral("cool_fan_speed_max=0"));
    }
    // The distances and speeds go out only while retraction is on; otherwise the single false
    // switch stands for the whole group.
    if (base.enableRetraction != 0) {
        args.literal(QStringLiteral("retraction_enable=true"));
        args.decimal(QStringLiteral("retraction_amount"), adv.RetractionDistance);
        args.decimal(QStringLiteral("retraction_retract_speed"), adv.RetractionSpeed);
        args.decimal(QStringLiteral("retraction_extrusion_window"), exp.RetractioMinTravel);
        args.decimal(QStringLiteral("retraction_hop"), exp.RetractionHop);
        args.flag(QStringLiteral("retract_at_layer_change"), exp.RetractAtLayerChange);
        args.decimal(QStringLiteral("switch_extruder_retraction_amount"), exp.NozzleSwitchRetraction);
        args.decimal(QStringLiteral("switch_extruder_retraction_speeds"), exp.NozzleSwitchRetractionSpeed);
        args.decimal(QStringLiteral("switch_extruder_retraction_speed"), exp.NozzleSwitchRetractSpeed);
        args.decimal(QStringLiteral("switch_extruder_prime_speed"), exp.NozzleSwitchPrimeSpeed);
    } else {
        args.literal(QStringLiteral("retraction_enable=false"));
    }
    return args.list();
}

QStringList CProfile::getMeshSettingsList(int extruder)
{
    const int e = extruder;
    if (!hasRecords(*this, e)) {
        qDebug() << "Unable to create the settings list for mesh, wrong extruder number";
        return {};
    }
    const baseSettings& base = *m_vBaseSettings[e];
    const expertSettings& exp = *m_vExpertSettings[e];
    const double d = base.FillDensity;
    const double W = getEdgeWidth(e);

    CEngineArgList args;
    for (const char* key :
         {"extruder_nr", "wall_extruder_nr", "roofing_extruder_nr", "top_bottom_extruder_nr", "infill_extruder_nr"})
        args.integer(QLatin1String(key), e);
    // At a density of 100 the two layer counts are left to the last branch below, so each key is
    // added once per list. A side that is not to be solid gets 0 layers.
    if (d != 100) {
        const int solidLayers = getSolidLayerCount(e);
        args.integer(QStringLiteral("bottom_layers"), exp.SolidInfillBottom ? solidLayers : 0);
        args.integer(QStringLiteral("top_layers"), exp.SolidInfillTop ? solidLayers : 0);
    }
    args.integer(QStringLiteral("infill_overlap"), exp.InfillOverlap);
    profileLoader loader;
    args.option(QStringLiteral("infill_pattern"), loader.getInfillType(base.InfillTypeInd, true));
    // Zero density is taken out first because the distance formula divides by it; -1 is sent in
    // place of a distance.
    if (d == 0) {
        args.literal(QStringLiteral("infill_line_distance=-1"));
    } else if (d != 100) {
        // The line distance grows as density falls: a width of 0.4 at density 20 gives 0.4 * 100 /
        // 20 = 2.0, and at density 50 it gives 0.8.
        args.decimal(QStringLiteral("infill_line_distance"), W * 100.0 / d);
    } else {
        // Full density puts the lines one width apart, and the large layer counts make the layers
        // solid from both sides.
        args.decimal(QStringLiteral("infill_line_distance"), W);
        args.literal(QStringLiteral("bottom_layers=10000"));
        args.literal(QStringLiteral("top_layers=10000"));
    }
    return args.list();
}
