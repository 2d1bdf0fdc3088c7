/*
 * Holds the print settings as X-macro tables: each macro takes the name of another macro, X, and
 * applies it to one row per field. printSettings.h expands every table three times: to declare the
 * record's members, to count its rows, and to build settingsFields::forEach, which hands a visitor
 * each row as a FieldInfo with the matching member of each record given. One new row therefore
 * adds the member, its file key, presets and limits together. Row order sets member and visiting
 * order, while keyOrder separately places the key line in a file. FieldInfo holds presets and
 * limits as double, also for Int and Bool rows.
 */
#pragma once

// The one table of every print settings field. Each row:
//   X(name, kind, keyOrder, preset0, preset1, preset2, min, max, hasLimits)
// name      the field, also its key in the profile files ("$" name ": ")
// kind      storage and text conversion (FieldKind in printSettings.h)
// keyOrder  position of the key line inside its section of a profile file
// presetN   value of quality preset N (the support record: its default, thrice)
// min, max  compiled-in limit records; hasLimits false: the limit operations
//           leave the field of the caller's records as it was
// Rows stand in the records' declared order.

#define KORV_BASE_SETTINGS_FIELDS(X)                                                                                   \
    X(LayerHeight, Double, 0, 0.1, 0.2, 0.3, 0.01, 100, true)                                                          \
    X(ShellThickness, Double, 1, 1.2, 1.2, 1.2, 0.01, 100, true)                                                       \
    X(BottomTopThickness, Double, 2, 0.5, 0.5, 0.5, 0.01, 100, true)                                                   \
    X(FillDensity, Double, 3, 10, 10, 10, 0, 100, true)                                                                \
    X(PrintSpeed, Double, 4, 50, 50, 50, 1, 1000, true)                                                                \
    X(PrintingTemperature, Double, 5, 215, 215, 225, 0, 260, true)                                                     \
    X(supportType, Int, 7, 0, 0, 0, 0, 0, true)                                                                        \
    X(platformAdhesionType, Int, 8, 0, 0, 0, 0, 0, true)                                                               \
    X(enableRetraction, Int, 10, 1, 1, 1, 0, 0, true)                                                                  \
    X(PrintBedTemperature, Double, 6, 70, 70, 70, 0, 120, true)                                                        \
    X(supportDualExtrusionType, Int, 9, 0, 0, 0, 0, 0, false)                                                          \
    X(predefinedSettings, Int, 11, 0, 0, 0, 0, 0, true)                                                                \
    X(numExtrusion, Int, 12, 1, 1, 1, 1, 4, true)                                                                      \
    X(AutoLevel, Bool, 13, 0, 0, 0, 0, 0, false)                                                                       \
    X(LayerSurfaceType, Int, 14, 0, 0, 0, 0, 0, false)                                                                 \
    X(PrintPartsOneByOne, Bool, 15, 1, 1, 1, 0, 0, false)                                                              \
    X(ShutdownAfterPrinting, Bool, 16, 0, 0, 0, 0, 0, false)                                                           \
    X(Material, Int, 17, 0, 0, 0, 0, 0, true)                                                                          \
    X(InfillTypeInd, Int, 18, 0, 0, 0, 0, 0, false)

