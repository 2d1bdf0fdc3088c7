/*
 * Lets the user edit the print settings of two extruders in one popup. Some controls exist once
 * for each side, some are shared and written to both extruders, and the grouped ones (infill,
 * speed, retraction, prime tower, cooling) show one extruder at a time, the one held in
 * m_selectors. Values go from the bound settings or a chosen entry into working records, from
 * there into the controls, and back through commitSettings. Because a group has a single set of
 * controls, switchGroup stores what is shown before it shows the other extruder. Switching a
 * filament off moves the groups to the extruder that stays on, so visibility, group choice and
 * stored values change together.
 */
#include "settingsforms/CSettingsDualForm.h"

#include "profiles/profileLoader.h"
#include "profiles/settingsCopy.h"
#include "ui_SettingsFormDual.h"

#include <QEvent>
#include <QSignalBlocker>

namespace {

// These values are also indexes into m_selectors, an entry's elements, the fan sliders and the fan
// labels, and 1 - extruder gives the other side, so they must stay 0 and 1.
constexpr int Left = 0;
constexpr int Right = 1;
// Index of horizontalSliderFanSpeed_2 among the fan sliders.
constexpr int CoolingSlider = 2;

} // namespace

// setupForm dereferences ui while the members are being initialised, so ui has to be declared
// ahead of m_pForm in the class. The control table is filled in completely before
// finishConstruction receives it.
CSettingsDualForm::CSettingsDualForm(bool bUseStyle, bool bHeatedBed, QWidget* parent)
    : CSettingsPopup(bUseStyle, 2, parent), ui(new Ui::SettingsFormDual), m_pForm(setupForm(*ui))
{
    setHeatedBed(bHeatedBed);
    Controls controls = controlsNamedAlike(*ui);
    controls.topBottomMaximum = 200;
    controls.topBottomMillimetres = ui->label_43;
    controls.adaptiveLabels = {ui->label_54, ui->label_53, ui->label_42};
    // The order matters: the slots are addressed by Left, Right and CoolingSlider, here and in the
    // label list below, which setCoolingControls indexes by extruder.
    controls.fanSliders = {ui->horizontalSliderFanSpeedL, ui->horizontalSliderFanSpeedR,
                           ui->horizontalSliderFanSpeed_2};
    controls.fanLabels = {ui->labelFanSpeedL, ui->labelFanSpeedR, ui->labelFanSpeed_2};
    finishConstruction(controls, m_pForm);
}

CSettingsDualForm::~CSettingsDualForm() = default;

// As in the side accessors below, any index other than Left counts as the right extruder, so
// callers must pass only Left or Right.
QString CSettingsDualForm::coolingCaption(int extruder) const
{
    return extruder == Left ? tr("Fan speed L: ") : tr("Fan speed R: ");
}

QComboBox* CSettingsDualForm::filamentType(int extruder) const
{
    return extruder == Left ? ui->comboBoxFilamentTypeL : ui->comboBoxFilamentTypeR;
}

QCheckBox* CSettingsDualForm::filament(int extruder) const
{
    return extruder == Left ? ui->checkBoxFilamentL : ui->checkBoxFilamentR;
}

QCheckBox* CSettingsDualForm::fanEnable(int extruder) const
{
    return extruder == Left ? ui->checkBoxFanEnableL : ui->checkBoxFanEnableR;
}

QSlider* CSettingsDualForm::fanSlider(int extruder) const
{
    return extruder == Left ? ui->horizontalSliderFanSpeedL : ui->horizontalSliderFanSpeedR;
}

// ---- value rows

ValueRows CSettingsDualForm::sharedRows() const
{
    // commitSettings writes these rows to both extruders, which is why showControls can read them
    // from the left one alone.
    return rowsNamedAlike(*ui, RowGroup::Shared);
}

// The side's fan speed and material are not rows: showSide and commitSettings handle the slider
// and the combo box themselves. Code that walks only these rows therefore misses both values.
ValueRows CSettingsDualForm::sideRows(int extruder) const
{
    const bool left = extruder == Left;
    return {{left ? ui->doubleSpinBoxTemperatureL : ui->doubleSpinBoxTemperatureR,
             field(&baseSettings::PrintingTemperature)},
            {filament(extruder), field(&expertSettings::FilamentEnable)},
            {fanEnable(extruder), field(&advancedSettings::EnableCoolingFan)}};
}

