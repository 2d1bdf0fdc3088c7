#include "CSettingsPopup.h"

#include "CGlobalSettings.h"
#include "CProfileWatcher.h"
#include "predefinedDialogStyle.h"
#include "profileLoader.h"
#include "savePredefinedDialog.h"
#include "settingsCopy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

namespace {

QLocale numberLocale()
{
    const QString& code = CGlobalSettings::numberLocaleName;
    return code.isEmpty() ? QLocale::c() : QLocale(code);
}

QString percentText(int value)
{
    return QStringLiteral("%1%").arg(value);
}

QString millimetreText(double value)
{
    return QStringLiteral("(%1 mm)").arg(value, 0, 'f', 2);
}

} // namespace

profileLoaderStruct CSettingsPopup::EntryRecords::bundle(int extruder)
{
    return {&base, &advanced, &expert, &support, &start, &end, extruder, -1};
}

CSettingsPopup::CSettingsPopup(bool bUseStyle, int extruders, QWidget* parent)
    : CPopupFormBase(0, parent),
      m_pCloseButton(new QToolButton(this)),
      m_bUseStyle(bUseStyle),
      m_min{&m_minBase, &m_minAdvanced, &m_minExpert},
      m_max{&m_maxBase, &m_maxAdvanced, &m_maxExpert},
      m_iExtruders(extruders)
{
    m_pCloseButton->setIcon(QIcon(QStringLiteral(":/new/prefix/Images/cross.png")));
    m_layout.addWidget(m_pCloseButton, 0, 2, 1, 1);
    if (bUseStyle)
        applyPredefinedDialogBackground(this);
}

CSettingsPopup::~CSettingsPopup() = default;

void CSettingsPopup::setControls(const Controls& controls)
{
    m_controls = controls;
}

// ---- showings

void CSettingsPopup::done(int result)
{
    CPopupFormBase::done(result);
    // The bundles belong to the caller and end with its showing.
    m_working.clear();
}

bool CSettingsPopup::bindShowing(const QString& profileName, const std::vector<profileLoaderStruct*>& bundles)
{
    for (const profileLoaderStruct* b : bundles) {
        if (!b || !b->pBaseSettings || !b->pAdvancedSettings || !b->pExpertSettings || !b->pSupportSettings
            || !b->pStartGCode || !b->pEndGCode)
            return false;
    }
    setConnected(false);
    m_sSettingsName = profileName;
    m_sSaveAsName.clear();
    m_working.clear();
    for (const profileLoaderStruct* b : bundles)
        m_working.push_back(*b);
    clearEntries();
    loadPresetEntries();
    loadUserEntries();
    m_controls.settings->clear();
    m_controls.settings->addItems(m_lEntryNames);
    m_controls.settings->addItem(text(Text::CustomSettings));
    return true;
}

bool CSettingsPopup::hasWorkingRecords() const
{
    return !m_working.empty();
}

const profileLoaderStruct& CSettingsPopup::working(int extruder) const
{
    return m_working.at(extruder);
}

void CSettingsPopup::copyEntryToWorking(int index)
{
    Entry& entry = m_entries[index];
    for (size_t e = 0; e < m_working.size() && e < entry.size(); ++e) {
        copyExpertSettings(m_working[e].pExpertSettings, &entry[e]->expert);
        copyBaseSettings(m_working[e].pBaseSettings, &entry[e]->base);
        copyAdvancedSettings(m_working[e].pAdvancedSettings, &entry[e]->advanced);
    }
    copySupportSettings(m_working[0].pSupportSettings, &entry[0]->support);
    *m_working[0].pStartGCode = entry[0]->start;
    *m_working[0].pEndGCode = entry[0]->end;
}

// ---- entries

CSettingsPopup::Entry CSettingsPopup::newEntryBundle() const
{
    Entry entry;
    for (int e = 0; e < m_iExtruders; ++e)
        entry.push_back(std::make_unique<EntryRecords>());
    return entry;
}

void CSettingsPopup::clearEntries()
{
    m_entries.clear();
}

