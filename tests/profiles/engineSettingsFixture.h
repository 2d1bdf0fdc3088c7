/*
 * Fills a profile for two extruders with known settings, so that tests of the lists built from it
 * can tell where each value came from. Extruder 0 is written field by field; extruder 1 starts as
 * a copy and then gets its own values where the two should differ. The machine record, the
 * extruder offsets and the start and end G-code belong to the profile as a whole and are set last.
 * The profile must already hold two entries in each of its three settings vectors, as nothing is
 * added here.
 */
#pragma once

#include "preferenceRecord.h"
#include "profiles/CProfile.h"

#include <QStringList>

// A profile whose fields hold distinct values, so that a value read from
// the wrong field or the wrong extruder shows in the lists.
inline void fillEngineFixture(CProfile* p)
{
    baseSettings& b0 = *p->m_vBaseSettings[0];
    b0.LayerHeight = 0.2;
    b0.ShellThickness = 1.2;
    b0.BottomTopThickness = 0.8;
    b0.FillDensity = 20;
    b0.PrintSpeed = 50;
    b0.PrintingTemperature = 210;
    // Not the same field as SupportType in the expert settings, which differs only in its first
    // letter. The two get different values, 1 and 5 here, 2 and 3 for extruder 1.
    b0.supportType = 1;
    b0.platformAdhesionType = 0;
    b0.enableRetraction = 1;
    b0.PrintBedTemperature = 60;
    b0.supportDualExtrusionType = 2;
    b0.AutoLevel = false;
    b0.PrintPartsOneByOne = false;
    b0.ShutdownAfterPrinting = false;
    b0.Material = 0;
    b0.InfillTypeInd = 2;

    advancedSettings& a0 = *p->m_vAdvancedSettings[0];
    a0.NozzleSize = 0.4;
    // The halves in these retraction values would be lost by a conversion to an integer, so such a
    // conversion shows. 16.5 also stays apart from the 16 in NozzleSwitchRetraction.
    a0.RetractionSpeed = 40.5;
    a0.RetractionDistance = 4.5;
    a0.RetractionDualAmount = 16.5;
    a0.InitialLayerThickness = 0.3;
    a0.CutOffObjectBottom = 0.05;
    a0.DualExtrusionOverlap = 0.15;
    a0.TravelSpeed = 150;
    a0.BottomLayerSpeed = 20.25;
    a0.InfillSpeed = 80;
    a0.SolidareaSpeed = 35;
    a0.Inset0Speed = 30;
    a0.InsetxSpeed = 45;
    a0.MinimalLayerTime = 5.5;
    a0.EnableCoolingFan = 1;

    expertSettings& e0 = *p->m_vExpertSettings[0];
    e0.LineCount = 2;
    e0.StartDistance = 3.5;
    e0.FanOnLayerNumber = 2;
    e0.FanSpeedMin = 70;
    e0.FanSpeedMax = 90;
    e0.MinimumSpeed = 10;
    e0.CoolHeadLift = true;
    e0.SolidInfillTop = true;
    e0.SolidInfillBottom = false;
    e0.InfillOverlap = 15;
    e0.MaterialAmount = 20;
    e0.BrimLineAmount = 12;
    e0.ExtraMargin = 5;
    e0.LineSpacing = 2.5;
    e0.BaseThickness = 0.35;
    e0.BaseLineWidth = 1.1;
    e0.InterfaceThickness = 0.25;
    e0.InterfaceLineWidth = 0.8;
    e0.CombineTypeA = true;
    e0.CombineTypeB = false;
    e0.KeepOpenFaces = false;
    e0.ExtensiveStitching = true;
    e0.FilamentDiameter = 1.75;
    e0.FilamentFlow = 100;
    e0.MinLength = 150;
    e0.SupportXYDistance = 0.7;
    e0.SupportZDistance = 0.15;
    e0.RetractioMinTravel = 1.5;
    e0.RetractionCombing = 2;
    e0.RetractionMinExtrusion = 0.02;
    e0.SpiralizeOuterContour = false;
    e0.OnlyFollowMeshSurface = true;
    e0.Airgap = 0.22;
    e0.FirstLayerAirgap = 0.12;
    e0.SurfaceLayers = 2;
    e0.SurfaceLayerThickness = 0.27;
    e0.SurfaceLayerLineWidth = 0.38;
    e0.WipeTowerVolume = 15;
    e0.RetractionHop = 0.075;
    e0.FanFullHeight = 0.55;
    e0.SupportAngle = 60;
    e0.SupportType = 5;
    e0.PrimeTowerEnable = true;
    e0.PrimeTowerFlow = 99;
    e0.PrimeTowerSize = 20;
    e0.PrimeTowerXPos = 180;
    e0.PrimeTowerYPos = 170;
    e0.PrimeTowerMinVolume = 10.5;
    e0.OozeShieldEnable = false;
    e0.CoastingEnable = false;
    e0.CoastingMinVolume = 0.8;
    e0.CoastingVolume = 0.064;
    e0.CoastingSpeed = 90;
    e0.StandbyeTemperature = 175;
    // Four neighbours with close but different numbers, so that swapping any two of them changes a
    // result.
    e0.NozzleSwitchRetraction = 16;
    e0.NozzleSwitchRetractionSpeed = 21;
    e0.NozzleSwitchRetractSpeed = 22;
    e0.NozzleSwitchPrimeSpeed = 23;
    e0.RetractAtLayerChange = false;
    e0.FilamentEnable = true;
    // One byte per adhesion kind: the lowest byte is 0 and the next two are 1, which makes 65792
    // in decimal.
    e0.AdhesionExtruderNr = 0x010100; // skirt 0, brim 1, raft 1
    e0.SupportExtruderNr = 1;
    e0.AdaptiveLayerHeightEnabled = false;
    e0.AdaptiveLayerLowerResolution = 0.3;
    e0.AdaptiveLayerHigherResolution = 0.05;
    e0.AdaptiveLayerHeightThreshold = 200;
    e0.InitialLayerLineWidthFactor = 120;
    e0.PrimeTowerLineWidth = 0.45;
    e0.LineWidth = 0.42;
    // A negative value, so that a lost sign shows.
    e0.InitialLayerHorisontalExpansion = -0.15;

    baseSettings& b1 = *p->m_vBaseSettings[1];
    // The copy has to come before the lines below, or it would overwrite them. Fields not set
    // again stay equal for both extruders, so reading those from the wrong one goes unnoticed; a
    // field that matters per extruder needs its own line here.
    b1 = b0;
    b1.PrintSpeed = 40;
    b1.PrintingTemperature = 230;
    b1.supportType = 2;
    b1.enableRetraction = 0;
    b1.FillDensity = 100;
    b1.InfillTypeInd = 4;

    advancedSettings& a1 = *p->m_vAdvancedSettings[1];
    a1 = a0;
    a1.BottomLayerSpeed = 25;
    // These four speeds are zero or negative, where extruder 0 has 80, 35, 30 and 45, while the
    // bottom layer speed stays positive.
    a1.InfillSpeed = 0;
    a1.SolidareaSpeed = -1;
    a1.Inset0Speed = 0;
    a1.InsetxSpeed = 0;
    a1.EnableCoolingFan = 0;

    expertSettings& e1 = *p->m_vExpertSettings[1];
    e1 = e0;
    e1.FilamentDiameter = 2.85;
    e1.FilamentFlow = 95;
    e1.StandbyeTemperature = 190;
    e1.MaterialAmount = 25;
    e1.SupportXYDistance = 0.8;
    e1.SupportZDistance = 0.2;
    e1.SupportType = 3;
    e1.ExtraMargin = 6;
    e1.BrimLineAmount = 14;
    e1.MinLength = 140;
    e1.StartDistance = 4;
    e1.LineCount = 3;
    e1.LineSpacing = 3;
    e1.BaseThickness = 0.4;
    e1.BaseLineWidth = 1.2;
    e1.InterfaceThickness = 0.3;
    e1.InterfaceLineWidth = 0.7;
    e1.Airgap = 0.3;
    e1.SurfaceLayerThickness = 0.2;
    e1.SurfaceLayerLineWidth = 0.36;
    e1.SurfaceLayers = 3;
    e1.SupportAngle = 45;
    // The next two turn off what extruder 0 has on: true becomes false and layer 2 becomes 0.
    e1.CoolHeadLift = false;
    e1.FanOnLayerNumber = 0;
    e1.InfillOverlap = 10;

    preferenceSettings& pref = p->m_PreferenceSettings;
    // The values are matched by position, so exchanging two numbers such as 225 and 203 still
    // compiles and silently changes the machine. The fractions used here and in the offsets are
    // exact in binary, so going from float to double does not alter them.
    setMachine(pref, {0,
                      225,
                      203,
                      220,
                      1,
                      true,
                      {28.5f, 32.5f, 34.25f, 37.5f},
                      28.0f,
                      QStringLiteral("PLA-1240"),
                      QStringLiteral("PLA-25"),
                      QStringLiteral("PLA-0.5")});
    // Each list has three entries although only two extruders are filled above. The zero stands
    // first in one list and last in the other, so mixing up the lists shows.
    setExtruderOffsets(pref, {0.0f, 18.5f, -3.25f}, {0.5f, -2.25f, 0.0f});

    // The second entry of each list uses a placeholder ending in _2, and the settings at index 1
    // differ from those at index 0: 230 against 210 degrees, 2.85 against 1.75 for the filament.
    // The start entries end in a line break and the end entries do not, which covers both forms.
    p->m_lStartGCode =
        QStringList{QStringLiteral("S1 {layer_height}\r\n"), QStringLiteral("S2 {print_temperature_2}\r\n")};
    p->m_lEndGCode = QStringList{QStringLiteral("E1 {travel_speed}"), QStringLiteral("E2 {filament_diameter_2}")};
}