// The row NozzleSize, for example, declares the member "double NozzleSize{}" and reaches a forEach
// visitor as {"NozzleSize", FieldKind::Double, 0, {0.4, 0.4, 0.4}, 0.1, 10, true}. The key order
// runs from 0 to 14 without a gap or a repeat, but not down the rows: SolidareaSpeed, Inset0Speed
// and InsetxSpeed (12 to 14) stand before MinimalLayerTime and EnableCoolingFan (10 and 11), so
// code that needs the file order must go by keyOrder, not by the visiting order. InsetxSpeed is
// the one row here whose presets differ: 30 for preset 0, 40 for presets 1 and 2.
#define KORV_ADVANCED_SETTINGS_FIELDS(X)                                                                               \
    X(NozzleSize, Double, 0, 0.4, 0.4, 0.4, 0.1, 10, true)                                                             \
    X(RetractionSpeed, Double, 1, 750, 750, 750, 0.1, 1000, true)                                                      \
    X(RetractionDistance, Double, 2, 6.5, 6.5, 6.5, 0, 100, true)                                                      \
    X(RetractionDualAmount, Double, 3, 16.5, 16.5, 16.5, 0, 1000, true)                                                \
    X(InitialLayerThickness, Double, 4, 0.2, 0.2, 0.2, 0, 100, true)                                                   \
    X(CutOffObjectBottom, Double, 5, 0, 0, 0, 0, 100, true)                                                            \
    X(DualExtrusionOverlap, Double, 6, 0.2, 0.2, 0.2, 0, 100, true)                                                    \
    X(TravelSpeed, Double, 7, 150, 150, 150, 0.1, 1000, true)                                                          \
    X(BottomLayerSpeed, Double, 8, 20, 20, 20, 0.1, 1000, true)                                                        \
    X(InfillSpeed, Double, 9, 50, 50, 50, 0, 1000, true)                                                               \
    X(SolidareaSpeed, Double, 12, 50, 50, 50, 0, 1000, true)                                                           \
    X(Inset0Speed, Double, 13, 50, 50, 50, 0, 1000, true)                                                              \
    X(InsetxSpeed, Double, 14, 30, 40, 40, 0, 1000, true)                                                              \
    X(MinimalLayerTime, Double, 10, 5, 5, 5, 0, 600, true)                                                             \
    X(EnableCoolingFan, Int, 11, 1, 1, 1, 0, 1, true)