void CSettingsPopup::loadPresetEntries()
{
    m_lEntryNames.clear();
    for (int i = 0;; ++i) {
        Entry entry = newEntryBundle();
        profileLoader loader;
        for (int e = 0; e < m_iExtruders; ++e) {
            if (!loader.loadPreset(i, entry[e]->bundle(e)))
                return;
        }
        loader.getDefaultGCode(&entry[0]->start, &entry[0]->end);
        supportSettings min, max;
        loader.getSupportSettingsLimits(&min, &max, &entry[0]->support);
        m_entries.push_back(std::move(entry));
        m_lEntryNames << loader.m_sSettingsName;
        m_iLastPresetIndex = i;
    }
}

void CSettingsPopup::loadUserEntries()
{
    QStringList names;
    profileLoader().getPredefinedSettingsList(&names);
    names.removeFirst();
    for (const QString& name : names) {
        Entry entry = newEntryBundle();
        for (int e = 0; e < m_iExtruders; ++e)
            profileLoader().loadSettings(name, entry[e]->bundle(e));
        m_lEntryNames << name;
        m_entries.push_back(std::move(entry));
    }
}

// ---- entry selection

bool CSettingsPopup::isEntryUnchanged()
{
    QString name;
    if (m_iCurrentEntry >= 0 && m_iCurrentEntry < m_lEntryNames.size()) {
        name = m_lEntryNames[m_iCurrentEntry];
        if (m_sSettingsName.isEmpty() || m_sSettingsName.contains(CProfileWatcher::PresetMarker + '_'))
            m_sSettingsName = name;
    }
    if (name != m_sSettingsName) {
        const int found = m_lEntryNames.indexOf(m_sSettingsName);
        if (found < 0)
            return false;
        m_iCurrentEntry = found;
    }
    if (m_iCurrentEntry < 0 || m_iCurrentEntry >= int(m_entries.size()))
        return false;
    return controlsMatch(m_entries[m_iCurrentEntry]);
}

int CSettingsPopup::updateEntrySelection()
{
    if (isEntryUnchanged())
        m_controls.settings->setCurrentIndex(m_iCurrentEntry);
    else
        m_iCurrentEntry = m_controls.settings->count() - 1;
    selectLayerItem();
    return m_iCurrentEntry;
}

void CSettingsPopup::selectLayerItem()
{
    const double h = m_controls.layerHeight->value();
    const QSignalBlocker blocker(m_controls.layerThickness);
    m_controls.layerThickness->setCurrentIndex(h >= 0.1 && h < 0.5 ? int(h * 10 + 0.5) - 1 : -1);
}

void CSettingsPopup::refresh()
{
    if (m_bConnected)
        m_controls.settings->setCurrentIndex(updateEntrySelection());
}

void CSettingsPopup::onChangePrintSettings(int)
{
    setConnected(false);
    m_iCurrentEntry = m_controls.settings->currentIndex();
    m_sSettingsName = m_controls.settings->currentText();
    if (m_iCurrentEntry >= 0 && m_iCurrentEntry < m_lEntryNames.size()) {
        selectEntry(m_iCurrentEntry);
        selectLayerItem();
    }
    setConnected(true);
}

QString CSettingsPopup::getSaveAsName() const
{
    return m_sSaveAsName;
}

QString CSettingsPopup::getSettingsName() const
{
    return m_sSettingsName;
}

QString CSettingsPopup::getSettingsFileName() const
{
    if (m_iCurrentEntry > m_iLastPresetIndex)
        return m_iCurrentEntry >= m_controls.settings->count() - 1 ? QString() : m_sSettingsName;
    return CProfileWatcher::PresetMarker + QStringLiteral("_%1").arg(m_iCurrentEntry);
}

// ---- connections

void CSettingsPopup::setConnected(bool connected)
{
    if (connected == m_bConnected)
        return;
    if (connected) {
        for (const Connector& connect : connectionTable())
            m_connections.push_back(connect());
    } else {
        for (const QMetaObject::Connection& connection : m_connections)
            disconnect(connection);
        m_connections.clear();
    }
    m_bConnected = connected;
}

// ---- lists, ranges and value rows

void CSettingsPopup::fillLayerItems()
{
    const QLocale locale = numberLocale();
    m_controls.layerThickness->clear();
    for (double v : {0.1, 0.2, 0.3, 0.4})
        m_controls.layerThickness->addItem(locale.toString(v, 'g', 6));
}