// Gives the controls of a group paired with record fields, without naming an extruder: the caller
// picks the side by the bundle it passes along. The same rows thus serve for showing, storing and
// comparing. GroupCount gives an empty list.
ValueRows CSettingsDualForm::groupRows(Group group) const
{
    using E = expertSettings;
    const auto always = ValueRow::Always;
    switch (group) {
    case Infill: return rowsNamedAlike(*ui, RowGroup::Infill);
    case Speed: return rowsNamedAlike(*ui, RowGroup::Speed);
    case Retraction: return rowsNamedAlike(*ui, RowGroup::Retraction);
    case PrimeTower:
        return {{ui->checkBoxPrimeTower, field(&E::PrimeTowerEnable), always},
                {ui->checkBoxOoze, field(&E::OozeShieldEnable), always},
                {ui->doubleSpinBoxPrimeTowerSize, field(&E::PrimeTowerSize), always},
                {ui->doubleSpinBoxPrimeTowerMinVol, field(&E::PrimeTowerMinVolume), always},
                {ui->doubleSpinBoxPrimeTowerXpos, field(&E::PrimeTowerXPos), always},
                {ui->doubleSpinBoxPrimeTowerYpos, field(&E::PrimeTowerYPos), always}};
    case Cooling: return rowsNamedAlike(*ui, RowGroup::Cooling);
    case GroupCount: break;
    }
    return {};
}

// ---- construction and showings

std::vector<CSettingsPopup::Connector> CSettingsDualForm::connectionTable()
{
    using F = CSettingsDualForm;
    // The signal has more than one overload in Qt 5, so the int form has to be picked explicitly.
    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    std::vector<Connector> table = commonConnections();
    // Check boxes and radio buttons use clicked, which setChecked does not emit, so the code below
    // can set them without re-entering these handlers. currentIndexChanged and valueChanged do
    // fire on changes made by code, which is why changeFilamentType disconnects before it refills
    // the controls.
    const std::vector<Connector> own = {
        link(ui->comboBoxFilamentTypeL, indexChanged, &F::onChangeFilamentTypeL),
        link(ui->comboBoxFilamentTypeR, indexChanged, &F::onChangeFilamentTypeR),
        link(ui->checkBoxFanEnableL, &QCheckBox::clicked, &F::onCoolingEnableL),
        link(ui->checkBoxFanEnableR, &QCheckBox::clicked, &F::onCoolingEnableR),
        link(ui->checkBoxFanEnable_2, &QCheckBox::clicked, &F::onCoolingEnable2),
        link(ui->horizontalSliderFanSpeedL, &QSlider::sliderReleased, &F::onFanSpeedL),
        link(ui->horizontalSliderFanSpeedR, &QSlider::sliderReleased, &F::onFanSpeedR),
        link(ui->horizontalSliderFanSpeed_2, &QSlider::sliderReleased, &F::onFanSpeed2),
        // Every value change, not only drags, so keyboard and wheel steps
        // reach the labels and the mirrored slider.
        link(ui->horizontalSliderFanSpeedL, &QSlider::valueChanged, &F::onChangingFanSpeedL),
        link(ui->horizontalSliderFanSpeedR, &QSlider::valueChanged, &F::onChangingFanSpeedR),
        link(ui->horizontalSliderFanSpeed_2, &QSlider::valueChanged, &F::onChangingFanSpeed2),
        link(ui->checkBoxFilamentL, &QCheckBox::clicked, &F::onEnableFilamentL),
        link(ui->checkBoxFilamentR, &QCheckBox::clicked, &F::onEnableFilamentR),
        link(ui->radioButtonSpeedL, &QRadioButton::clicked, &F::onFilamentSpeedL),
        link(ui->radioButtonSpeedR, &QRadioButton::clicked, &F::onFilamentSpeedR),
        link(ui->radioButtonRetractionL, &QRadioButton::clicked, &F::onFilamentRetractationL),
        link(ui->radioButtonRetractionR, &QRadioButton::clicked, &F::onFilamentRetractationR),
        link(ui->radioButtonOozeL, &QRadioButton::clicked, &F::onFilamentPrimeTowerL),
        link(ui->radioButtonOozeR, &QRadioButton::clicked, &F::onFilamentPrimeTowerR),
        link(ui->radioButtonPrintCoolingL, &QRadioButton::clicked, &F::onFilamentPrintCoolingL),
        link(ui->radioButtonPrintCoolingR, &QRadioButton::clicked, &F::onFilamentPrintCoolingR),
        link(ui->radioButtonInfillL, &QRadioButton::clicked, &F::onFilamentInfillL),
        link(ui->radioButtonInfillAdL, &QRadioButton::clicked, &F::onFilamentInfillL),
        link(ui->radioButtonInfillR, &QRadioButton::clicked, &F::onFilamentInfillR),
        link(ui->radioButtonInfillAdR, &QRadioButton::clicked, &F::onFilamentInfillR),
        link(ui->checkBoxPrimeTower, &QCheckBox::clicked, &F::onEnablePrimeTower),
    };
    table.insert(table.end(), own.begin(), own.end());
    return table;
}