// Key orders 0 to 71 are each used once, so a new field takes 72 wherever its row stands.
// SupportType here and supportType in the base table differ only in case, so keys must be compared
// case-sensitively. Renaming a row also changes its key in the profile files. Some presets sit
// exactly on a limit, such as MinLength (150 of 150) and AdaptiveLayerLowerResolution for preset 2
// (0.4 of 0.4); raising one means raising its max too. SurfaceLayers is IntFromDouble, so 2.9 in a
// file reads as 2. InitialLayerHorisontalExpansion may be negative, from -1 to 1.
#define KORV_EXPERT_SETTINGS_FIELDS(X)                                                                                 \
    X(LineCount, Int, 0, 1, 1, 1, 0, 100, true)                                                                        \
    X(StartDistance, Double, 8, 3, 3, 3, 0, 100, true)                                                                 \
    X(FanOnLayerNumber, Int, 1, 0, 0, 0, 0, 1000, true)                                                                \
    X(FanSpeedMin, Int, 2, 100, 100, 100, 0, 100, true)                                                                \
    X(FanSpeedMax, Int, 3, 100, 100, 100, 0, 100, true)                                                                \
    X(MinimumSpeed, Int, 4, 10, 10, 10, 0, 1000, true)                                                                 \
    X(CoolHeadLift, Bool, 15, 0, 0, 0, 0, 0, true)                                                                     \
    X(SolidInfillTop, Bool, 16, 1, 1, 1, 0, 0, true)                                                                   \
    X(SolidInfillBottom, Bool, 17, 1, 1, 1, 0, 0, true)                                                                \
    X(InfillOverlap, Int, 5, 15, 15, 15, 0, 100, true)                                                                 \
    X(MaterialAmount, Int, 6, 15, 15, 15, 0, 100, true)                                                                \
    X(BrimLineAmount, Int, 7, 20, 20, 30, 0, 1000, true)                                                               \
    X(ExtraMargin, Double, 9, 5, 5, 5, 0, 1000, true)                                                                  \
    X(LineSpacing, Double, 10, 2, 2, 2, 0, 1000, true)                                                                 \
    X(BaseThickness, Double, 11, 0.3, 0.3, 0.3, 0, 1000, true)                                                         \
    X(BaseLineWidth, Double, 12, 1, 1, 1, 0, 1000, true)                                                               \
    X(InterfaceThickness, Double, 13, 0.2, 0.2, 0.2, 0, 1000, true)                                                    \
    X(InterfaceLineWidth, Double, 14, 0.8, 0.8, 0.8, 0, 1000, true)                                                    \
    X(CombineTypeA, Bool, 18, 0, 0, 0, 0, 0, true)                                                                     \
    X(CombineTypeB, Bool, 19, 0, 0, 0, 0, 0, true)                                                                     \
    X(KeepOpenFaces, Bool, 20, 0, 0, 0, 0, 0, true)                                                                    \
    X(ExtensiveStitching, Bool, 21, 0, 0, 0, 0, 0, true)                                                               \
    X(FilamentDiameter, Double, 28, 1.75, 1.75, 1.75, 0.01, 10, true)                                                  \
    X(FilamentFlow, Double, 29, 100, 100, 100, 0, 200, true)                                                           \
    X(MinLength, Double, 22, 150, 150, 150, 0, 150, true)                                                              \
    X(SupportXYDistance, Double, 23, 0.7, 0.7, 0.7, 0, 1000, true)                                                     \
    X(SupportZDistance, Double, 24, 0.15, 0.15, 0.15, 0, 1000, true)                                                   \
    X(RetractioMinTravel, Double, 25, 0.1, 0.1, 0.1, 0, 1000, true)                                                    \
    X(RetractionCombing, Int, 26, 1, 1, 1, 0, 0, true)                                                                 \
    X(RetractionMinExtrusion, Double, 27, 0.01, 0.01, 0.01, 0, 1000, true)                                             \
    X(SpiralizeOuterContour, BoolFromDouble, 30, 0, 0, 0, 0, 0, true)                                                  \
    X(OnlyFollowMeshSurface, BoolFromDouble, 31, 0, 0, 0, 0, 0, true)                                                  \
    X(Airgap, Double, 32, 0.1, 0.1, 0.1, 0, 100, true)                                                                 \
    X(FirstLayerAirgap, Double, 33, 0, 0, 0, 0, 100, true)                                                             \
    X(SurfaceLayers, IntFromDouble, 34, 2, 2, 2, 0, 1000, true)                                                        \
    X(SurfaceLayerThickness, Double, 35, 0.05, 0.05, 0.05, 0, 1000, true)                                              \
    X(SurfaceLayerLineWidth, Double, 36, 0.05, 0.05, 0.05, 0, 1000, true)                                              \
    X(WipeTowerVolume, Double, 37, 15, 15, 15, 0, 1000, true)                                                          \
    X(RetractionHop, Double, 38, 0, 0, 0, 0, 1000, true)                                                               \
    X(FanFullHeight, Double, 39, 0.5, 0.5, 0.5, 0, 1000, true)                                                         \
    X(SupportAngle, Double, 40, 50, 50, 50, 0, 90, true)                                                               \
    X(SupportType, Int, 41, 1, 1, 1, 0, 0, true)                                                                       \
    X(PrimeTowerEnable, Bool, 42, 1, 1, 1, 1, 1, true)                                                                 \
    X(PrimeTowerFlow, Double, 43, 100, 100, 100, 0, 100, true)                                                         \
    X(PrimeTowerSize, Double, 44, 20, 20, 20, 0, 1000, true)                                                           \
    X(PrimeTowerXPos, Double, 45, 180, 180, 180, 0, 1000, true)                                                        \
    X(PrimeTowerYPos, Double, 46, 180, 180, 180, 0, 1000, true)                                                        \
    X(PrimeTowerMinVolume, Double, 47, 10, 10, 10, 0, 1000, true)                                                      \
    X(OozeShieldEnable, Bool, 48, 0, 0, 0, 0, 0, true)                                                                 \
    X(CoastingEnable, Bool, 49, 0, 0, 0, 0, 0, true)                                                                   \
    X(CoastingMinVolume, Double, 50, 10, 10, 10, 0, 10, true)                                                          \
    X(CoastingVolume, Double, 51, 0.064, 0.064, 0.064, 0, 2, true)                                                     \
    X(CoastingSpeed, Double, 52, 90, 90, 90, 1, 100, true)                                                             \
    X(StandbyeTemperature, Double, 53, 240, 240, 240, 0, 260, true)                                                    \
    X(NozzleSwitchRetraction, Double, 54, 100, 100, 100, 0, 1000, true)                                                \
    X(NozzleSwitchRetractionSpeed, Double, 55, 2000, 2000, 2000, 0.1, 20000, true)                                     \
    X(NozzleSwitchRetractSpeed, Double, 56, 2000, 2000, 2000, 0.1, 20000, true)                                        \
    X(NozzleSwitchPrimeSpeed, Double, 57, 1000, 1000, 1000, 0.1, 20000, true)                                          \
    X(RetractAtLayerChange, Bool, 58, 0, 0, 0, 0, 0, true)                                                             \
    X(FilamentEnable, Bool, 59, 1, 1, 1, 1, 1, true)                                                                   \
    X(InfillExtruderNr, Int, 60, -1, -1, -1, -1, -1, true)                                                             \
    X(AdhesionExtruderNr, Int, 61, 0, 0, 0, 0, 0, true)                                                                \
    X(WallExtruderNr, Int, 62, -1, -1, -1, -1, -1, true)                                                               \
    X(SupportExtruderNr, Int, 63, 0, 0, 0, 0, 0, true)                                                                 \
    X(AdaptiveLayerHeightEnabled, Bool, 64, 0, 0, 0, 0, 0, true)                                                       \
    X(AdaptiveLayerLowerResolution, Double, 65, 0.2, 0.3, 0.4, 0.01, 0.4, true)                                        \
    X(AdaptiveLayerHigherResolution, Double, 66, 0.01, 0.01, 0.01, 0.01, 0.1, true)                                    \
    X(AdaptiveLayerHeightThreshold, Double, 67, 200, 200, 200, 0, 1000, true)                                          \
    X(InitialLayerLineWidthFactor, Double, 68, 130, 130, 130, 0.01, 300, true)                                         \
    X(PrimeTowerLineWidth, Double, 69, 0.4, 0.4, 0.4, 0.01, 0.8, true)                                                 \
    X(LineWidth, Double, 70, 0.49, 0.49, 0.49, 0.01, 0.8, true)                                                        \
    X(InitialLayerHorisontalExpansion, Double, 71, -0.3, -0.3, -0.3, -1, 1, true)

// Here the key order equals the row order, 0 to 6, and the three presets of a row are the same
// number, because the record has one default whatever the quality preset; keep them equal when
// changing one. HeadDiameter defaults to 1, which is also its minimum, so that minimum cannot be
// raised alone. As in the other tables, every row but the last ends in a backslash: a row added at
// the end needs one on the row before it. A "//" comment between rows would swallow the rows after
// it, because lines are joined before comments are removed.
#define KORV_SUPPORT_SETTINGS_FIELDS(X)                                                                                \
    X(SectionalShape, Int, 0, 0, 0, 0, 0, 0, true)                                                                     \
    X(BaseDiameter, Double, 1, 5, 5, 5, 1, 10, true)                                                                   \
    X(BaseHeight, Double, 2, 5, 5, 5, 1, 10, true)                                                                     \
    X(HeadDiameter, Double, 3, 1, 1, 1, 1, 10, true)                                                                   \
    X(HeadHeight, Double, 4, 5, 5, 5, 1, 10, true)                                                                     \
    X(RodDiameter, Double, 5, 3, 3, 3, 1, 10, true)                                                                    \
    X(DistanceBetweenRod, Double, 6, 5, 5, 5, 1, 10, true)
