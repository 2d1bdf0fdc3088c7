#pragma once

#include "popups/CPopupFormBase.h"
#include "profiles/printSettings.h"
#include "settingsforms/settingsBinding.h"

#include <QMetaObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QToolButton;

// What the quick print-settings pop-ups share: the entries (built-in presets,
// then user-saved settings, one record set per extruder), the entry
// selection, the getters, the page switch and save flow, the layer,
// top/bottom, nozzle and adaptive-layer rules, the density buttons, the fan
// labels, the plain value rows and the connection table.
//
// A showing binds working bundles that the caller owns; they are released
// again when the showing ends, so nothing is written between showings.
class CSettingsPopup : public CPopupFormBase
{
    Q_OBJECT

public:
    QString getSaveAsName() const;
    QString getSettingsName() const;
    // "@$@$%_N" for preset N, the name of a user entry, "" with "Custom settings".
    QString getSettingsFileName() const;

    void done(int result) override;

public slots:
    void onChangePrintSettings(int index);
    void onChangeLayerThickness();
    void onChangeTabeSurface();
    void onChangeInfill0();
    void onChangeInfill10();
    void onChangeInfill25();
    void onChangeInfill50();
    void onChangeInfill75();
    void onChangeInfill100();
    void onChangeInfill(int value);
    void onChangeInfillType(int);
    void onSupportEnable();
    void onLayerThickness();
    void onInicialLayerThickness();
    void onShellThickness();
    void onRetractionEnable();
    void onSwitchSettings();
    void onGenerateGCode();
    void onNozzleSize(double val);
    void onAdaptiveLayerHeightEnable();
    void onAdaptiveLayerHighResolutionChanged(double);
    void onSetTopBottomLayerThicknessMinVal(double layerHeight);
    void onSetTopBottomLayerThickness(double val);
    void onSaveSettings();

protected:
    // The controls the shared code works on, handed over by the pop-up.
    struct Controls
    {
        QComboBox* settings;
        QComboBox* layerThickness;
        QDoubleSpinBox* layerHeight;
        QDoubleSpinBox* topBottomLayers;
        int topBottomMaximum;
        QLabel* topBottomMillimetres;
        QDoubleSpinBox* shellThickness;
        QDoubleSpinBox* nozzleSize;
        QCheckBox* adaptive;
        QDoubleSpinBox* adaptiveHigher;
        QDoubleSpinBox* adaptiveLower;
        QDoubleSpinBox* adaptiveThreshold;
        std::array<QLabel*, 3> adaptiveLabels;
        QStackedWidget* pages;
        QPushButton* switchButton;
        QPushButton* print;
        QPushButton* save;
        QComboBox* infillType;
        QSpinBox* density;
        QCheckBox* hollow;
        std::array<QToolButton*, 5> densityButtons; // 10, 25, 50, 75, 100
        QComboBox* tableSurface;
        QCheckBox* raft;
        QCheckBox* support;
        QComboBox* supportType;
        std::array<QWidget*, 4> supportWidgets; // shown only with support
        QCheckBox* retraction;
        std::array<QWidget*, 4> retractionWidgets;
        // Every fan slider, each with its value label.
        std::vector<QSlider*> fanSliders;
        std::vector<QLabel*> fanLabels;
    };
    // The controls that both forms name alike; the pop-up adds the others.
    template <class Form>
    static Controls controlsNamedAlike(const Form& ui)
    {
        Controls c{};
        c.settings = ui.comboBoxSettings;
        c.layerThickness = ui.comboBoxLayerThickness;
        c.layerHeight = ui.doubleSpinBoxLayerThickness;
        c.topBottomLayers = ui.doubleSpinBoxBottomTopThickness;
        c.shellThickness = ui.doubleSpinBoxShellThickness;
        c.nozzleSize = ui.doubleSpinBoxNozzleSize;
        c.adaptive = ui.checkBoxAdaptiveLayer;
        c.adaptiveHigher = ui.doubleSpinBoxAdaptiveLayerHigherResolution;
        c.adaptiveLower = ui.doubleSpinBoxAdaptiveLayerLowerResolution;
        c.adaptiveThreshold = ui.doubleSpinBoxAdaptiveLayerHeightThreshold;
        c.pages = ui.stackedWidget;
        c.switchButton = ui.pushButtonSettings;
        c.print = ui.pushButtonPrint;
        c.save = ui.pushButtonSave;
        c.infillType = ui.comboBoxInfill;
        c.density = ui.spinBoxInfil;
        c.hollow = ui.checkBoxHollow;
        c.densityButtons = {ui.toolButton10, ui.toolButton25, ui.toolButton50, ui.toolButton75, ui.toolButton100};
        c.tableSurface = ui.comboBoxTableSurface;
        c.raft = ui.checkBoxRaft;
        c.support = ui.checkBoxSupport;
        c.supportType = ui.comboBoxSupportType;
        c.supportWidgets = {ui.spinBoxAngle, ui.label_7, ui.label_16, ui.comboBoxSupportType};
        c.retraction = ui.checkBoxRetraction;
        c.retractionWidgets = {ui.spinBoxRetractionSpeed, ui.doubleSpinBoxRetractionDistance, ui.label_49, ui.label_50};
        return c;
    }
    // The value rows both forms name alike: those that show and take both
    // extruders' values, then those of the groups that show one extruder at
    // a time in the two-extruder pop-up.
    enum class RowGroup { Shared, Infill, Speed, Retraction, Cooling };
    template <class Form>
    static ValueRows rowsNamedAlike(const Form& ui, RowGroup group)
    {
        using B = baseSettings;
        using A = advancedSettings;
        using E = expertSettings;
        const auto always = ValueRow::Always;
        const auto adaptive = ValueRow::WhenAdaptive;
        switch (group) {
        case RowGroup::Shared:
            return {{ui.checkBoxAutoLevel, field(&B::AutoLevel), always},
                    {ui.checkBoxPrintPartsOneByOne, field(&B::PrintPartsOneByOne)},
                    {ui.doubleSpinBoxHeatbed, field(&B::PrintBedTemperature)},
                    {ui.doubleSpinBoxLayerThickness, field(&B::LayerHeight), always},
                    {ui.doubleSpinBoxInicialLayerThickness, field(&A::InitialLayerThickness), always},
                    {ui.doubleSpinBoxShellThickness, field(&B::ShellThickness), always},
                    {ui.doubleSpinBoxNozzleSize, field(&A::NozzleSize), always},
                    {ui.spinBoxAngle, field(&E::SupportAngle), always},
                    {ui.checkBoxShutdown, field(&B::ShutdownAfterPrinting)},
                    {ui.checkBoxAdaptiveLayer, field(&E::AdaptiveLayerHeightEnabled), always},
                    {ui.doubleSpinBoxAdaptiveLayerHigherResolution, field(&E::AdaptiveLayerHigherResolution), adaptive},
                    {ui.doubleSpinBoxAdaptiveLayerHeightThreshold, field(&E::AdaptiveLayerHeightThreshold), adaptive}};
        case RowGroup::Infill: return {{ui.spinBoxInfil, field(&B::FillDensity), always}};
        case RowGroup::Speed:
            return {{ui.spinBoxTravelSpeed, field(&A::TravelSpeed), always},
                    {ui.spinBoxBottomLayerSpeed, field(&A::BottomLayerSpeed), always},
                    {ui.spinBoxInfillSpeed, field(&A::InfillSpeed), always},
                    {ui.spinBoxTopLayerSpeed, field(&A::SolidareaSpeed), always},
                    {ui.spinBoxInnerShelSpeed, field(&A::Inset0Speed), always},
                    {ui.spinBoxOuterShellSpeed, field(&A::InsetxSpeed), always}};
        case RowGroup::Retraction:
            return {{ui.checkBoxRetraction, field(&B::enableRetraction), always},
                    {ui.spinBoxRetractionSpeed, field(&A::RetractionSpeed), always},
                    {ui.doubleSpinBoxRetractionDistance, field(&A::RetractionDistance), always}};
        case RowGroup::Cooling:
            return {{ui.spinBoxStartCoolingLayer, field(&E::FanOnLayerNumber)},
                    {ui.spinBoxMinimalCoolingTime, field(&A::MinimalLayerTime)},
                    {ui.checkBoxLiftHead, field(&E::CoolHeadLift)}};
        }
        return {};
    }
    // The texts the shared code sets.
    enum class Text { CustomSettings, Direct, PrintingSheet, NormalSettings, AdvancedSettings };
    // One entry: a record set per extruder.
    struct EntryRecords
    {
        baseSettings base{};
        advancedSettings advanced{};
        expertSettings expert{};
        supportSettings support{};
        QStringList start;
        QStringList end;
        // Material -1: the loaders keep the records' own material.
        profileLoaderStruct bundle(int extruder);
    };
    using Entry = std::vector<std::unique_ptr<EntryRecords>>;
    using Connector = std::function<QMetaObject::Connection()>;