// Prepares the controls before any record is shown. Ranges have to be in place first, because spin
// boxes and sliders clamp a value to the range they have when it is set.
void CSettingsDualForm::fillListsAndRanges()
{
    fillCommonLists();
    for (int e : {Left, Right}) {
        // Clearing first makes a repeated call replace the names instead of appending them again.
        filamentType(e)->clear();
        filamentType(e)->addItems(m_lMaterialNames);
    }
    ValueRows rows = sharedRows();
    for (int e : {Left, Right}) {
        const ValueRows side = sideRows(e);
        rows.insert(rows.end(), side.begin(), side.end());
    }
    for (int g = 0; g < GroupCount; ++g) {
        const ValueRows group = groupRows(Group(g));
        rows.insert(rows.end(), group.begin(), group.end());
    }
    setRowRanges(rows);
    // The starting state agrees with itself: both filaments are on and each group, with its radio
    // buttons, is on the left extruder. switchGroup relies on m_selectors and the radio buttons
    // agreeing.
    for (int e : {Left, Right})
        filament(e)->setChecked(true);
    for (int g = 0; g < GroupCount; ++g) {
        m_selectors[g] = Left;
        checkRadios(Group(g), Left);
    }
}

void CSettingsDualForm::setHeatedBed(bool bHeatedBed)
{
    ui->doubleSpinBoxHeatbed->setVisible(bHeatedBed);
    ui->labelBedTemperature->setVisible(bHeatedBed);
}

// With a null record, or when bindShowing refuses, it returns before touching a control. Otherwise
// the controls are filled first, since the entry selection and the filament switches both work
// from what they show. Connecting comes last, so that filling in the values is over by then.
void CSettingsDualForm::setSettings(QString profileName, profileLoaderStruct* left, profileLoaderStruct* right)
{
    if (!left || !right || !bindShowing(profileName, {left, right}))
        return;
    showControls();
    ui->comboBoxSettings->setCurrentIndex(updateEntrySelection());
    applyFilamentSwitches();
    setConnected(true);
}

// Fills the controls from the working records. A group reads the extruder in its selector, so if
// Speed is on Right while Infill is on Left, the two come from different records. The cooling
// slider and the top/bottom values belong to no group's rows and are shown separately.
void CSettingsDualForm::showControls()
{
    for (int e : {Left, Right})
        showSide(e, working(e));
    showShared(working(Left));
    for (int g = 0; g < GroupCount; ++g)
        showGroup(Group(g), working(m_selectors[g]));
    showCoolingFanSpeed(working(m_selectors[Cooling]).pExpertSettings->FanSpeedMax);
    showTopBottom(working(m_selectors[Infill]));
}

