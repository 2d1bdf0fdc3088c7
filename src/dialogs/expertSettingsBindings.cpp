/*
 * Holds the table that ties fields of expertSettings to the controls of the expert settings form.
 * Each row joins a field's name as text, a pointer to the record member, pointers to up to two
 * controls and a rule that classifies the field. These are pointers to members, so the table
 * belongs to no particular dialog or record: its user applies them to a form and a record of its
 * own. The macros below only spell out rows, and rows() builds the table once and hands out the
 * same one on each call.
 */
#include "dialogs/expertSettingsBindings.h"

#include "ui_ExpertConfig.h"

namespace expertBindings {

// A field with one control per extruder, left before right. KORV_OWN(LineCount, spinBoxLineCount1,
// spinBoxLineCount2) becomes a Row with "LineCount", &expertSettings::LineCount, the addresses of
// the two control members and Rule::Own. The name and the member come from the same argument, so
// they cannot drift apart, and a misspelt field or control does not compile. Swapped left and
// right controls of the same type do compile, so check their order by eye. The values are
// positional and must follow the order of Row's members.
#define KORV_OWN(f, l, r)                                                                                              \
    Row                                                                                                                \
    {                                                                                                                  \
#f, &expertSettings::f, &Ui_ExpertConfig::l, &Ui_ExpertConfig::r, Rule::Own                                    \
    }
// A field with a single control. The empty braces leave the right slot without a control, so code
// that walks the table has to check that slot before using it.
#define KORV_SHARED(f, l)                                                                                              \
    Row                                                                                                                \
    {                                                                                                                  \
#f, &expertSettings::f, &Ui_ExpertConfig::l, {}, Rule::Shared                                                  \
    }
// Carries the same rule as KORV_SHARED but fills both control slots. Rule::Shared alone therefore
// does not tell whether a right control exists; only the slot does.
#define KORV_SHARED_TWIN(f, l, r)                                                                                      \
    Row                                                                                                                \
    {                                                                                                                  \
#f, &expertSettings::f, &Ui_ExpertConfig::l, &Ui_ExpertConfig::r, Rule::Shared                                 \
    }
// Has the same shape as KORV_SHARED, one control and an empty right slot. Only the rule tells the
// two apart, so code must not infer it from the missing right control.
#define KORV_LEFT_ONLY(f, l)                                                                                           \
    Row                                                                                                                \
    {                                                                                                                  \
#f, &expertSettings::f, &Ui_ExpertConfig::l, {}, Rule::LeftOnly                                                \
    }
// Names a field without binding a control to it: both slots are empty. The row gives nothing to
// read a value from or show it in, so code has to handle this rule apart from those with controls.
#define KORV_SELECTORS(f)                                                                                              \
    Row                                                                                                                \
    {                                                                                                                  \
#f, &expertSettings::f, {}, {}, Rule::Selectors                                                                \
    }
// Also leaves both slots empty and differs from KORV_SELECTORS only in the rule. Such a row keeps
// the field listed by name and member although no control is tied to it.
#define KORV_UNTOUCHED(f)                                                                                              \
    Row                                                                                                                \
    {                                                                                                                  \
#f, &expertSettings::f, {}, {}, Rule::Untouched                                                                \
    }

// The controls are members of Ui_ExpertConfig, the class uic generates from the form, and
// Ui::ExpertConfig derives from it, so these pointers also work on a Ui::ExpertConfig object.
// Renaming a control in the form breaks the build here until its row follows. Nothing checks that
// every field of expertSettings has a row or that a field is listed only once, so a new field
// needs its row added by hand.
const std::vector<Row>& rows()
{
    // Built on the first call, which C++ makes safe even when several threads arrive together, and
    // not at program start, so it does not depend on the initialisation order of other files.
    // Control names are written out in full because they follow no strict pattern: the left
    // control of InitialLayerHorisontalExpansion has no digit while the right one ends in 2, and
    // MaterialAmount is bound to spinBoxMaterialAmmount1.
    static const std::vector<Row> table = {
        KORV_OWN(LineCount, spinBoxLineCount1, spinBoxLineCount2),
        KORV_OWN(StartDistance, doubleSpinBoxStartDistance1, doubleSpinBoxStartDistance2),
        KORV_UNTOUCHED(FanOnLayerNumber),
        KORV_UNTOUCHED(FanSpeedMin),
        KORV_UNTOUCHED(FanSpeedMax),
        KORV_UNTOUCHED(MinimumSpeed),
        KORV_UNTOUCHED(CoolHeadLift),
        KORV_OWN(SolidInfillTop, checkBoxSolidInfillTop1, checkBoxSolidInfillTop2),
        KORV_OWN(SolidInfillBottom, checkBoxSolidInfillBottom1, checkBoxSolidInfillBottom2),
        KORV_OWN(InfillOverlap, spinBoxInfillOverlap1, spinBoxInfillOverlap2),
        KORV_OWN(MaterialAmount, spinBoxMaterialAmmount1, spinBoxMaterialAmmount2),
        KORV_OWN(BrimLineAmount, spinBoxBrimLineAmount1, spinBoxBrimLineAmount2),
        KORV_OWN(ExtraMargin, doubleSpinBoxExtraMargin1, doubleSpinBoxExtraMargin2),
        KORV_OWN(LineSpacing, doubleSpinBoxLineSpacing1, doubleSpinBoxLineSpacing2),
        KORV_OWN(BaseThickness, doubleSpinBoxBaseThickness1, doubleSpinBoxBaseThickness2),
        KORV_OWN(BaseLineWidth, doubleSpinBoxBaseLineWidth1, doubleSpinBoxBaseLineWidth2),
        KORV_OWN(InterfaceThickness, doubleSpinBoxInterfaceThickness1, doubleSpinBoxInterfaceThickness2),
        KORV_OWN(InterfaceLineWidth, doubleSpinBoxIntrfaceLineWidth1, doubleSpinBoxIntrfaceLineWidth2),
        KORV_SHARED(CombineTypeA, checkBoxCombineTypeA),
        KORV_SHARED(CombineTypeB, checkBoxCombineTypeB),
        KORV_SHARED(KeepOpenFaces, checkBoxKeepOpenFaces),
        KORV_SHARED(ExtensiveStitching, checkBoxExtensiveStitChing),
        KORV_OWN(FilamentDiameter, doubleSpinBoxFilamentDiametr1, doubleSpinBoxFilamentDiametr2),
        KORV_OWN(FilamentFlow, spinBoxFilamentFlow1, spinBoxFilamentFlow2),
        KORV_OWN(MinLength, doubleSpinBoxSkirtMinLength1, doubleSpinBoxSkirtMinLength2),
        KORV_OWN(SupportXYDistance, doubleSpinBoxDistanceXY1, doubleSpinBoxDistanceXY2),
        KORV_OWN(SupportZDistance, doubleSpinBoxDistanceZ1, doubleSpinBoxDistanceZ2),
        KORV_OWN(RetractioMinTravel, doubleSpinBoxRetractionMinTravel1, doubleSpinBoxRetractionMinTravel2),
        KORV_OWN(RetractionCombing, comboBoxEnableCombing1, comboBoxEnableCombing2),
        KORV_OWN(RetractionMinExtrusion, doubleSpinBoxMinExtrusionBeforeRetr1, doubleSpinBoxMinExtrusionBeforeRetr2),
        KORV_SHARED(SpiralizeOuterContour, checkBoxSpiralizeOuter),
        KORV_SHARED(OnlyFollowMeshSurface, checkBoxOnlyFolowMesh),
        KORV_OWN(Airgap, doubleSpinBoxAirgap1, doubleSpinBoxAirgap2),
        KORV_OWN(FirstLayerAirgap, doubleSpinBoxFirstLayAirgap1, doubleSpinBoxFirstLayAirgap2),
        KORV_OWN(SurfaceLayers, doubleSpinBoxSurfaceLay1, doubleSpinBoxSurfaceLay2),
        KORV_OWN(SurfaceLayerThickness, doubleSpinBoxSurfaceLayThickness1, doubleSpinBoxSurfaceLayThickness2),
        KORV_OWN(SurfaceLayerLineWidth, doubleSpinBoxSurfaceLayWidth1, doubleSpinBoxSurfaceLayWidth2),
        KORV_UNTOUCHED(WipeTowerVolume),
        KORV_OWN(RetractionHop, doubleSpinBoxZHop1, doubleSpinBoxZHop2),
        KORV_UNTOUCHED(FanFullHeight),
        KORV_OWN(SupportAngle, doubleSpinBoxOverhangAngle1, doubleSpinBoxOverhangAngle2),
        KORV_OWN(SupportType, comboBoxStructureType1, comboBoxStructureType2),
        // Written into both records from checkBoxPrimeTower1 (see onOk).
        KORV_OWN(PrimeTowerEnable, checkBoxPrimeTower1, checkBoxPrimeTower2),
        KORV_OWN(PrimeTowerFlow, spinBoxPrimeTowerFlow1, spinBoxPrimeTowerFlow2),
        KORV_OWN(PrimeTowerSize, spinBoxPrimeTowerSize1, spinBoxPrimeTowerSize2),
        KORV_OWN(PrimeTowerXPos, spinBoxPrimeTowerXpos1, spinBoxPrimeTowerXpos2),
        KORV_OWN(PrimeTowerYPos, spinBoxPrimeTowerYpos1, spinBoxPrimeTowerYpos2),
        KORV_OWN(PrimeTowerMinVolume, spinBoxPrimeTowerMinVol1, spinBoxPrimeTowerMinVol2),
        KORV_SHARED(OozeShieldEnable, checkBoxOozeShield),
        KORV_SHARED(CoastingEnable, checkBoxCoasting),
        KORV_SHARED(CoastingMinVolume, doubleSpinBoxCoastingMinVolume),
        KORV_SHARED(CoastingVolume, doubleSpinBoxCoastingVolume),
        KORV_SHARED(CoastingSpeed, doubleSpinBoxCoastingSpeed),
        KORV_OWN(StandbyeTemperature, doubleSpinBoxFilamentStandbyeTemp1, doubleSpinBoxFilamentStandbyeTemp2),
        KORV_OWN(NozzleSwitchRetraction, doubleSpinBoxNozzleSwitchRetraction1, doubleSpinBoxNozzleSwitchRetraction2),
        KORV_OWN(NozzleSwitchRetractionSpeed, doubleSpinBoxNozzleSwitchRetractionSpeed1,
                 doubleSpinBoxNozzleSwitchRetractionSpeed2),
        KORV_OWN(NozzleSwitchRetractSpeed, doubleSpinBoxNozzleSwitchRetractSpeed1,
                 doubleSpinBoxNozzleSwitchRetractSpeed2),
        KORV_OWN(NozzleSwitchPrimeSpeed, doubleSpinBoxNozzleSwitchPrimeTowerSpeed1,
                 doubleSpinBoxNozzleSwitchPrimeTowerSpeed2),
        KORV_OWN(RetractAtLayerChange, checkBoxRetractLayerChange1, checkBoxRetractLayerChange2),
        KORV_UNTOUCHED(FilamentEnable),
        KORV_UNTOUCHED(InfillExtruderNr),
        KORV_SELECTORS(AdhesionExtruderNr),
        KORV_UNTOUCHED(WallExtruderNr),
        KORV_SELECTORS(SupportExtruderNr),
        KORV_LEFT_ONLY(AdaptiveLayerHeightEnabled, checkBoxAdaptiveLayers),
        // Its range and value are set again after the higher resolution (see setAll).
        KORV_LEFT_ONLY(AdaptiveLayerLowerResolution, doubleSpinBoxAdaptiveLayerLowerResolution),
        KORV_LEFT_ONLY(AdaptiveLayerHigherResolution, doubleSpinBoxAdaptiveLayerHigherResolution),
        KORV_LEFT_ONLY(AdaptiveLayerHeightThreshold, doubleSpinBoxAdaptiveLayerHeightThreshold),
        KORV_OWN(InitialLayerLineWidthFactor, doubleSpinBoxInitialLayerLineWidthFactor1,
                 doubleSpinBoxInitialLayerLineWidthFactor2),
        KORV_OWN(PrimeTowerLineWidth, doubleSpinBoxPrimeTowerLineWidth1, doubleSpinBoxPrimeTowerLineWidth2),
        // Both written from the side the Quality page shows (see onOk).
        KORV_SHARED_TWIN(LineWidth, doubleSpinBoxLineWidth1, doubleSpinBoxLineWidth2),
        KORV_SHARED_TWIN(InitialLayerHorisontalExpansion, doubleSpinBoxInitialLayerHorisontalExpansion,
                         doubleSpinBoxInitialLayerHorisontalExpansion2),
    };
    // The vector is const and static, so it is never resized, and references to it or to its rows
    // stay valid until the program's static objects are destroyed.
    return table;
}

#undef KORV_OWN
#undef KORV_SHARED
#undef KORV_SHARED_TWIN
#undef KORV_LEFT_ONLY
#undef KORV_SELECTORS
#undef KORV_UNTOUCHED

} // namespace expertBindings
