/*
 * Completes the user's start and end G-code with values from the profile and hands both texts to
 * an argument list. A table of names and texts is built afresh for each fill, and each name in
 * braces is replaced by its text. Start code additionally gets machine lines in front, before
 * filling, and a tool selection at the end, after filling, when there is more than one extruder.
 * End code is only filled. Extruder 0 supplies most of the print settings, so the table does not
 * follow the extruder whose text is being filled.
 */
#include "profiles/CProfile.h"

#include "profiles/CEngineArgList.h"
#include "profiles/engineGCodePairs.h"

#include <QDateTime>
#include <QLocale>
#include <QPair>
#include <QVector>

namespace {

using placeholderList = QVector<QPair<QString, QString>>;

// Number formatting is left to CEngineArgList, so the decimal placeholders share one format and a
// change there reaches them all.
QString g(double value)
{
    return CEngineArgList::decimalText(value);
}

// Takes 64 bits so that the product from the int overload of perMinute arrives whole.
QString integer(qint64 value)
{
    return QString::number(value);
}

// Switches are written as digits, which keeps them in the same form as the enumerated values
// beside them.
QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Millimetres per second to millimetres per minute.
QString perMinute(double speed)
{
    // A speed of 12.5 becomes 750.
    return g(speed * 60.0);
}

// Chosen by overload when the stored speed is an int, so the text is written as a whole number: 50
// becomes 3000.
QString perMinute(int speed)
{
    // The cast comes before the multiplication; multiplying as int first could overflow for a very
    // large speed.
    return integer(static_cast<qint64>(speed) * 60);
}

// Every placeholder name with its value, in the order of filling.
placeholderList placeholderValues(CProfile& profile, const QDateTime& now)
{
    // Record 0 of each kind is dereferenced here, and record 1 of the base and expert settings
    // further down, so both extruders need their records even when the machine has one.
    const baseSettings& b = *profile.getBaseSettings(0);
    const advancedSettings& a = *profile.getAdvancedSettings(0);
    const expertSettings& e = *profile.getExpertSettings(0);
    const preferenceSettings& p = profile.m_PreferenceSettings;
    // The C locale fixes the digits and form of time and date whatever the user's system is set
    // to; only the short day name below comes from the system locale.
    const QLocale c = QLocale::c();

    // Order matters because filling walks the list from the top. Print time, filament amount and
    // filament weight are filled with marker texts between # signs instead of values, and filament
    // cost with a fixed word. Density and cost texts are inserted exactly as stored in the
    // preferences, without number formatting. Offsets are numbered from 1 in the names and from 0
    // in the arrays, so extruder_offset_x_1 reads element 0.
    return {
        {QStringLiteral("time"), c.toString(now.time(), QStringLiteral("hh:mm:ss"))},
        {QStringLiteral("date"), c.toString(now.date(), QStringLiteral("dd.MM.yyyy"))},
        {QStringLiteral("day"), QLocale::system().toString(now.date(), QStringLiteral("ddd"))},
        {QStringLiteral("print_time"), QStringLiteral("#P_TIME#")},
        {QStringLiteral("filament_amount"), QStringLiteral("#F_AMNT#")},
        {QStringLiteral("filament_weight"), QStringLiteral("#F_WGHT#")},
        {QStringLiteral("filament_cost"), QStringLiteral("none")},

        {QStringLiteral("layer_height"), g(b.LayerHeight)},
        {QStringLiteral("wall_thickness"), g(b.ShellThickness)},
        {QStringLiteral("solid_layer_thickness"), g(b.BottomTopThickness)},
        {QStringLiteral("fill_density"), g(b.FillDensity)},
        {QStringLiteral("print_speed"), perMinute(b.PrintSpeed)},
        {QStringLiteral("print_temperature_1"), g(b.PrintingTemperature)},
        {QStringLiteral("print_temperature_2"), g(profile.getBaseSettings(1)->PrintingTemperature)},
        {QStringLiteral("support"), integer(b.supportType)},
        {QStringLiteral("platform_adhesion"), integer(b.platformAdhesionType)},
        {QStringLiteral("retraction_enable"), integer(b.enableRetraction)},
        {QStringLiteral("print_bed_temperature"), g(b.PrintBedTemperature)},
        {QStringLiteral("support_dual_extrusion"), integer(b.supportDualExtrusionType)},

        {QStringLiteral("nozzle_size"), g(a.NozzleSize)},
        {QStringLiteral("retraction_speed"), perMinute(a.RetractionSpeed)},
        {QStringLiteral("retraction_amount"), g(a.RetractionDistance)},
        {QStringLiteral("retraction_dual_amount"), g(a.RetractionDualAmount)},
        {QStringLiteral("bottom_thickness"), g(a.InitialLayerThickness)},
        {QStringLiteral("object_sink"), g(a.CutOffObjectBottom)},
        {QStringLiteral("overlap_dual"), g(a.DualExtrusionOverlap)},
        {QStringLiteral("travel_speed"), perMinute(a.TravelSpeed)},
        {QStringLiteral("bottom_layer_speed"), perMinute(a.BottomLayerSpeed)},
        {QStringLiteral("infill_speed"), g(a.InfillSpeed)},
        {QStringLiteral("cool_min_layer_time"), g(a.MinimalLayerTime)},
        {QStringLiteral("fan_enabled"), integer(a.EnableCoolingFan)},

        {QStringLiteral("skirt_line_count"), integer(e.LineCount)},
        {QStringLiteral("skirt_gap"), g(e.StartDistance)},
        {QStringLiteral("fan_layer"), integer(e.FanOnLayerNumber)},
        {QStringLiteral("fan_speed"), integer(e.FanSpeedMin)},
        {QStringLiteral("fan_speed_max"), integer(e.FanSpeedMax)},
        {QStringLiteral("cool_min_feedrate"), perMinute(e.MinimumSpeed)},
        {QStringLiteral("cool_head_lift"), flag(e.CoolHeadLift)},
        {QStringLiteral("solid_top"), flag(e.SolidInfillTop)},
        {QStringLiteral("solid_bottom"), flag(e.SolidInfillBottom)},
        {QStringLiteral("fill_overlap"), integer(e.InfillOverlap)},
        {QStringLiteral("support_fill_rate"), integer(e.MaterialAmount)},
        {QStringLiteral("brim_line_count"), integer(e.BrimLineAmount)},
        {QStringLiteral("raft_margin"), g(e.ExtraMargin)},
        {QStringLiteral("raft_line_spacing"), g(e.LineSpacing)},
        {QStringLiteral("raft_base_thickness"), g(e.BaseThickness)},
        {QStringLiteral("raft_base_linewidth"), g(e.BaseLineWidth)},
        {QStringLiteral("raft_interface_thickness"), g(e.InterfaceThickness)},
        {QStringLiteral("raft_interface_linewidth"), g(e.InterfaceLineWidth)},
        {QStringLiteral("fix_horrible_union_all_type_a"), flag(e.CombineTypeA)},
        {QStringLiteral("fix_horrible_union_all_type_b"), flag(e.CombineTypeB)},
        {QStringLiteral("fix_horrible_use_open_bits"), flag(e.KeepOpenFaces)},
        {QStringLiteral("fix_horrible_extensive_stitching"), flag(e.ExtensiveStitching)},
        {QStringLiteral("filament_diameter_1"), g(e.FilamentDiameter)},
        {QStringLiteral("filament_diameter_2"), g(profile.getExpertSettings(1)->FilamentDiameter)},
        {QStringLiteral("filament_flow"), g(e.FilamentFlow)},
        {QStringLiteral("skirt_minimal_length"), g(e.MinLength)},
        {QStringLiteral("support_xy_distance"), g(e.SupportXYDistance)},
        {QStringLiteral("support_z_distance"), g(e.SupportZDistance)},
        {QStringLiteral("retraction_min_travel"), g(e.RetractioMinTravel)},
        {QStringLiteral("retraction_combing"), integer(e.RetractionCombing)},
        {QStringLiteral("retraction_minimal_extrusion"), g(e.RetractionMinExtrusion)},
        {QStringLiteral("spiralize"), flag(e.SpiralizeOuterContour)},
        {QStringLiteral("simple_mode"), flag(e.OnlyFollowMeshSurface)},
        {QStringLiteral("raft_airgap_all"), g(e.Airgap)},
        {QStringLiteral("raft_airgap"), g(e.FirstLayerAirgap)},
        {QStringLiteral("raft_surface_layers"), integer(e.SurfaceLayers)},
        {QStringLiteral("raft_surface_thickness"), g(e.SurfaceLayerThickness)},
        {QStringLiteral("raft_surface_linewidth"), g(e.SurfaceLayerLineWidth)},
        {QStringLiteral("wipe_tower_volume"), g(e.WipeTowerVolume)},
        {QStringLiteral("retraction_hop"), g(e.RetractionHop)},
        {QStringLiteral("fan_full_height"), g(e.FanFullHeight)},
        {QStringLiteral("support_angle"), g(e.SupportAngle)},
        {QStringLiteral("support_type"), integer(e.SupportType)},

        {QStringLiteral("steps_per_e"), integer(p.E_Step)},
        {QStringLiteral("machine_width"), integer(p.MachineWidth)},
        {QStringLiteral("machine_depth"), integer(p.MachineDepth)},
        {QStringLiteral("machine_height"), integer(p.MachineHeight)},
        {QStringLiteral("extruder_amount"), integer(p.ExtruderCount)},
        {QStringLiteral("has_heated_bed"), flag(p.HeatedBed)},
        {QStringLiteral("extruder_head_size_min_x"), g(p.HeadSizeXmin)},
        {QStringLiteral("extruder_head_size_min_y"), g(p.HeadSizeYmin)},
        {QStringLiteral("extruder_head_size_max_x"), g(p.HeadSizeXmax)},
        {QStringLiteral("extruder_head_size_max_y"), g(p.HeadSizeYmax)},
        {QStringLiteral("extruder_head_size_height"), g(p.GantryHeight)},
        {QStringLiteral("filament_physical_density"), p.Density},
        {QStringLiteral("filament_cost_kg"), p.CostKg},
        {QStringLiteral("filament_cost_meter"), p.CostM},
        {QStringLiteral("extruder_offset_x_1"), g(p.ExtruderOffset_X[0])},
        {QStringLiteral("extruder_offset_x_2"), g(p.ExtruderOffset_X[1])},
        {QStringLiteral("extruder_offset_x_3"), g(p.ExtruderOffset_X[2])},
        {QStringLiteral("extruder_offset_y_1"), g(p.ExtruderOffset_Y[0])},
        {QStringLiteral("extruder_offset_y_2"), g(p.ExtruderOffset_Y[1])},
        {QStringLiteral("extruder_offset_y_3"), g(p.ExtruderOffset_Y[2])},
    };
}

} // namespace