void CSettingsDualForm::showSide(int extruder, const profileLoaderStruct& bundle)
{
    const int material = bundle.pBaseSettings->Material;
    // A stored index outside the list falls back to the first material: with five names, indexes 0
    // to 4 are kept, while -1 and 5 both select 0. The next commit then stores that 0.
    filamentType(extruder)->setCurrentIndex(material >= 0 && material < filamentType(extruder)->count() ? material : 0);
    showRows(sideRows(extruder), bundle);
    fanSlider(extruder)->setValue(bundle.pExpertSettings->FanSpeedMax);
    // Called directly because setValue emits nothing when the value is unchanged, and the handlers
    // may be disconnected. The -1 means that no mirror is moved; the value is read back because
    // the slider may have clamped it.
    followFanSpeed(extruder, -1, fanSlider(extruder)->value());
    setCoolingControls(extruder, bundle.pAdvancedSettings->EnableCoolingFan != 0);
}

// The dependent controls are updated last, once the rows and the adhesion and support values are
// in place.
void CSettingsDualForm::showShared(const profileLoaderStruct& bundle)
{
    showRows(sharedRows(), bundle);
    showAdaptiveLower(bundle.pExpertSettings->AdaptiveLayerLowerResolution);
    showAdhesionAndSupport(bundle, true);
    setAdaptiveLayerControls(bundle.pExpertSettings->AdaptiveLayerHeightEnabled);
    onSupportEnable();
}

// Shows the group's rows, then brings the controls that depend on them into line. Speed and
// Cooling need no more than their rows here; the cooling slider is left to the callers, through
// showCoolingFanSpeed.
void CSettingsDualForm::showGroup(Group group, const profileLoaderStruct& bundle)
{
    showRows(groupRows(group), bundle);
    switch (group) {
    case Infill:
        ui->comboBoxInfill->setCurrentIndex(0);
        showInfillType(bundle);
        onChangeInfill(ui->spinBoxInfil->value());
        break;
    case Retraction: setRetractionControls(bundle.pBaseSettings->enableRetraction != 0); break;
    case PrimeTower: setPrimeTowerControls(bundle.pExpertSettings->PrimeTowerEnable); break;
    case Speed:
    case Cooling:
    case GroupCount: break;
    }
}

// The counterpart of showGroup. The infill type is a combo box index rather than a row, so it is
// stored by hand. The cooling slider is not stored here; switchGroup and commitSettings each see
// to the fan speed.
void CSettingsDualForm::storeGroup(Group group, const profileLoaderStruct& bundle) const
{
    commitRows(groupRows(group), bundle);
    if (group == Infill)
        bundle.pBaseSettings->InfillTypeInd = ui->comboBoxInfill->currentIndex();
}

// The mirror moves no side slider here: the side slider may hold an edit
// that its record has not taken yet.
void CSettingsDualForm::showCoolingFanSpeed(int value)
{
    // Without the blocker, valueChanged would reach onChangingFanSpeed2, which passes the value on
    // to the side slider. As the signal is held back, the read-out has to be updated by the
    // explicit call below.
    const QSignalBlocker blocker(ui->horizontalSliderFanSpeed_2);
    ui->horizontalSliderFanSpeed_2->setValue(value);
    followFanSpeed(CoolingSlider, -1, ui->horizontalSliderFanSpeed_2->value());
}

// Expects the filament boxes to show the records already, so showControls runs first. If both
// records have the filament off, the first call checks the left box and the second the right one,
// so both extruders end up on.
void CSettingsDualForm::applyFilamentSwitches()
{
    setFilamentEnabled(Right, working(Right).pExpertSettings->FilamentEnable);
    setFilamentEnabled(Left, working(Left).pExpertSettings->FilamentEnable);
}

// ---- entries

bool CSettingsDualForm::controlsMatch(const Entry& entry) const
{
    // An entry needs an element for each extruder; the indexing below relies on it.
    if (entry.size() < 2)
        return false;
    const profileLoaderStruct elements[2] = {entry[Left]->bundle(Left), entry[Right]->bundle(Right)};
    if (!rowsMatch(sharedRows(), elements[Left]) || !supportMatches(elements[Left])
        || !adaptiveLowerMatches(elements[Left]))
        return false;
    // A group's controls cover only the shown extruder, so the other one is compared through its
    // working record. With Speed on Right, the controls are checked against elements[1] and
    // working(0) against elements[0]. Cooling is not compared, nor are the side rows, so changing
    // a temperature or a fan does not by itself end a match.
    for (Group group : {Infill, Speed, Retraction, PrimeTower}) {
        const int shown = m_selectors[group];
        const int other = 1 - shown;
        const ValueRows rows = groupRows(group);
        if (!rowsMatch(rows, elements[shown]) || !rowFieldsMatch(rows, working(other), elements[other]))
            return false;
    }
    return true;
}

