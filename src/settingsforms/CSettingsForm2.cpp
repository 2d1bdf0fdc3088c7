/*
 * Fills the pop-up's controls from one extruder's bundle, keeps paired controls in step and writes
 * the values back. The base class does the shared work; this class supplies the control set, the
 * rows that tie controls to fields, and the material handling. A showing runs from setSettings
 * through edits to commitSettings, which the base class calls before it accepts the dialog. While
 * controls are filled in bulk the signals are disconnected, because the handlers would otherwise
 * take each intermediate value for a user's edit. The material picks values as well as being one:
 * changing it reloads the records and shows them again.
 */
#include "settingsforms/CSettingsForm2.h"

#include "profiles/profileLoader.h"
#include "profiles/settingsCopy.h"
#include "ui_SettingsForm2.h"

#include <QEvent>

// finishConstruction comes last because it calls the virtual fillListsAndRanges and
// connectionTable, which need this class's ui. The base constructor could not do it, as virtual
// calls there do not reach this class yet.
CSettingsForm2::CSettingsForm2(bool bUseStyle, bool bHeatedBed, QWidget* parent)
    : CSettingsPopup(bUseStyle, 1, parent), ui(new Ui::SettingsForm2), m_pForm(setupForm(*ui))
{
    ui->doubleSpinBoxHeatbed->setVisible(bHeatedBed);
    ui->labelBedTemperature->setVisible(bHeatedBed);
    Controls controls = controlsNamedAlike(*ui);
    controls.topBottomMaximum = 20;
    controls.topBottomMillimetres = ui->label_33;
    controls.adaptiveLabels = {ui->label_52, ui->label_53, ui->label_29};
    controls.fanSliders = {ui->horizontalSliderFanSpeed, ui->horizontalSliderFanSpeed_2};
    controls.fanLabels = {ui->labelFanSpeed_1, ui->labelFanSpeed_2};
    finishConstruction(controls, m_pForm);
}

CSettingsForm2::~CSettingsForm2() = default;

// The same rows set ranges, show, commit and compare, so a field added here takes part in all
// four. Values that need more than a plain copy, such as material, infill type or the top and
// bottom layers, are handled by hand beside them.
ValueRows CSettingsForm2::valueRows() const
{
    ValueRows rows = {{ui->doubleSpinBoxTemperature, field(&baseSettings::PrintingTemperature)},
                      {ui->checkBoxFanEnable, field(&advancedSettings::EnableCoolingFan)}};
    for (RowGroup group :
         {RowGroup::Shared, RowGroup::Infill, RowGroup::Speed, RowGroup::Retraction, RowGroup::Cooling}) {
        const ValueRows named = rowsNamedAlike(*ui, group);
        rows.insert(rows.end(), named.begin(), named.end());
    }
    return rows;
}

// Called again at each setConnected(true), so the table holds no state of its own.
std::vector<CSettingsPopup::Connector> CSettingsForm2::connectionTable()
{
    std::vector<Connector> table = commonConnections();
    const std::vector<Connector> own = {
        link(ui->comboBoxFilamentType, qOverload<int>(&QComboBox::currentIndexChanged),
             &CSettingsForm2::onChangeFilamentType),
        link(ui->checkBoxFanEnable, &QCheckBox::clicked, &CSettingsForm2::onCoolingEnable),
        link(ui->checkBoxFanEnable_2, &QCheckBox::clicked, &CSettingsForm2::onCoolingEnable2),
        link(ui->horizontalSliderFanSpeed, &QSlider::sliderReleased, &CSettingsForm2::onFanSpeed),
        link(ui->horizontalSliderFanSpeed_2, &QSlider::sliderReleased, &CSettingsForm2::onFanSpeed2),
        // Every value change, not only drags, so keyboard and wheel steps
        // reach the label and the twin slider.
        link(ui->horizontalSliderFanSpeed, &QSlider::valueChanged, &CSettingsForm2::onChangingFanSpeed),
        link(ui->horizontalSliderFanSpeed_2, &QSlider::valueChanged, &CSettingsForm2::onChangingFanSpeed2),
    };
    table.insert(table.end(), own.begin(), own.end());
    return table;
}

// fillCommonLists must run first: it reads the material names and the limits that the next steps
// use.
void CSettingsForm2::fillListsAndRanges()
{
    fillCommonLists();
    ui->comboBoxFilamentType->clear();
    ui->comboBoxFilamentType->addItems(m_lMaterialNames);
    setRowRanges(valueRows());
}