// Puts up to three machine lines before the user's text and fills the whole. With levelling on,
// shutdown off, 280 steps and an empty text, the result is G29.9 and M92 E280, each on its own
// line. Base record 0 must exist.
QString CProfile::prepareStartGCode(QString startGCode)
{
    const baseSettings* base = getBaseSettings(0);
    QString prefix;
    if (base->AutoLevel)
        prefix += QStringLiteral("G29.9\n");
    if (base->ShutdownAfterPrinting)
        prefix += QStringLiteral("M81.1\n");
    // Zero or negative steps mean no M92 line, which leaves the machine's own value in force.
    if (m_PreferenceSettings.E_Step > 0)
        prefix += QStringLiteral("M92 E%1\n").arg(m_PreferenceSettings.E_Step);
    // Each prefix line ends in a newline, so the user's first line stays separate however many
    // were added.
    return fillPlaceholders(prefix + startGCode);
}

// Works on its own copy of the text, so the stored template keeps its placeholders for the next
// run. Names match with exact case, and a name that is not in the table stays in the text with its
// braces. The clock is read once per call, so time, date and day belong to the same moment.
QString CProfile::fillPlaceholders(QString text)
{
    // One pass per entry: what an entry inserts is seen only by later entries.
    const placeholderList values = placeholderValues(*this, QDateTime::currentDateTime());
    // If the density text held {extruder_offset_x_1}, that would still be filled, since the offset
    // comes later in the table; {time} inside it would stay, since that entry has already had its
    // turn.
    for (const auto& entry : values)
        text.replace(QLatin1Char('{') + entry.first + QLatin1Char('}'), entry.second, Qt::CaseSensitive);
    return text;
}