// Ignores an index outside the list, an entry without two elements, and calls made before working
// records exist.
void CSettingsDualForm::selectEntry(int index)
{
    if (index < 0 || index >= int(entries().size()) || entries()[index].size() < 2 || !hasWorkingRecords())
        return;
    // Presets take on the materials chosen in the form: the entry's own records get the index and
    // the material's values before showEntry copies them. Entries after the last preset keep the
    // material they were stored with.
    if (index <= lastPresetIndex()) {
        for (int e : {Left, Right}) {
            EntryRecords& records = *entries()[index][e];
            records.base.Material = filamentType(e)->currentIndex();
            loadEntryMaterial(e, records.bundle(e));
        }
    }
    showEntry(index);
}

// The working records are overwritten without a commit, so edits that exist only in the controls
// are dropped. The copy must come first, because both later steps read the working records.
void CSettingsDualForm::showEntry(int index)
{
    copyEntryToWorking(index);
    showControls();
    applyFilamentSwitches();
}

void CSettingsDualForm::loadEntryMaterial(int extruder, const profileLoaderStruct& entry)
{
    profileLoader().loadMaterialSettings(filamentType(extruder)->currentText(), entry);
}

// The chosen material's values go into the controls that show this
// extruder; its working records take them at the next commit.
void CSettingsDualForm::changeFilamentType(int extruder)
{
    if (!hasWorkingRecords())
        return;
    // Committing first brings pending edits into the records. The scratch copy made below starts
    // from them, so values that the material does not set keep what the user entered.
    commitSettings();
    const profileLoaderStruct& records = working(extruder);
    EntryRecords material;
    copyBaseSettings(&material.base, records.pBaseSettings);
    copyAdvancedSettings(&material.advanced, records.pAdvancedSettings);
    copyExpertSettings(&material.expert, records.pExpertSettings);
    material.base.Material = filamentType(extruder)->currentIndex();
    const profileLoaderStruct bundle = material.bundle(extruder);
    loadEntryMaterial(extruder, bundle);
    // Refilling the controls changes combo boxes and sliders, which would otherwise call the
    // handlers, this one included, halfway through the update.
    setConnected(false);
    // Settles which extruder each group shows before the loop below reads m_selectors. Run after
    // the loop, it could move a group and replace the material's values with those of the working
    // records.
    setFilamentEnabled(extruder, records.pExpertSettings->FilamentEnable);
    showSide(extruder, bundle);
    // Shared controls take the new material's values whichever side changed, so the next commit
    // carries them to both extruders.
    showShared(bundle);
    for (int g = 0; g < GroupCount; ++g) {
        if (m_selectors[g] == extruder)
            showGroup(Group(g), bundle);
    }
    if (m_selectors[Cooling] == extruder)
        showCoolingFanSpeed(bundle.pExpertSettings->FanSpeedMax);
    if (m_selectors[Infill] == extruder)
        showTopBottom(bundle);
    setConnected(true);
}

void CSettingsDualForm::onChangeFilamentTypeL()
{
    changeFilamentType(Left);
}

void CSettingsDualForm::onChangeFilamentTypeR()
{
    changeFilamentType(Right);
}

// ---- commit

bool CSettingsDualForm::commitSettings()
{
    if (!hasWorkingRecords())
        return false;
    for (int e : {Left, Right}) {
        const profileLoaderStruct& bundle = working(e);
        bundle.pBaseSettings->Material = filamentType(e)->currentIndex();
        commitRows(sideRows(e), bundle);
        commitRows(sharedRows(), bundle);
        commitTopBottom(bundle);
        commitAdhesionAndSupport(bundle);
        bundle.pExpertSettings->AdaptiveLayerLowerResolution = ui->doubleSpinBoxAdaptiveLayerLowerResolution->value();
        // One slider feeds both limits: at 80, minimum and maximum both become 80. Showing reads
        // only the maximum, so a record with two different speeds ends up with the maximum in both
        // after a commit.
        bundle.pExpertSettings->FanSpeedMin = fanSlider(e)->value();
        bundle.pExpertSettings->FanSpeedMax = fanSlider(e)->value();
    }
    for (int g = 0; g < GroupCount; ++g)
        storeGroup(Group(g), working(m_selectors[g]));
    return true;
}