// Without a heated bed the list stops after four materials. These are the first four, so an index
// means the same material in both lists, and base.Material needs no conversion.
void CSettingsForm2::setHeatedBed(bool bHeatedBed)
{
    ui->doubleSpinBoxHeatbed->setVisible(bHeatedBed);
    ui->labelBedTemperature->setVisible(bHeatedBed);
    ui->comboBoxFilamentType->clear();
    ui->comboBoxFilamentType->addItems(bHeatedBed ? m_lMaterialNames : m_lMaterialNames.mid(0, 4));
}

void CSettingsForm2::setSettings(QString profileName, profileLoaderStruct* settings)
{
    // A refused bundle leaves the controls as they were. After a successful bindShowing the
    // signals are off until the last line here.
    if (!settings || !bindShowing(profileName, {settings}))
        return;
    const profileLoaderStruct& bundle = working(0);
    // Stays in force when the bundle's material index is outside the list, since showControls then
    // leaves the selection alone.
    ui->comboBoxFilamentType->setCurrentIndex(0);
    showControls(bundle, true);
    // updateEntrySelection moves the combo box itself only on a match; setting the returned index
    // also covers the "Custom settings" row.
    ui->comboBoxSettings->setCurrentIndex(updateEntrySelection());
    setConnected(true);
}

// Needs the signals disconnected, as its callers see to. What handlers would do is therefore
// called directly here, such as marking the density buttons and writing the fan labels, and the
// refresh calls inside the helpers have no effect.
void CSettingsForm2::showControls(const profileLoaderStruct& bundle, bool showingStarts)
{
    const baseSettings& base = *bundle.pBaseSettings;
    if (showingStarts && base.Material >= 0 && base.Material < ui->comboBoxFilamentType->count())
        ui->comboBoxFilamentType->setCurrentIndex(base.Material);
    showInfillType(bundle);
    showRows(valueRows(), bundle);
    onChangeInfill(int(base.FillDensity));
    showTopBottom(bundle);
    showAdaptiveLower(bundle.pExpertSettings->AdaptiveLayerLowerResolution);
    // The slider limits the value to its range, so the labels are written from the slider and not
    // from the record. The first call also moves the second slider, which the second call then
    // reads.
    ui->horizontalSliderFanSpeed->setValue(bundle.pExpertSettings->FanSpeedMax);
    onChangingFanSpeed(ui->horizontalSliderFanSpeed->value());
    onChangingFanSpeed2(ui->horizontalSliderFanSpeed_2->value());
    showAdhesionAndSupport(bundle, showingStarts);

    setAdaptiveLayerControls(bundle.pExpertSettings->AdaptiveLayerHeightEnabled);
    onSupportEnable();
    setCoolingControls(bundle.pAdvancedSettings->EnableCoolingFan != 0);
    setRetractionControls(base.enableRetraction != 0);
}

// Writes through the bundle's pointers into the records given to setSettings. commitTopBottom
// multiplies by the bundle's LayerHeight, so the rows go first.
bool CSettingsForm2::commitSettings()
{
    if (!hasWorkingRecords())
        return false;
    const profileLoaderStruct& bundle = working(0);
    baseSettings& base = *bundle.pBaseSettings;
    commitRows(valueRows(), bundle);
    base.Material = ui->comboBoxFilamentType->currentIndex();
    base.InfillTypeInd = ui->comboBoxInfill->currentIndex();
    commitAdhesionAndSupport(bundle);
    commitTopBottom(bundle);
    // One slider stands for both limits: a shown 60 is stored as minimum 60 and maximum 60.
    bundle.pExpertSettings->FanSpeedMin = ui->horizontalSliderFanSpeed->value();
    bundle.pExpertSettings->FanSpeedMax = ui->horizontalSliderFanSpeed->value();
    bundle.pExpertSettings->AdaptiveLayerLowerResolution = ui->doubleSpinBoxAdaptiveLayerLowerResolution->value();
    return true;
}

// Support is compared as on or off, without its type, and the lower adaptive value counts only
// while adaptive layers are on.
bool CSettingsForm2::controlsMatch(const Entry& entry) const
{
    const profileLoaderStruct bundle = entry[0]->bundle(0);
    return supportMatches(bundle) && rowsMatch(valueRows(), bundle) && adaptiveLowerMatches(bundle);
}