void CSettingsPopup::readLimits()
{
    profileLoader loader;
    loader.getBaseSettingsLimits(&m_minBase, &m_maxBase);
    loader.getAdvancedSettingsLimits(&m_minAdvanced, &m_maxAdvanced);
    loader.getExpertSettingsLimits(&m_minExpert, &m_maxExpert);
    loader.getMaterialTemperatures(&m_lMaterialNames, &m_lPrintTemperatures, &m_lBedTemperatures);
    m_lInfillTypes.clear();
    loader.getInfillTypeList(&m_lInfillTypes, false);
    m_sSaveAsName.clear();
}

void CSettingsPopup::setRowRanges(const ValueRows& rows) const
{
    for (const ValueRow& row : rows)
        row.setRange(m_min, m_max);
    m_controls.topBottomLayers->setRange(1, 20);
    for (QSlider* slider : m_controls.fanSliders)
        slider->setRange(m_minExpert.FanSpeedMax, m_maxExpert.FanSpeedMax);
}

void CSettingsPopup::showRows(const ValueRows& rows, const profileLoaderStruct& bundle) const
{
    for (const ValueRow& row : rows)
        row.show(bundle);
}

void CSettingsPopup::commitRows(const ValueRows& rows, const profileLoaderStruct& bundle) const
{
    for (const ValueRow& row : rows)
        row.commit(bundle);
}

bool CSettingsPopup::rowsMatch(const ValueRows& rows, const profileLoaderStruct& bundle) const
{
    const bool adaptive = m_controls.adaptive->isChecked();
    for (const ValueRow& row : rows) {
        const bool compared =
            row.compare == ValueRow::Always || (row.compare == ValueRow::WhenAdaptive && adaptive);
        if (compared && !row.matches(bundle))
            return false;
    }
    return !adaptive || m_controls.adaptiveLower->value() == bundle.pExpertSettings->AdaptiveLayerLowerResolution;
}

// ---- layer height and top/bottom layers

void CSettingsPopup::showTopBottom(const profileLoaderStruct& bundle)
{
    const double height = bundle.pBaseSettings->LayerHeight;
    m_controls.topBottomLayers->setValue(bundle.pBaseSettings->BottomTopThickness / height);
    onSetTopBottomLayerThicknessMinVal(height);
}

void CSettingsPopup::commitTopBottom(const profileLoaderStruct& bundle) const
{
    bundle.pBaseSettings->BottomTopThickness = m_controls.topBottomLayers->value() * bundle.pBaseSettings->LayerHeight;
}

void CSettingsPopup::onChangeLayerThickness()
{
    onLayerThickness();
}

void CSettingsPopup::onLayerThickness()
{
    const int i = m_controls.layerThickness->currentIndex();
    if (i >= 0) {
        m_controls.layerHeight->setValue(i / 10.0 + 0.1);
        onSetTopBottomLayerThicknessMinVal(m_controls.layerHeight->value());
    }
    refresh();
}

void CSettingsPopup::onSetTopBottomLayerThicknessMinVal(double layerHeight)
{
    m_controls.topBottomLayers->setMinimum(layerHeight <= 0.1 ? 5 : layerHeight <= 0.2 ? 4 : 3);
    m_controls.topBottomMillimetres->setText(millimetreText(m_controls.topBottomLayers->value() * layerHeight));
}

void CSettingsPopup::onSetTopBottomLayerThickness(double val)
{
    m_controls.topBottomMillimetres->setText(millimetreText(val * m_controls.layerHeight->value()));
}

// Works in hundredths of a millimetre, the boxes' precision, so that a
// shell midway between two multiples goes up.
void CSettingsPopup::onNozzleSize(double val)
{
    const int d = qRound(val * 100);
    if (d == 0)
        return;
    const int s = qRound(m_controls.shellThickness->value() * 100);
    const int n = s / d;
    const int a = n * d;
    const int b = (n + 1) * d;
    const int target = b - s > s - a && a != 0 ? a : b;
    m_controls.shellThickness->setSingleStep(val);
    m_controls.shellThickness->setValue(target / 100.0);
    refresh();
}

// ---- adaptive layers

void CSettingsPopup::setAdaptiveLayerControls(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(m_controls.adaptiveHigher), static_cast<QWidget*>(m_controls.adaptiveLower),
                       static_cast<QWidget*>(m_controls.adaptiveThreshold), static_cast<QWidget*>(m_controls.adaptiveLabels[0]),
                       static_cast<QWidget*>(m_controls.adaptiveLabels[1]), static_cast<QWidget*>(m_controls.adaptiveLabels[2])}) {
        w->setEnabled(on);
        w->setVisible(on);
    }
    m_controls.adaptive->setChecked(on);
}