// ---- group switches

void CSettingsDualForm::checkRadios(Group group, int extruder)
{
    const bool left = extruder == Left;
    switch (group) {
    case Infill:
        (left ? ui->radioButtonInfillL : ui->radioButtonInfillR)->setChecked(true);
        (left ? ui->radioButtonInfillAdL : ui->radioButtonInfillAdR)->setChecked(true);
        break;
    case Speed: (left ? ui->radioButtonSpeedL : ui->radioButtonSpeedR)->setChecked(true); break;
    case Retraction: (left ? ui->radioButtonRetractionL : ui->radioButtonRetractionR)->setChecked(true); break;
    case PrimeTower: (left ? ui->radioButtonOozeL : ui->radioButtonOozeR)->setChecked(true); break;
    case Cooling: (left ? ui->radioButtonPrintCoolingL : ui->radioButtonPrintCoolingR)->setChecked(true); break;
    case GroupCount: break;
    }
}

// Returns true only when the group really moved, which lets callers skip their follow-up work.
// Without working records just the selector and the radio buttons change.
bool CSettingsDualForm::switchGroup(Group group, int extruder)
{
    const int shown = m_selectors[group];
    if (shown == extruder)
        return false;
    m_selectors[group] = extruder;
    checkRadios(group, extruder);
    if (hasWorkingRecords()) {
        // The old extruder is stored before the new one is shown. The other way round, showGroup
        // would overwrite the edits in the controls, and the new extruder's values would land in
        // the old record.
        storeGroup(group, working(shown));
        // The slider is not among the cooling rows, so storeGroup leaves it out and it is stored
        // here.
        if (group == Cooling)
            working(shown).pExpertSettings->FanSpeedMax = ui->horizontalSliderFanSpeed_2->value();
        showGroup(group, working(extruder));
    }
    return true;
}

void CSettingsDualForm::switchSpeedGroup(int extruder)
{
    if (switchGroup(Speed, extruder))
        refresh();
}

void CSettingsDualForm::switchRetractionGroup(int extruder)
{
    if (switchGroup(Retraction, extruder))
        refresh();
}

void CSettingsDualForm::switchPrimeTowerGroup(int extruder)
{
    if (switchGroup(PrimeTower, extruder))
        refresh();
}

// Takes the speed and the fan state from the side's own controls, which may be newer than its
// record. setCoolingControls must follow the switch, since it updates the group's controls only
// for the extruder in m_selectors. There is no refresh, in keeping with controlsMatch, which does
// not compare this group.
void CSettingsDualForm::switchCoolingGroup(int extruder)
{
    if (!switchGroup(Cooling, extruder))
        return;
    showCoolingFanSpeed(fanSlider(extruder)->value());
    setCoolingControls(extruder, fanEnable(extruder)->isChecked());
    ui->label_18->setText(coolingCaption(extruder));
}

// As built, only a switch to the left refreshes the entry selection.
void CSettingsDualForm::switchInfillGroup(int extruder)
{
    // switchGroup has to stay the first operand: with the test for Left in front, a switch to the
    // right would never be carried out.
    if (switchGroup(Infill, extruder) && extruder == Left)
        refresh();
}

void CSettingsDualForm::onFilamentSpeedL()
{
    switchSpeedGroup(Left);
}

void CSettingsDualForm::onFilamentSpeedR()
{
    switchSpeedGroup(Right);
}

void CSettingsDualForm::onFilamentRetractationL()
{
    switchRetractionGroup(Left);
}

void CSettingsDualForm::onFilamentRetractationR()
{
    switchRetractionGroup(Right);
}

void CSettingsDualForm::onFilamentPrimeTowerL()
{
    switchPrimeTowerGroup(Left);
}

