/*
 * Holds what the print-settings pop-ups share: the list of presets and saved settings, the binding
 * of controls to records, and the rules between dependent controls. bindShowing stores the
 * caller's bundles and builds the entries; the derived class then fills its controls and connects
 * the signals. User edits end in refresh, which compares the controls with the current entry and
 * otherwise selects "Custom settings". Choosing an entry goes the other way, through selectEntry
 * into the records and controls. Print and save commit the controls before accept, because done
 * drops the bundles. Handlers run while m_bConnected is set, and bulk filling switches it off.
 */
#include "settingsforms/CSettingsPopup.h"

#include "app/CGlobalSettings.h"
#include "app/shownNumber.h"
#include "profiles/CProfileWatcher.h"
#include "profiles/predefinedDialogStyle.h"
#include "profiles/profileLoader.h"
#include "profiles/savePredefinedDialog.h"
#include "profiles/settingsCopy.h"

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

#include <algorithm>

namespace {

QString millimetreText(double value)
{
    return QStringLiteral("(%1 mm)").arg(shownNumber(value, 'f', 2));
}

} // namespace

// The bundle points into this object and is valid as long as the object lives.
profileLoaderStruct CSettingsPopup::EntryRecords::bundle(int extruder)
{
    return {&base, &advanced, &expert, &support, &start, &end, extruder, -1};
}

// m_min and m_max point at this object's own limit records, which are still unread here.
// readLimits fills them later, and the pointers stay good.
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

// To be called at the end of a derived constructor. m_controls is set before fillListsAndRanges
// and connectionTable, as both work through it.
void CSettingsPopup::finishConstruction(const Controls& controls, QWidget* content)
{
    setTitle(tr("Settings"));
    m_controls = controls;
    // Long entry names, "Custom settings" among them, are shown whole.
    m_controls.settings->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fillListsAndRanges();
    setConnected(true);
    applyNumberLocale(content);
}

QString CSettingsPopup::text(Text which) const
{
    switch (which) {
    case Text::CustomSettings: return tr("Custom settings");
    case Text::Direct: return tr("Direct");
    case Text::PrintingSheet: return tr("Printing sheet");
    case Text::NormalSettings: return tr("Normal settings");
    case Text::AdvancedSettings: return tr("Advanced settings");
    }
    return QString();
}

// ---- showings

void CSettingsPopup::done(int result)
{
    // accept and reject both come through here, so anything to be kept must be committed before
    // them. Afterwards hasWorkingRecords is false, and handlers that check it do nothing.
    CPopupFormBase::done(result);
    // The bundles belong to the caller and end with its showing.
    m_working.clear();
}

// All pointers are checked before anything changes, so a refusal leaves the former state whole. On
// success the signals stay disconnected: the caller fills its controls and then calls
// setConnected(true).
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
    // This copies the pointers and not the records, so a later commit writes straight into the
    // caller's records.
    for (const profileLoaderStruct* b : bundles)
        m_working.push_back(*b);
    clearEntries();
    loadPresetEntries();
    loadUserEntries();
    // Row i of the combo box is m_entries[i], and one more row, "Custom settings", comes last with
    // no entry behind it. Other methods rely on count() - 1 being that row.
    m_controls.settings->clear();
    m_controls.settings->addItems(m_lEntryNames);
    m_controls.settings->addItem(text(Text::CustomSettings));
    return true;
}

bool CSettingsPopup::hasWorkingRecords() const
{
    return !m_working.empty();
}

// Needs a bound showing; handlers test hasWorkingRecords first.
const profileLoaderStruct& CSettingsPopup::working(int extruder) const
{
    return m_working.at(extruder);
}