// Uses one start and one end text, those of the last extruder that is both in use and has a start
// text, and adds them under keys the caller chooses, so engines with different key names can share
// it. The profile and the argument list stay the caller's.
void appendEngineGCodePairs(CProfile* profile, CEngineArgList* args, const QString& startKey, const QString& endKey)
{
    // With three start texts and two extruders k is 2, so the texts at index 1 are used. With no
    // start text or no extruder nothing is added, not even the end code.
    const int k = qMin(profile->m_lStartGCode.size(), profile->m_PreferenceSettings.ExtruderCount);
    if (k < 1)
        return;
    QString start = profile->prepareStartGCode(profile->m_lStartGCode[k - 1]);
    // The engine takes the extruder it prints with first as the one selected
    // after the start code, and changes tools only from there on.
    if (profile->m_PreferenceSettings.ExtruderCount > 1) {
        // The tool command needs a line of its own. Without this newline it would join the last
        // command of a text that does not end in one; an empty text needs no separator.
        if (!start.isEmpty() && !start.endsWith(QLatin1Char('\n')))
            start += QLatin1Char('\n');
        // Added after filling, so the selection is the last command whatever the template
        // contains.
        start += QStringLiteral("T%1").arg(profile->getAdhesionExtruder());
    }
    args->text(startKey, start);
    // The end list can be shorter than the start list; the end key is then left out altogether.
    if (k - 1 < profile->m_lEndGCode.size())
        args->text(endKey, profile->fillPlaceholders(profile->m_lEndGCode[k - 1]));
}