    template <class Sender, class Signal, class Slot>
    Connector link(Sender* sender, Signal signal, Slot slot)
    {
        auto* receiver = static_cast<typename QtPrivate::FunctionPointer<Slot>::Object*>(this);
        return [=] { return connect(sender, signal, receiver, slot); };
    }
    // The connections both pop-ups make alike.
    std::vector<Connector> commonConnections();

    CSettingsPopup(bool bUseStyle, int extruders, QWidget* parent);
    ~CSettingsPopup() override;

    // Last in the pop-up's constructor, once its form is built: the title,
    // the controls the shared code works on, the lists and ranges, the
    // connections and the number locale of the form's content widget.
    void finishConstruction(const Controls& controls, QWidget* content);
    QString text(Text which) const;
    virtual void fillListsAndRanges() = 0;
    virtual std::vector<Connector> connectionTable() = 0;
    // Writes the controls into the working records; false without them.
    virtual bool commitSettings() = 0;
    // Whether the controls equal entry index's records.
    virtual bool controlsMatch(const Entry& entry) const = 0;
    // Copies entry index's records into the working ones and shows them.
    virtual void showEntry(int index) = 0;
    virtual void selectEntry(int index) = 0;

    // Makes or removes the connection table's connections, never twice.
    void setConnected(bool connected);
    // When connected, comboBoxSettings follows the controls.
    void refresh();