void CSettingsForm2::selectEntry(int index)
{
    if (index < 0 || index >= int(entries().size()) || !hasWorkingRecords())
        return;
    // A preset takes on the material now chosen: its stored records get that material's values
    // before they are shown, so later comparisons use them too. A saved entry keeps its own
    // material, which showEntry selects. With presets 0 to 2, index 2 is reloaded and index 3 is
    // not.
    if (index <= lastPresetIndex()) {
        EntryRecords& records = *entries()[index][0];
        records.base.Material = ui->comboBoxFilamentType->currentIndex();
        loadEntryMaterial(records.bundle(0));
    }
    showEntry(index);
}

void CSettingsForm2::loadEntryMaterial(const profileLoaderStruct& entry)
{
    profileLoader().loadMaterialSettings(ui->comboBoxFilamentType->currentText(), entry);
}

// Expects a valid index and a bound showing, which selectEntry checks, and disconnected signals,
// or selecting the material would start onChangeFilamentType.
void CSettingsForm2::showEntry(int index)
{
    copyEntryToWorking(index);
    const int material = entries()[index][0]->base.Material;
    if (index > lastPresetIndex() && material >= 0 && material < m_lMaterialNames.size())
        ui->comboBoxFilamentType->setCurrentIndex(material);
    showControls(working(0), false);
}

void CSettingsForm2::onChangeFilamentType()
{
    if (!hasWorkingRecords())
        return;
    // Edits not yet in the records are stored first; otherwise showing the records again would
    // lose them.
    commitSettings();
    const profileLoaderStruct& bundle = working(0);
    // The material is loaded into a scratch set, and just the base, advanced and expert records
    // are copied back. The support settings and G-code of the working bundle thus stay as they
    // are.
    EntryRecords material;
    copyBaseSettings(&material.base, bundle.pBaseSettings);
    copyAdvancedSettings(&material.advanced, bundle.pAdvancedSettings);
    copyExpertSettings(&material.expert, bundle.pExpertSettings);
    material.base.Material = ui->comboBoxFilamentType->currentIndex();
    loadEntryMaterial(material.bundle(0));
    copyBaseSettings(bundle.pBaseSettings, &material.base);
    copyAdvancedSettings(bundle.pAdvancedSettings, &material.advanced);
    copyExpertSettings(bundle.pExpertSettings, &material.expert);
    setConnected(false);
    showControls(bundle, false);
    setConnected(true);
}

void CSettingsForm2::setCoolingControls(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->label_9, ui->label_22, ui->label_23, ui->label_18,
                                                      ui->spinBoxStartCoolingLayer, ui->spinBoxMinimalCoolingTime,
                                                      ui->horizontalSliderFanSpeed, ui->horizontalSliderFanSpeed_2}) {
        w->setEnabled(on);
        w->setVisible(on);
    }
    // Both boxes show the same switch. setChecked does not emit clicked, so neither handler is
    // started from here.
    ui->checkBoxFanEnable->setChecked(on);
    ui->checkBoxFanEnable_2->setChecked(on);
    ui->labelFanSpeed_1->setVisible(on);
    ui->labelFanSpeed_2->setVisible(on);
}

void CSettingsForm2::onCoolingEnable()
{
    setCoolingControls(ui->checkBoxFanEnable->isChecked());
    refresh();
}

void CSettingsForm2::onCoolingEnable2()
{
    setCoolingControls(ui->checkBoxFanEnable_2->isChecked());
    refresh();
}

// Every value change moves the twin, so keyboard and wheel steps count.
void CSettingsForm2::onChangingFanSpeed(int val)
{
    // Moving slider 0 to 60 sets slider 1 to 60, whose signal sets slider 0 to 60 again. That is
    // no change, so Qt emits nothing and the exchange ends.
    followFanSpeed(0, 1, val);
}

void CSettingsForm2::onChangingFanSpeed2(int val)
{
    followFanSpeed(1, 0, val);
}

// The comparison with the entries waits for the release, so a drag does not run it at each step.
void CSettingsForm2::onFanSpeed()
{
    onChangingFanSpeed(ui->horizontalSliderFanSpeed->value());
    refresh();
}

void CSettingsForm2::onFanSpeed2()
{
    onChangingFanSpeed2(ui->horizontalSliderFanSpeed_2->value());
    refresh();
}

QString CSettingsForm2::getFilamentType() const
{
    return ui->comboBoxFilamentType->currentText();
}

void CSettingsForm2::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(m_pForm);
    CSettingsPopup::changeEvent(event);
}