// Copies contents, so later edits of the working records do not reach the stored entry. The index
// is not checked here, and extruders that one side lacks are passed over.
void CSettingsPopup::copyEntryToWorking(int index)
{
    Entry& entry = m_entries[index];
    for (size_t e = 0; e < m_working.size() && e < entry.size(); ++e) {
        const profileLoaderStruct& working = m_working[e];
        copyExpertSettings(working.pExpertSettings, &entry[e]->expert);
        copyBaseSettings(working.pBaseSettings, &entry[e]->base);
        copyAdvancedSettings(working.pAdvancedSettings, &entry[e]->advanced);
        copySupportSettings(working.pSupportSettings, &entry[e]->support);
        *working.pStartGCode = entry[e]->start;
        *working.pEndGCode = entry[e]->end;
    }
}

// ---- entries

CSettingsPopup::Entry CSettingsPopup::newEntryBundle() const
{
    // Each set of records has its own allocation, so pointers from bundle() stay valid when the
    // entry is moved into m_entries.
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
    // Clears the names for both kinds of entry, so loadUserEntries has to run after this.
    m_lEntryNames.clear();
    // The presets end where the first extruder's load fails.
    for (int i = 0;; ++i) {
        Entry entry = newEntryBundle();
        profileLoader loader;
        if (!loader.loadPreset(i, entry[0]->bundle(0)))
            return;
        // Taken before the same loader goes on to the other extruders, so the entry carries the
        // first extruder's name.
        const QString name = loader.m_sSettingsName;
        for (int e = 1; e < m_iExtruders; ++e)
            loader.loadPreset(i, entry[e]->bundle(e));
        for (const std::unique_ptr<EntryRecords>& records : entry) {
            loader.getDefaultGCode(&records->start, &records->end);
            supportSettings min, max;
            // Called for its third argument, which fills the support record; the limits are
            // dropped.
            loader.getSupportSettingsLimits(&min, &max, &records->support);
        }
        // Names and entries are appended in pairs, since one index serves both lists.
        m_entries.push_back(std::move(entry));
        m_lEntryNames << name;
        m_iLastPresetIndex = i;
    }
}

// Appends after the presets, so an index above m_iLastPresetIndex means a saved entry or "Custom
// settings". With three presets and two saved settings the rows are 0 to 2, 3 to 4, and 5.
void CSettingsPopup::loadUserEntries()
{
    QStringList names;
    profileLoader().getPredefinedSettingsList(&names);
    // The first name is not offered as an entry. removeFirst needs a list with at least one item.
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
    // Besides comparing, this may move m_iCurrentEntry. An empty settings name, or one in the
    // marker form that getSettingsFileName builds, gives way to the current entry's name. When the
    // two names differ, the settings name decides and its entry is looked up; an unknown name
    // counts as changed.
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

// On a mismatch only the index moves to the last row, not the combo box, so callers pass the
// result to setCurrentIndex. With five entries the result is then 5.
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
    // A height of 0.23 gives int(2.8) - 1 = 1, the row for 0.2. Unblocked, that selection would
    // run onLayerThickness and overwrite 0.23 with 0.2. Heights below 0.1 or from 0.5 up select no
    // row.
    const QSignalBlocker blocker(m_controls.layerThickness);
    m_controls.layerThickness->setCurrentIndex(h >= 0.1 && h < 0.5 ? int(h * 10 + 0.5) - 1 : -1);
}

// Doing nothing while disconnected lets the filling code call handlers that end in a refresh.
void CSettingsPopup::refresh()
{
    if (m_bConnected)
        m_controls.settings->setCurrentIndex(updateEntrySelection());
}

