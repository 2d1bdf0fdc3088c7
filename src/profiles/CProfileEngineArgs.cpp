/*
 * Turns the profile into the slicing engine's argument list and works out where the adhesion and
 * the prime tower end up on the plate. getSettingsList picks the list by kind.
 * getGlobalSettingsList writes the shared settings first and the material blocks of the extruders
 * last. getPlateAdhesion and getPrimeTower repeat the choices made for the arguments, so a change
 * to the adhesion settings in one place has to be carried over to the other.
 */
#include "profiles/CProfile.h"

#include "profiles/CEngineArgList.h"
#include "profiles/engineGCodePairs.h"
#include "profiles/profileLoader.h"

#include <algorithm>

namespace {

// The engine takes a prime tower this small, or of this little volume, as none.
const double kLeastPrimeTower = 0.01;

// Pairs of the material block of one extruder.
CEngineArgList materialBlock(const baseSettings& base, const expertSettings& expert)
{
    CEngineArgList block;
    block.decimal(QStringLiteral("material_diameter"), expert.FilamentDiameter);
    block.decimal(QStringLiteral("material_flow"), expert.FilamentFlow);
    block.decimal(QStringLiteral("material_standby_temperature"), expert.StandbyeTemperature);
    block.literal(QStringLiteral("material_print_temperature_layer_0=0"));
    block.decimal(QStringLiteral("material_print_temperature"), base.PrintingTemperature);
    return block;
}

} // namespace

QStringList CProfile::getSettingsList(SettingsKind kind)
{
    switch (kind) {
    case LegacySettings: return getLegacySettingsList();
    case GlobalSettings: return getGlobalSettingsList(true);
    case GlobalSettingsWithoutMachine: return getGlobalSettingsList(false);
    case ExtruderSettings: return getExtruderSettingsList(0);
    case SecondExtruderSettings: return getExtruderSettingsList(1);
    default: return {};
    }
}

int CProfile::getAdhesionExtruder()
{
    // One byte per adhesion type, then away from a disabled extruder.
    const int t = m_vBaseSettings[0]->platformAdhesionType;
    int a = 0;
    if (m_PreferenceSettings.ExtruderCount > 1) {
        const int shift = t == AdhesionBrim ? 8 : t == AdhesionRaft ? 16 : 0;
        // Bits 0 to 7 hold the extruder for a skirt or no adhesion, bits 8 to 15 for a brim and
        // bits 16 to 23 for a raft. A stored 0x000100 therefore picks extruder 1 for a brim and
        // extruder 0 otherwise. The unsigned cast makes the shift fill with zeros.
        a = static_cast<int>((static_cast<unsigned int>(m_vExpertSettings[0]->AdhesionExtruderNr) >> shift) & 0xffu);
    }
    // The byte can hold up to 255, so a number without a record falls back to extruder 0 before it
    // is used as an index.
    if (a >= m_vExpertSettings.size())
        a = 0;
    // With two records a is 0 or 1 here, so switching to the other one stays in range.
    if (!m_vExpertSettings[a]->FilamentEnable)
        a = a == 0 ? 1 : 0;
    return a;
}

PlateAdhesion CProfile::getPlateAdhesion()
{
    // As getGlobalSettingsList hands the adhesion to the engine.
    const int t = m_vBaseSettings[0]->platformAdhesionType;
    const expertSettings& expA = *m_vExpertSettings[getAdhesionExtruder()];
    PlateAdhesion adhesion;
    adhesion.firstLayerOffset = float(m_vExpertSettings[0]->InitialLayerHorisontalExpansion);
    // A raft is described by its margin and the first layer offset alone; the line fields keep
    // their defaults because no skirt or brim lines surround it.
    if (t == AdhesionRaft) {
        adhesion.distance = float(expA.ExtraMargin);
        return adhesion;
    }
    // The factor is a percentage: a width of 0.4 at 120 gives 0.48.
    adhesion.lineWidth = float(getEdgeWidth(0) * expA.InitialLayerLineWidthFactor / 100.0);
    adhesion.minimalLength = float(expA.MinLength);
    // The other extruder primes around the skirt or brim whenever it prints;
    // its filament on, it may.
    const expertSettings& other = *m_vExpertSettings[getAdhesionExtruder() == 0 ? 1 : 0];
    if (m_PreferenceSettings.ExtruderCount > 1 && other.FilamentEnable)
        adhesion.primeLineWidth = float(getEdgeWidth(0) * other.InitialLayerLineWidthFactor / 100.0);
    // A negative count is taken as no lines. A brim keeps the default distance, matching the
    // skirt_gap=0 in its arguments, while a skirt with lines stands off by StartDistance.
    adhesion.lines = std::max(0, t == AdhesionBrim ? expA.BrimLineAmount : expA.LineCount);
    // A skirt of no lines is none.
    if (t != AdhesionBrim && adhesion.lines > 0)
        adhesion.distance = float(expA.StartDistance);
    return adhesion;
}