void CSettingsDualForm::onFilamentPrimeTowerR()
{
    switchPrimeTowerGroup(Right);
}

void CSettingsDualForm::onFilamentPrintCoolingL()
{
    switchCoolingGroup(Left);
}

void CSettingsDualForm::onFilamentPrintCoolingR()
{
    switchCoolingGroup(Right);
}

void CSettingsDualForm::onFilamentInfillL()
{
    switchInfillGroup(Left);
}

void CSettingsDualForm::onFilamentInfillR()
{
    switchInfillGroup(Right);
}

// ---- filament switches

// One extruder always stays on. With only one on, every group shows that
// one, so no group shows or receives a switched-off extruder's values.
void CSettingsDualForm::setFilamentEnabled(int extruder, bool on)
{
    // Switching off the last extruder switches the other one on: with Right already off, turning
    // Left off checks Right. The box of the extruder itself is not written here, so the caller
    // must already have set it to match on.
    if (!on && !filament(1 - extruder)->isChecked())
        filament(1 - extruder)->setChecked(true);
    showSideWidgets();
    const bool left = filament(Left)->isChecked();
    // With both on, the groups stay where they are. A group moved to Right while Left was off
    // remains there after Left comes back, until it is switched again.
    if (left && filament(Right)->isChecked()) {
        showDualControls(true);
        return;
    }
    const int onlyOn = left ? Left : Right;
    switchSpeedGroup(onlyOn);
    switchRetractionGroup(onlyOn);
    switchPrimeTowerGroup(onlyOn);
    switchCoolingGroup(onlyOn);
    switchInfillGroup(onlyOn);
    showDualControls(false);
}

void CSettingsDualForm::showSideWidgets()
{
    // The outer index is the extruder, so the left row must come first.
    const std::array<std::array<QWidget*, 6>, 2> widgets = {{
        {ui->label_11, ui->labelNozTemperature, ui->comboBoxFilamentTypeL, ui->doubleSpinBoxTemperatureL, ui->label_9,
         ui->checkBoxFanEnableL},
        {ui->label_35, ui->labelNozTemperature_2, ui->comboBoxFilamentTypeR, ui->doubleSpinBoxTemperatureR,
         ui->label_36, ui->checkBoxFanEnableR},
    }};
    for (int e : {Left, Right}) {
        for (QWidget* w : widgets[e])
            w->setVisible(filament(e)->isChecked());
        // The fan state is passed through unchanged; the call is needed because the visibility of
        // the fan slider also depends on the filament box.
        setCoolingControls(e, fanEnable(e)->isChecked());
    }
}

void CSettingsDualForm::showDualControls(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->radioButtonInfillL, ui->radioButtonInfillR, ui->radioButtonInfillAdL, ui->radioButtonInfillAdR,
             ui->radioButtonSpeedL, ui->radioButtonSpeedR, ui->radioButtonRetractionL, ui->radioButtonRetractionR,
             ui->radioButtonPrintCoolingL, ui->radioButtonPrintCoolingR, ui->label_51, ui->checkBoxPrimeTower})
        w->setVisible(on);
    // These two stay hidden even with both extruders on, so in use the prime tower group changes
    // sides only through setFilamentEnabled.
    ui->radioButtonOozeL->hide();
    ui->radioButtonOozeR->hide();
    showPrimeTowerFields();
}

void CSettingsDualForm::onEnableFilamentL()
{
    setFilamentEnabled(Left, ui->checkBoxFilamentL->isChecked());
}

void CSettingsDualForm::onEnableFilamentR()
{
    setFilamentEnabled(Right, ui->checkBoxFilamentR->isChecked());
}

// ---- control groups