void CSettingsPopup::showAdaptiveLower(double lower)
{
    const double higher = m_controls.adaptiveHigher->value();
    if (lower > higher) {
        m_controls.adaptiveLower->setValue(lower);
        return;
    }
    m_controls.adaptiveLower->setMinimum(higher);
    m_controls.adaptiveLower->setValue(higher);
}

void CSettingsPopup::onAdaptiveLayerHeightEnable()
{
    setAdaptiveLayerControls(m_controls.adaptive->isChecked());
}

void CSettingsPopup::onAdaptiveLayerHighResolutionChanged(double)
{
    const double higher = m_controls.adaptiveHigher->value();
    m_controls.adaptiveLower->setMinimum(higher);
    if (higher > m_controls.adaptiveLower->value())
        m_controls.adaptiveLower->setValue(higher);
}

// ---- density buttons

void CSettingsPopup::onChangeInfill(int value)
{
    static const int percents[] = {10, 25, 50, 75, 100};
    m_controls.hollow->setChecked(value == 0);
    for (int i = 0; i < 5; ++i)
        m_controls.densityButtons[i]->setChecked(percents[i] == value);
}

void CSettingsPopup::chooseDensity(int percent)
{
    m_controls.density->setValue(percent);
    onChangeInfill(percent);
    refresh();
}

void CSettingsPopup::onChangeInfill0()
{
    chooseDensity(0);
}

void CSettingsPopup::onChangeInfill10()
{
    chooseDensity(10);
}

void CSettingsPopup::onChangeInfill25()
{
    chooseDensity(25);
}

void CSettingsPopup::onChangeInfill50()
{
    chooseDensity(50);
}

void CSettingsPopup::onChangeInfill75()
{
    chooseDensity(75);
}

void CSettingsPopup::onChangeInfill100()
{
    chooseDensity(100);
}

// ---- fan speed: the label and the twin slider follow every value change

void CSettingsPopup::showFanSpeed(int value)
{
    for (int i = 0; i < 2; ++i) {
        m_controls.fanSliders[i]->setValue(value);
        m_controls.fanLabels[i]->setText(percentText(m_controls.fanSliders[i]->value()));
    }
}

void CSettingsPopup::onChangingFanSpeed(int val)
{
    m_controls.fanLabels[0]->setText(percentText(val));
    m_controls.fanSliders[1]->setValue(val);
}

void CSettingsPopup::onChangingFanSpeed2(int val)
{
    m_controls.fanLabels[1]->setText(percentText(val));
    m_controls.fanSliders[0]->setValue(val);
}

void CSettingsPopup::onFanSpeed()
{
    showFanSpeed(m_controls.fanSliders[0]->value());
    refresh();
}

void CSettingsPopup::onFanSpeed2()
{
    showFanSpeed(m_controls.fanSliders[1]->value());
    refresh();
}

// ---- pages, print and save

void CSettingsPopup::onSwitchSettings()
{
    m_bNormalPage = !m_bNormalPage;
    if (!m_bNormalPage) {
        m_controls.pages->setCurrentIndex(1);
        m_controls.switchButton->setText(text(Text::NormalSettings));
        return;
    }
    m_controls.pages->setCurrentIndex(0);
    m_controls.settings->setCurrentIndex(updateEntrySelection());
    m_controls.switchButton->setText(text(Text::AdvancedSettings));
}

void CSettingsPopup::onGenerateGCode()
{
    if (!hasWorkingRecords()) {
        reject();
        return;
    }
    m_sSaveAsName.clear();
    commitSettings();
    accept();
}

void CSettingsPopup::onSaveSettings()
{
    QStringList names;
    profileLoader().getPredefinedSettingsList(&names);
    names.removeFirst();
    m_sSaveAsName.clear();
    const QString proposed = m_iCurrentEntry > m_iLastPresetIndex ? m_sSettingsName : QString();
    auto* dialog = new savePredefinedDialog(m_bUseStyle, proposed, names, nullptr);
    if (!CGlobalSettings::numberLocaleName.isEmpty())
        dialog->setLocale(QLocale(CGlobalSettings::numberLocaleName));
    if (dialog->exec() == QDialog::Accepted)
        m_sSaveAsName = dialog->getName();
    delete dialog;
    commitSettings();
    accept();
}
