#pragma once

#include "settingsforms/CSettingsPopup.h"

#include <array>
#include <memory>

namespace Ui {
class SettingsFormDual;
}

class QRadioButton;

// The quick print-settings pop-up of the two-extruder printer: edits copies
// of both extruders' records. Shared settings show the left extruder and go
// into both; each extruder has its own material, temperature, filament
// switch and fan; five groups show one extruder at a time, chosen by radio
// buttons, and keep the other one's values in its working records.
class CSettingsDualForm : public CSettingsPopup
{
    Q_OBJECT

public:
    CSettingsDualForm(bool bUseStyle, bool bHeatedBed, QWidget* parent);
    ~CSettingsDualForm() override;

    void setHeatedBed(bool bHeatedBed);
    // Binds the showing to both bundles and fills every control; nothing
    // happens when a bundle or any of its pointers is null.
    void setSettings(QString profileName, profileLoaderStruct* left, profileLoaderStruct* right);
    // extruder 0 left, 1 right; empty for any other.
    QString getFilamentType(int extruder) const;

public slots:
    void onChangeFilamentTypeL();
    void onChangeFilamentTypeR();
    void onCoolingEnableL();
    void onCoolingEnableR();
    void onCoolingEnable2();
    void onFanSpeedL();
    void onFanSpeedR();
    void onFanSpeed2();
    void onChangingFanSpeedL(int val);
    void onChangingFanSpeedR(int val);
    void onChangingFanSpeed2(int val);
    void onEnableFilamentL();
    void onEnableFilamentR();
    void onEnablePrimeTower();
    void onFilamentSpeedL();
    void onFilamentSpeedR();
    void onFilamentRetractationL();
    void onFilamentRetractationR();
    void onFilamentPrimeTowerL();
    void onFilamentPrimeTowerR();
    void onFilamentPrintCoolingL();
    void onFilamentPrintCoolingR();
    void onFilamentInfillL();
    void onFilamentInfillR();

protected:
    void changeEvent(QEvent* event) override;
    std::vector<Connector> connectionTable() override;
    bool commitSettings() override;
    bool controlsMatch(const Entry& entry) const override;
    void showEntry(int index) override;
    void selectEntry(int index) override;

private:
    // The groups shown for one extruder at a time, in selector order.
    enum Group { Infill, Speed, Retraction, PrimeTower, Cooling, GroupCount };

    void fillListsAndRanges() override;
    // Shown from the left records, committed into both.
    ValueRows sharedRows() const;
    // One extruder's own temperature, filament switch and fan switch.
    ValueRows sideRows(int extruder) const;
    ValueRows groupRows(Group group) const;

    // Every control from the working records, the filament switches aside.
    void showControls();
    void showSide(int extruder, const profileLoaderStruct& bundle);
    void showShared(const profileLoaderStruct& bundle);
    void showGroup(Group group, const profileLoaderStruct& bundle);
    void storeGroup(Group group, const profileLoaderStruct& bundle) const;
    void showCoolingFanSpeed(int value);
    // The filament switches from the working records, right first.
    void applyFilamentSwitches();

    // Stores the group's shown values into the extruder shown so far, then
    // shows extruder's; false when the group already shows it.
    bool switchGroup(Group group, int extruder);
    void switchSpeedGroup(int extruder);
    void switchRetractionGroup(int extruder);
    void switchPrimeTowerGroup(int extruder);
    void switchCoolingGroup(int extruder);
    void switchInfillGroup(int extruder);
    void checkRadios(Group group, int extruder);

    void setCoolingControls(int extruder, bool on);
    void setPrimeTowerControls(bool on);
    void showPrimeTowerFields();
    void setFilamentEnabled(int extruder, bool on);
    void showDualControls(bool on);
    void showSideWidgets();
    void loadEntryMaterial(int extruder, const profileLoaderStruct& entry);
    void changeFilamentType(int extruder);
    QString coolingCaption(int extruder) const;

    QComboBox* filamentType(int extruder) const;
    QCheckBox* filament(int extruder) const;
    QCheckBox* fanEnable(int extruder) const;
    QSlider* fanSlider(int extruder) const;

    std::unique_ptr<Ui::SettingsFormDual> ui;
    QWidget* m_pForm;
    // The extruder each group shows (0 left, 1 right).
    std::array<int, GroupCount> m_selectors{};
};