// A side's fan slider and read-out show only while its filament and its
// fan are both on.
void CSettingsDualForm::setCoolingControls(int extruder, bool on)
{
    // Setting the box here keeps the side's switch in step when the call comes from the cooling
    // group's own check box or from a record.
    fanEnable(extruder)->setChecked(on);
    const bool shown = on && filament(extruder)->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{fanSlider(extruder), controls().fanLabels[extruder]}) {
        w->setEnabled(on);
        w->setVisible(shown);
    }
    // The controls below belong to the extruder that the cooling group shows, so a change on the
    // other side must not touch them.
    if (extruder != m_selectors[Cooling])
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->label_18, ui->label_22, ui->label_23, ui->spinBoxStartCoolingLayer, ui->spinBoxMinimalCoolingTime,
             ui->horizontalSliderFanSpeed_2, ui->labelFanSpeed_2, ui->checkBoxLiftHead}) {
        w->setEnabled(on);
        w->setVisible(on);
    }
    ui->checkBoxFanEnable_2->setChecked(on);
}

void CSettingsDualForm::setPrimeTowerControls(bool on)
{
    ui->checkBoxPrimeTower->setChecked(on);
    showPrimeTowerFields();
}

// The prime-tower fields and their captions show while the tower is on
// and both extruders print.
void CSettingsDualForm::showPrimeTowerFields()
{
    const bool on = ui->checkBoxPrimeTower->isChecked();
    const bool shown = on && filament(Left)->isChecked() && filament(Right)->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->label_38, ui->label_39, ui->label_40, ui->label_41, ui->doubleSpinBoxPrimeTowerSize,
             ui->doubleSpinBoxPrimeTowerMinVol, ui->doubleSpinBoxPrimeTowerXpos, ui->doubleSpinBoxPrimeTowerYpos}) {
        w->setEnabled(on);
        w->setVisible(shown);
    }
}

void CSettingsDualForm::onEnablePrimeTower()
{
    setPrimeTowerControls(ui->checkBoxPrimeTower->isChecked());
}

void CSettingsDualForm::onCoolingEnableL()
{
    setCoolingControls(Left, ui->checkBoxFanEnableL->isChecked());
    refresh();
}

void CSettingsDualForm::onCoolingEnableR()
{
    setCoolingControls(Right, ui->checkBoxFanEnableR->isChecked());
    refresh();
}

// The group's switch stands for the fan of the extruder shown, so it also sets that side's own
// check box.
void CSettingsDualForm::onCoolingEnable2()
{
    setCoolingControls(m_selectors[Cooling], ui->checkBoxFanEnable_2->isChecked());
    refresh();
}

// ---- fan speed: every value change moves the mirror of the side the
// cooling group shows

void CSettingsDualForm::onChangingFanSpeedL(int val)
{
    followFanSpeed(Left, m_selectors[Cooling] == Left ? CoolingSlider : -1, val);
}

void CSettingsDualForm::onChangingFanSpeedR(int val)
{
    followFanSpeed(Right, m_selectors[Cooling] == Right ? CoolingSlider : -1, val);
}

// The selector can serve as the mirror index because Left and Right are also the slots of the side
// sliders.
void CSettingsDualForm::onChangingFanSpeed2(int val)
{
    followFanSpeed(CoolingSlider, m_selectors[Cooling], val);
}

// The refresh waits for the release of the slider, so a drag does not run it at each step;
// read-out and mirror have followed all along.
void CSettingsDualForm::onFanSpeedL()
{
    onChangingFanSpeedL(ui->horizontalSliderFanSpeedL->value());
    refresh();
}

void CSettingsDualForm::onFanSpeedR()
{
    onChangingFanSpeedR(ui->horizontalSliderFanSpeedR->value());
    refresh();
}

void CSettingsDualForm::onFanSpeed2()
{
    onChangingFanSpeed2(ui->horizontalSliderFanSpeed_2->value());
    refresh();
}

// ---- getters and language

QString CSettingsDualForm::getFilamentType(int extruder) const
{
    // The check is needed because filamentType treats any index but Left as the right one; an
    // index of 2 would otherwise return the right material's name instead of an empty string.
    return extruder == Left || extruder == Right ? filamentType(extruder)->currentText() : QString();
}

void CSettingsDualForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Retranslating resets the captions to the form's own texts, so the right extruder's
        // caption must be set after this call.
        ui->retranslateUi(m_pForm);
        // The form's caption names the left extruder.
        if (m_selectors[Cooling] == Right)
            ui->label_18->setText(coolingCaption(Right));
    }
    CSettingsPopup::changeEvent(event);
}