void CSettingsPopup::onChangePrintSettings(int)
{
    // Filling the controls must not look like user edits, which would compare a half-filled form
    // with the entry.
    setConnected(false);
    m_iCurrentEntry = m_controls.settings->currentIndex();
    m_sSettingsName = m_controls.settings->currentText();
    // The "Custom settings" row lies past the names, so choosing it changes the stored name and
    // leaves the controls alone.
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

// With presets 0 to 2, saved entries 3 and 4 and "Custom settings" at 5: index 1 gives the marker
// followed by _1, index 4 the saved name, and index 5 an empty string.
QString CSettingsPopup::getSettingsFileName() const
{
    if (m_iCurrentEntry > m_iLastPresetIndex)
        return m_iCurrentEntry >= m_controls.settings->count() - 1 ? QString() : m_sSettingsName;
    return CProfileWatcher::PresetMarker + QStringLiteral("_%1").arg(m_iCurrentEntry);
}

// ---- connections

std::vector<CSettingsPopup::Connector> CSettingsPopup::commonConnections()
{
    // Nothing is connected yet: each item is a function that makes its connection when
    // setConnected calls it. m_controls must be filled by then.
    const Controls& c = m_controls;
    const auto valueChangedDouble = qOverload<double>(&QDoubleSpinBox::valueChanged);
    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    return {
        link(c.save, &QPushButton::clicked, &CSettingsPopup::onSaveSettings),
        link(m_pCloseButton, &QToolButton::clicked, &QWidget::close),
        link(c.settings, indexChanged, &CSettingsPopup::onChangePrintSettings),
        link(c.tableSurface, indexChanged, &CSettingsPopup::onChangeTabeSurface),
        link(c.layerThickness, indexChanged, &CSettingsPopup::onChangeLayerThickness),
        link(c.density, qOverload<int>(&QSpinBox::valueChanged), &CSettingsPopup::onChangeInfill),
        link(c.switchButton, &QPushButton::clicked, &CSettingsPopup::onSwitchSettings),
        link(c.print, &QPushButton::clicked, &CSettingsPopup::onGenerateGCode),
        link(c.retraction, &QCheckBox::clicked, &CSettingsPopup::onRetractionEnable),
        link(c.hollow, &QCheckBox::clicked, &CSettingsPopup::onChangeInfill0),
        link(c.densityButtons[0], &QToolButton::clicked, &CSettingsPopup::onChangeInfill10),
        link(c.densityButtons[1], &QToolButton::clicked, &CSettingsPopup::onChangeInfill25),
        link(c.densityButtons[2], &QToolButton::clicked, &CSettingsPopup::onChangeInfill50),
        link(c.densityButtons[3], &QToolButton::clicked, &CSettingsPopup::onChangeInfill75),
        link(c.densityButtons[4], &QToolButton::clicked, &CSettingsPopup::onChangeInfill100),
        link(c.support, &QCheckBox::clicked, &CSettingsPopup::onSupportEnable),
        link(c.nozzleSize, valueChangedDouble, &CSettingsPopup::onNozzleSize),
        link(c.adaptive, &QCheckBox::clicked, &CSettingsPopup::onAdaptiveLayerHeightEnable),
        link(c.adaptiveHigher, valueChangedDouble, &CSettingsPopup::onAdaptiveLayerHighResolutionChanged),
        link(c.layerHeight, valueChangedDouble, &CSettingsPopup::onSetTopBottomLayerThicknessMinVal),
        link(c.topBottomLayers, valueChangedDouble, &CSettingsPopup::onSetTopBottomLayerThickness),
    };
}

void CSettingsPopup::setConnected(bool connected)
{
    // Without this check a second call would connect everything twice, and each handler would run
    // twice per signal.
    if (connected == m_bConnected)
        return;
    if (connected) {
        for (const Connector& connect : connectionTable())
            m_connections.push_back(connect());
    } else {
        // Going by the stored handles leaves connections made elsewhere in place.
        for (const QMetaObject::Connection& connection : m_connections)
            disconnect(connection);
        m_connections.clear();
    }
    m_bConnected = connected;
}

// ---- lists, ranges and value rows

void CSettingsPopup::fillLayerItems()
{
    // Row i stands for (i + 1) / 10 mm. selectLayerItem and onLayerThickness calculate with this
    // rule, so another list of heights needs changes in both.
    const QLocale locale = shownNumberLocale();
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

void CSettingsPopup::fillCommonLists()
{
    // Goes first because the lists and ranges below are taken from what it reads.
    readLimits();
    fillLayerItems();
    m_controls.infillType->clear();
    m_controls.infillType->addItems(m_lInfillTypes);
    m_controls.tableSurface->clear();
    m_controls.tableSurface->addItems({text(Text::Direct), text(Text::PrintingSheet)});
    m_controls.adaptiveLower->setRange(m_minExpert.AdaptiveLayerLowerResolution,
                                       m_maxExpert.AdaptiveLayerLowerResolution);
    QStringList supportTypes;
    profileLoader().getSupportTypeList(&supportTypes, false);
    m_controls.supportType->addItems(supportTypes);
    // With the first type removed, row r stands for support type r + 1; no support is expressed by
    // the check box instead.
    m_controls.supportType->removeItem(0);
}

// Must precede showing values, because the boxes cut a value to the range they have at that
// moment. The lower bound of 1 for the layer count is provisional:
// onSetTopBottomLayerThicknessMinVal raises it to 3, 4 or 5.
void CSettingsPopup::setRowRanges(const ValueRows& rows) const
{
    for (const ValueRow& row : rows)
        row.setRange(m_min, m_max);
    m_controls.topBottomLayers->setRange(1, m_controls.topBottomMaximum);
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

// Rows that do not apply under the current adaptive setting are skipped, so a difference in them
// does not turn an entry into "Custom settings".
bool CSettingsPopup::rowsMatch(const ValueRows& rows, const profileLoaderStruct& bundle) const
{
    const bool adaptive = m_controls.adaptive->isChecked();
    return std::all_of(rows.begin(), rows.end(),
                       [&](const ValueRow& row) { return !row.compared(adaptive) || row.matches(bundle); });
}

// Compares two bundles field by field, exactly. From the controls it takes nothing but the
// adaptive switch.
bool CSettingsPopup::rowFieldsMatch(const ValueRows& rows, const profileLoaderStruct& a,
                                    const profileLoaderStruct& b) const
{
    const bool adaptive = m_controls.adaptive->isChecked();
    return std::all_of(rows.begin(), rows.end(), [&](const ValueRow& row) {
        return !row.compared(adaptive) || row.field.read(a) == row.field.read(b);
    });
}

bool CSettingsPopup::supportMatches(const profileLoaderStruct& bundle) const
{
    return m_controls.support->isChecked() == (bundle.pBaseSettings->supportType != kNoSupport);
}

// With adaptive layers off the value has no say, so it counts as equal.
bool CSettingsPopup::adaptiveLowerMatches(const profileLoaderStruct& bundle) const
{
    return !m_controls.adaptive->isChecked()
           || m_controls.adaptiveLower->value() == bundle.pExpertSettings->AdaptiveLayerLowerResolution;
}

// ---- table surface, raft, support and infill type

void CSettingsPopup::showAdhesionAndSupport(const profileLoaderStruct& bundle, bool withChoices)
{
    const baseSettings& base = *bundle.pBaseSettings;
    // The table surface's rows are the first two adhesion types.
    if (withChoices)
        m_controls.tableSurface->setCurrentIndex(base.platformAdhesionType == AdhesionBrim ? AdhesionBrim
                                                                                           : AdhesionSkirt);
    m_controls.raft->setChecked(base.platformAdhesionType == AdhesionRaft);
    m_controls.support->setChecked(base.supportType != kNoSupport);
    // With no support the list goes to its first row, ready for when support is switched on. A
    // type outside the list leaves the selection as it is.
    if (withChoices && base.supportType == kNoSupport)
        m_controls.supportType->setCurrentIndex(0);
    else if (withChoices && base.supportType > kNoSupport && base.supportType <= m_controls.supportType->count())
        m_controls.supportType->setCurrentIndex(base.supportType - 1);
}

void CSettingsPopup::commitAdhesionAndSupport(const profileLoaderStruct& bundle) const
{
    baseSettings& base = *bundle.pBaseSettings;
    // A ticked raft overrides the table surface. With no row selected the index is -1, and qMax
    // turns that into AdhesionSkirt.
    base.platformAdhesionType =
        m_controls.raft->isChecked() ? AdhesionRaft : qMax(int(AdhesionSkirt), m_controls.tableSurface->currentIndex());
    base.supportType = m_controls.support->isChecked() ? m_controls.supportType->currentIndex() + 1 : kNoSupport;
}

// An index outside the list keeps the current selection.
void CSettingsPopup::showInfillType(const profileLoaderStruct& bundle)
{
    const int type = bundle.pBaseSettings->InfillTypeInd;
    if (type >= 0 && type < m_controls.infillType->count())
        m_controls.infillType->setCurrentIndex(type);
}

void CSettingsPopup::onChangeTabeSurface()
{}

void CSettingsPopup::onChangeInfillType(int)
{}

void CSettingsPopup::onSupportEnable()
{
    const bool on = m_controls.support->isChecked();
    for (QWidget* w : m_controls.supportWidgets)
        w->setVisible(on);
    refresh();
}

// ---- layer height and top/bottom layers

void CSettingsPopup::showTopBottom(const profileLoaderStruct& bundle)
{
    const double height = bundle.pBaseSettings->LayerHeight;
    // The minimum for this height first: the one of the height shown before
    // would clamp the count.
    onSetTopBottomLayerThicknessMinVal(height);
    // A thickness of 0.8 at height 0.2 gives 4 layers. A thickness of 0.6 gives 3, which the
    // minimum of 4 for that height raises, so the text is made from the box and reads 0.8.
    m_controls.topBottomLayers->setValue(bundle.pBaseSettings->BottomTopThickness / height);
    m_controls.topBottomMillimetres->setText(millimetreText(m_controls.topBottomLayers->value() * height));
}

// Uses the height in the record, not the one in the box, so the layer height has to be committed
// before this: 4 layers at 0.2 store 0.8.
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
    // With no row selected the height stays as typed. Row 2 sets 0.3, for which the minimum is 3
    // layers.
    if (i >= 0) {
        m_controls.layerHeight->setValue(i / 10.0 + 0.1);
        onSetTopBottomLayerThicknessMinVal(m_controls.layerHeight->value());
    }
    refresh();
}

// Thinner layers need more of them: 0.1 gives at least 5, 0.15 and 0.2 give 4, and 0.3 gives 3.
// setMinimum may raise the count, so the text is written after it, with the height passed in
// rather than the one in the box.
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
    // A size that rounds to zero hundredths would divide by zero below.
    if (d == 0)
        return;
    const int s = qRound(m_controls.shellThickness->value() * 100);
    const int n = s / d;
    const int a = n * d;
    const int b = (n + 1) * d;
    // For a 0.4 nozzle d is 40. A shell of 0.9 lies between 80 and 120 and goes to 0.8; 1.0 is
    // midway and goes to 1.2. A shell of 0.1 would be nearest to 0, which the test on a excludes,
    // so it becomes 0.4.
    const int target = b - s > s - a && a != 0 ? a : b;
    // Steps of one nozzle size keep the arrows on multiples of it.
    m_controls.shellThickness->setSingleStep(val);
    m_controls.shellThickness->setValue(target / 100.0);
    refresh();
}

// ---- adaptive layers

void CSettingsPopup::setAdaptiveLayerControls(bool on)
{
    for (QWidget* w :
         {static_cast<QWidget*>(m_controls.adaptiveHigher), static_cast<QWidget*>(m_controls.adaptiveLower),
          static_cast<QWidget*>(m_controls.adaptiveThreshold), static_cast<QWidget*>(m_controls.adaptiveLabels[0]),
          static_cast<QWidget*>(m_controls.adaptiveLabels[1]), static_cast<QWidget*>(m_controls.adaptiveLabels[2])}) {
        w->setEnabled(on);
        w->setVisible(on);
    }
    // setChecked does not emit clicked, so this does not come back through
    // onAdaptiveLayerHeightEnable.
    m_controls.adaptive->setChecked(on);
}

// Despite the names, the lower resolution is the larger number, and the higher one is its floor.
// Stored values of 0.2 for higher and 0.1 for lower are shown as 0.2 in both. It reads the
// adaptiveHigher box, which must be filled by then.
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

void CSettingsPopup::setRetractionControls(bool on)
{
    for (QWidget* w : m_controls.retractionWidgets) {
        w->setEnabled(on);
        w->setVisible(on);
    }
    // Has no effect when called during filling, and compares with the entry after a click.
    refresh();
}

void CSettingsPopup::onRetractionEnable()
{
    setRetractionControls(m_controls.retraction->isChecked());
}

void CSettingsPopup::onInicialLayerThickness()
{
    refresh();
}

void CSettingsPopup::onShellThickness()
{
    refresh();
}

void CSettingsPopup::onAdaptiveLayerHeightEnable()
{
    setAdaptiveLayerControls(m_controls.adaptive->isChecked());
}

void CSettingsPopup::onAdaptiveLayerHighResolutionChanged(double)
{
    const double higher = m_controls.adaptiveHigher->value();
    // Keeps the same floor while the user edits: raising higher to 0.25 lifts a lower of 0.2 to
    // 0.25.
    m_controls.adaptiveLower->setMinimum(higher);
    if (higher > m_controls.adaptiveLower->value())
        m_controls.adaptiveLower->setValue(higher);
}

// ---- density buttons

void CSettingsPopup::onChangeInfill(int value)
{
    // In the order of densityButtons, which the connections also follow. A density of 30 marks no
    // button, and 0 ticks the hollow box.
    static const int percents[] = {10, 25, 50, 75, 100};
    m_controls.hollow->setChecked(value == 0);
    for (int i = 0; i < 5; ++i)
        m_controls.densityButtons[i]->setChecked(percents[i] == value);
}

void CSettingsPopup::chooseDensity(int percent)
{
    m_controls.density->setValue(percent);
    // Needed even though setValue signals a change: clicking hollow at density 0 unticks the box,
    // setValue(0) emits nothing, and this call ticks it again.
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

// ---- fan speed

QString CSettingsPopup::percentText(int value)
{
    return QStringLiteral("%1%").arg(value);
}

// A negative twin means the slider stands alone and just its label is written. The twin's own
// label follows through its valueChanged signal, so while disconnected the caller has to update
// both sides.
void CSettingsPopup::followFanSpeed(int slider, int twin, int value)
{
    m_controls.fanLabels[slider]->setText(percentText(value));
    if (twin >= 0)
        m_controls.fanSliders[twin]->setValue(value);
}

// ---- pages, print and save

void CSettingsPopup::onSwitchSettings()
{
    // The button's text names the page it leads to, not the one shown.
    m_bNormalPage = !m_bNormalPage;
    if (!m_bNormalPage) {
        m_controls.pages->setCurrentIndex(1);
        m_controls.switchButton->setText(text(Text::NormalSettings));
        return;
    }
    m_controls.pages->setCurrentIndex(0);
    // Edits on the advanced page may have moved the controls away from the entry, so the selection
    // is worked out again on return.
    m_controls.settings->setCurrentIndex(updateEntrySelection());
    m_controls.switchButton->setText(text(Text::AdvancedSettings));
}

void CSettingsPopup::onGenerateGCode()
{
    if (!hasWorkingRecords()) {
        reject();
        return;
    }
    // An empty name tells the caller that no name was chosen for saving, even if an earlier save
    // left one.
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
    // The current name is proposed for anything past the presets; for a preset the field starts
    // empty.
    const QString proposed = m_iCurrentEntry > m_iLastPresetIndex ? m_sSettingsName : QString();
    auto* dialog = new savePredefinedDialog(m_bUseStyle, proposed, names, nullptr);
    if (!CGlobalSettings::numberLocaleName.isEmpty())
        dialog->setLocale(QLocale(CGlobalSettings::numberLocaleName));
    if (dialog->exec() == QDialog::Accepted)
        m_sSaveAsName = dialog->getName();
    delete dialog;
    // Must come before accept, which ends in done and drops the working records. Unless the name
    // dialog was accepted, getSaveAsName returns an empty string.
    commitSettings();
    accept();
}