PrimeTower CProfile::getPrimeTower()
{
    const expertSettings& exp0 = *m_vExpertSettings[0];
    // A tower needs a second extruder, its own switch, and a size and volume above the least the
    // engine accepts.
    const bool enabled = m_PreferenceSettings.ExtruderCount > 1 && exp0.PrimeTowerEnable
                         && exp0.PrimeTowerSize > kLeastPrimeTower && exp0.PrimeTowerMinVolume > kLeastPrimeTower;
    // The first layer's offset leaves the tower as it is.
    PlateAdhesion adhesion = getPlateAdhesion();
    adhesion.firstLayerOffset = 0;
    const float size = float(exp0.PrimeTowerSize);
    // The reach of the adhesion around a square of the tower's size is passed along with the
    // plate's width and depth, so the position takes account of the skirt, brim or raft as well as
    // the tower.
    return PrimeTower::held(enabled, exp0.PrimeTowerXPos, exp0.PrimeTowerYPos, exp0.PrimeTowerSize,
                            adhesion.reachAround(size, size), float(m_PreferenceSettings.MachineWidth),
                            float(m_PreferenceSettings.MachineDepth));
}

QStringList CProfile::getGlobalSettingsList(bool withMachine)
{
    profileLoader loader;
    const preferenceSettings& pref = m_PreferenceSettings;
    const baseSettings& base0 = *m_vBaseSettings[0];
    const advancedSettings& adv0 = *m_vAdvancedSettings[0];
    const expertSettings& exp0 = *m_vExpertSettings[0];
    const int expertCount = m_vExpertSettings.size();
    const bool dual = pref.ExtruderCount > 1;
    const int t = base0.platformAdhesionType;
    // The width from extruder 0 serves infill, skirt or brim and support below; the support line
    // distance is also computed from it.
    const double W = getEdgeWidth(0);

    // Adhesion values come from the extruder that prints the adhesion, so a and its records must
    // be settled before the adhesion section.
    const int a = getAdhesionExtruder();
    const expertSettings& expA = *m_vExpertSettings[a];
    const advancedSettings& advA = *m_vAdvancedSettings[a];

    // Support falls back to extruder 0 on a single-extruder machine or when the stored number has
    // no record, so s can be used as an index below.
    const int s =
        dual && exp0.SupportExtruderNr >= 0 && exp0.SupportExtruderNr < expertCount ? exp0.SupportExtruderNr : 0;
    const expertSettings& expS = *m_vExpertSettings[s];

    CEngineArgList args;
    CEngineArgList blocks[2];
    // The extruder switch has to be the first item of its block, ahead of the material pairs
    // appended later. A single-extruder list carries no switch.
    if (dual) {
        blocks[0].bareItem(QStringLiteral("-e0"));
        blocks[1].bareItem(QStringLiteral("-e1"));
    }

    // Leaving out the machine part also drops the G-code, the bed temperatures and the adaptive
    // layer settings, not just the machine's dimensions.
    if (withMachine) {
        args.integer(QStringLiteral("machine_extruder_count"), pref.ExtruderCount);
        args.flag(QStringLiteral("machine_heated_bed"), pref.HeatedBed);
        args.integer(QStringLiteral("machine_width"), pref.MachineWidth);
        args.integer(QStringLiteral("machine_depth"), pref.MachineDepth);
        args.integer(QStringLiteral("machine_height"), pref.MachineHeight);
        appendEngineGCodePairs(this, &args, QStringLiteral("machine_start_gcode"), QStringLiteral("machine_end_gcode"));
        args.decimal(QStringLiteral("machine_nozzle_size"), adv0.NozzleSize);
        args.literal(QStringLiteral("center_object=0"));
        args.decimal(QStringLiteral("material_bed_temperature_layer_0"), base0.PrintBedTemperature);
        args.decimal(QStringLiteral("material_bed_temperature"), base0.PrintBedTemperature);
        args.flag(QStringLiteral("adaptive_layer_height_enabled"), exp0.AdaptiveLayerHeightEnabled);
        if (exp0.AdaptiveLayerHeightEnabled) {
            // The variation is how far layers may exceed the normal height: 0.3 with a layer
            // height of 0.2 gives 0.1. If the lower resolution is not above the layer height, 0.01
            // is sent in place of zero or a negative number.
            const double variation = exp0.AdaptiveLayerLowerResolution - base0.LayerHeight;
            args.decimal(QStringLiteral("adaptive_layer_height_variation"), variation > 0 ? variation : 0.01);
            args.decimal(QStringLiteral("adaptive_layer_height_variation_step"), exp0.AdaptiveLayerHigherResolution);
            args.decimal(QStringLiteral("adaptive_layer_height_threshold"), exp0.AdaptiveLayerHeightThreshold);
        }
    }

    // Both blocks are filled even for one extruder; which of them reach the list is decided at the
    // end.
    for (int b = 0; b < 2; ++b)
        blocks[b].append(materialBlock(*m_vBaseSettings[b], *m_vExpertSettings[b]));

    if (dual) {
        args.flag(QStringLiteral("ooze_shield_enabled"), exp0.OozeShieldEnable);
        args.flag(QStringLiteral("prime_tower_enable"), exp0.PrimeTowerEnable);
        if (exp0.PrimeTowerEnable) {
            // The position is the one held on the plate, not the stored one, so the tower is
            // sliced where getPrimeTower reports it. Size, volume, flow and line width are sent as
            // stored.
            const PrimeTower tower = getPrimeTower();
            args.decimal(QStringLiteral("prime_tower_size"), exp0.PrimeTowerSize);
            args.decimal(QStringLiteral("prime_tower_min_volume"), exp0.PrimeTowerMinVolume);
            args.decimal(QStringLiteral("prime_tower_position_x"), tower.x);
            args.decimal(QStringLiteral("prime_tower_position_y"), tower.y);
            args.decimal(QStringLiteral("prime_tower_flow"), exp0.PrimeTowerFlow);
            args.decimal(QStringLiteral("prime_tower_line_width"), exp0.PrimeTowerLineWidth);
        }
    }

    // Layers and lines.
    if (base0.LayerHeight > 0) {
        // Adaptive layers start from the smaller of the two heights: 0.2 with a lower resolution
        // of 0.15 sends 0.15, and with 0.3 it sends 0.2.
        const double height = exp0.AdaptiveLayerHeightEnabled
                                  ? qMin(base0.LayerHeight, exp0.AdaptiveLayerLowerResolution)
                                  : base0.LayerHeight;
        args.decimal(QStringLiteral("layer_height"), height);
    } else if (exp0.AdaptiveLayerHeightEnabled) {
        args.decimal(QStringLiteral("layer_height"), exp0.AdaptiveLayerHigherResolution);
    } else {
        // Stands in for a zero or negative layer height when adaptive layers are off.
        args.literal(QStringLiteral("layer_height=0.001"));
    }
    args.decimal(QStringLiteral("layer_height_0"), getFirstLayerHeight());
    args.decimal(QStringLiteral("top_bottom_thickness"), base0.BottomTopThickness);
    args.decimal(QStringLiteral("line_width"), exp0.LineWidth);
    args.decimal(QStringLiteral("xy_offset_layer_0"), exp0.InitialLayerHorisontalExpansion);
    args.decimal(QStringLiteral("infill_line_width"), W);
    args.decimal(QStringLiteral("skirt_brim_line_width"), W);
    args.decimal(QStringLiteral("support_line_width"), W);
    args.integer(QStringLiteral("wall_line_count"), getWallLineCount(0));

    // Adhesion.
    args.integer(QStringLiteral("adhesion_extruder_nr"), a);
    // An adhesion type without an engine name yields an empty text, and option() then leaves the
    // pair out altogether.
    args.option(QStringLiteral("adhesion_type"), loader.getPlatformAdhesionType(t, true));
    if (t == AdhesionBrim) {
        args.literal(QStringLiteral("skirt_gap=0"));
        args.integer(QStringLiteral("brim_line_count"), expA.BrimLineAmount);
        args.decimal(QStringLiteral("skirt_brim_minimal_length"), expA.MinLength);
    } else if (t == AdhesionRaft) {
        args.literal(QStringLiteral("skirt_gap=0"));
        args.literal(QStringLiteral("skirt_line_count=0"));
        args.decimal(QStringLiteral("raft_margin"), expA.ExtraMargin);
        args.decimal(QStringLiteral("raft_base_line_spacing"), expA.LineSpacing);
        args.decimal(QStringLiteral("raft_base_thickness"), expA.BaseThickness);
        args.decimal(QStringLiteral("raft_base_line_width"), expA.BaseLineWidth);
        args.decimal(QStringLiteral("raft_interface_thickness"), expA.InterfaceThickness);
        args.decimal(QStringLiteral("raft_interface_line_width"), expA.InterfaceLineWidth);
        // Twice the line width leaves a gap as wide as a line: lines of 0.4 lie 0.8 apart. The
        // surface layers below use the line width itself as spacing, so their lines touch.
        args.decimal(QStringLiteral("raft_interface_line_spacing"), 2 * expA.InterfaceLineWidth);
        args.decimal(QStringLiteral("raft_airgap"), expA.Airgap);
        args.decimal(QStringLiteral("raft_base_speed"), advA.BottomLayerSpeed);
        args.decimal(QStringLiteral("raft_interface_speed"), advA.BottomLayerSpeed);
        args.literal(QStringLiteral("raft_base_fan_speed=0"));
        args.literal(QStringLiteral("raft_interface_fan_speed=0"));
        args.literal(QStringLiteral("raft_surface_fan_speed=0"));
        args.decimal(QStringLiteral("raft_surface_thickness"), expA.SurfaceLayerThickness);
        args.decimal(QStringLiteral("raft_surface_line_width"), expA.SurfaceLayerLineWidth);
        args.decimal(QStringLiteral("raft_surface_line_spacing"), expA.SurfaceLayerLineWidth);
        args.integer(QStringLiteral("raft_surface_layers"), expA.SurfaceLayers);
        args.decimal(QStringLiteral("raft_surface_speed"), adv0.BottomLayerSpeed);
    } else {
        // Covers the skirt and any type that is neither brim nor raft; getPlateAdhesion treats the
        // same cases as a skirt.
        args.decimal(QStringLiteral("skirt_gap"), expA.StartDistance);
        args.integer(QStringLiteral("skirt_line_count"), expA.LineCount);
        args.decimal(QStringLiteral("skirt_brim_minimal_length"), expA.MinLength);
    }

    args.option(QStringLiteral("retraction_combing"), loader.getCombingType(exp0.RetractionCombing, true));

    // Support.
    if (base0.supportType == kNoSupport) {
        // Without support none of the other support settings are sent.
        args.literal(QStringLiteral("support_enable=false"));
    } else {
        // Support is switched off when the extruder chosen for it has its filament disabled,
        // although a support type is selected.
        args.flag(QStringLiteral("support_enable"), expS.FilamentEnable);
        args.integer(QStringLiteral("support_extruder_nr"), s);
        args.integer(QStringLiteral("support_extruder_nr_layer_0"), s);
        args.decimal(QStringLiteral("support_angle"), exp0.SupportAngle);
        args.option(QStringLiteral("support_type"), loader.getSupportType(m_vBaseSettings[s]->supportType, true));
        // MaterialAmount is a fill percentage, so the distance between lines grows as it falls: a
        // width of 0.4 at 20 gives 0.4 * 100 / 20 = 2. Zero would divide by zero, so -1 is sent
        // instead.
        if (expS.MaterialAmount != 0)
            args.decimal(QStringLiteral("support_line_distance"), W * 100.0 / expS.MaterialAmount);
        else
            args.literal(QStringLiteral("support_line_distance=-1"));
        args.decimal(QStringLiteral("support_xy_distance"), expS.SupportXYDistance);
        args.decimal(QStringLiteral("support_z_distance"), expS.SupportZDistance);
        args.option(QStringLiteral("support_pattern"), loader.getStructureType(expS.SupportType, true));
    }

    // Coasting and mesh handling.
    args.flag(QStringLiteral("coasting_enable"), exp0.CoastingEnable);
    // The coasting values are sent only while coasting is on; the flag itself is always sent.
    if (exp0.CoastingEnable) {
        args.decimal(QStringLiteral("coasting_volume"), exp0.CoastingVolume);
        args.decimal(QStringLiteral("coasting_min_volume"), exp0.CoastingMinVolume);
        args.decimal(QStringLiteral("coasting_speed"), exp0.CoastingSpeed);
    }
    args.flag(QStringLiteral("meshfix_union_all"), exp0.CombineTypeA);
    args.flag(QStringLiteral("meshfix_union_all_remove_holes"), exp0.CombineTypeB);
    args.flag(QStringLiteral("meshfix_keep_open_polygons"), exp0.KeepOpenFaces);
    args.flag(QStringLiteral("meshfix_extensive_stitching"), exp0.ExtensiveStitching);
    args.flag(QStringLiteral("magic_spiralize"), exp0.SpiralizeOuterContour);
    args.decimal(QStringLiteral("multiple_mesh_overlap"), adv0.DualExtrusionOverlap);

    // Material blocks last; on two extruders only those of enabled extruders.
    if (!dual) {
        // A single extruder gets its material block whatever its FilamentEnable says.
        args.append(blocks[0]);
    } else {
        // Skipping a block drops its extruder switch and its pairs together, so no pairs are left
        // behind to follow the wrong switch. With extruder 1 disabled the list ends with "-e0" and
        // the pairs of extruder 0.
        for (int b = 0; b < 2; ++b) {
            if (m_vExpertSettings[b]->FilamentEnable)
                args.append(blocks[b]);
        }
    }
    return args.list();
}