    // Binds a showing to bundles; false (nothing changed) when any is
    // incomplete. Then rebuilds the entries and fills comboBoxSettings.
    bool bindShowing(const QString& profileName, const std::vector<profileLoaderStruct*>& bundles);
    bool hasWorkingRecords() const;
    const profileLoaderStruct& working(int extruder) const;
    // Copies entry index's records, support record and G-code into the
    // working ones, extruder by extruder (bundles may share the support
    // record and the lists: the last extruder's then stay).
    void copyEntryToWorking(int index);

    // Limits, material and option lists, and the lists both forms fill alike.
    void fillCommonLists();
    // Ranges of the rows, the top/bottom layers and the fan sliders.
    void setRowRanges(const ValueRows& rows) const;
    void showRows(const ValueRows& rows, const profileLoaderStruct& bundle) const;
    void commitRows(const ValueRows& rows, const profileLoaderStruct& bundle) const;
    // The compared rows (adaptive ones only with adaptive layers on).
    bool rowsMatch(const ValueRows& rows, const profileLoaderStruct& bundle) const;
    // The same fields of two bundles, for the compared rows.
    bool rowFieldsMatch(const ValueRows& rows, const profileLoaderStruct& a, const profileLoaderStruct& b) const;
    bool supportMatches(const profileLoaderStruct& bundle) const;
    bool adaptiveLowerMatches(const profileLoaderStruct& bundle) const;
    // Raft and support boxes; with choices also the table surface and the
    // support type.
    void showAdhesionAndSupport(const profileLoaderStruct& bundle, bool withChoices);
    void commitAdhesionAndSupport(const profileLoaderStruct& bundle) const;
    void showInfillType(const profileLoaderStruct& bundle);
    // Layers from a stored thickness, its minimum from the layer height, the
    // millimetre label from both.
    void showTopBottom(const profileLoaderStruct& bundle);
    void commitTopBottom(const profileLoaderStruct& bundle) const;
    void showAdaptiveLower(double lower);
    void setAdaptiveLayerControls(bool on);
    void setRetractionControls(bool on);
    // Fan slider index's label shows value; its twin (index, or -1) moves there.
    void followFanSpeed(int slider, int twin, int value);
    static QString percentText(int value);
    // The layer item that matches the layer height, without writing it back.
    void selectLayerItem();
    int updateEntrySelection();
    bool isEntryUnchanged();

    const Controls& controls() const { return m_controls; }
    const std::vector<Entry>& entries() const { return m_entries; }
    int lastPresetIndex() const { return m_iLastPresetIndex; }
    int currentEntryIndex() const { return m_iCurrentEntry; }

    QToolButton* m_pCloseButton;
    bool m_bUseStyle;
    bool m_bNormalPage = true;
    bool m_bConnected = false;
    QStringList m_lMaterialNames;
    QList<int> m_lPrintTemperatures;
    QList<int> m_lBedTemperatures;
    QStringList m_lInfillTypes;
    // Minimum and maximum records of every extruder.
    baseSettings m_minBase{}, m_maxBase{};
    advancedSettings m_minAdvanced{}, m_maxAdvanced{};
    expertSettings m_minExpert{}, m_maxExpert{};
    profileLoaderStruct m_min;
    profileLoaderStruct m_max;

private:
    void chooseDensity(int percent);
    void fillLayerItems();
    void readLimits();
    void clearEntries();
    void loadPresetEntries();
    void loadUserEntries();
    Entry newEntryBundle() const;

    Controls m_controls{};
    int m_iExtruders;
    std::vector<profileLoaderStruct> m_working;
    std::vector<Entry> m_entries;
    QStringList m_lEntryNames;
    std::vector<QMetaObject::Connection> m_connections;
    int m_iCurrentEntry = 0;
    int m_iLastPresetIndex = 0;
    QString m_sSettingsName;
    QString m_sSaveAsName;
};
