#pragma once

#include "settingsforms/CSettingsPopup.h"

#include <memory>

namespace Ui {
class SettingsForm2;
}

// The quick print-settings pop-up of the one-extruder printer: edits
// copies of extruder 0's records within their limits, offers the presets
// and saved settings, and writes the controls back on "Print" or on save.
class CSettingsForm2 : public CSettingsPopup
{
    Q_OBJECT

public:
    CSettingsForm2(bool bUseStyle, bool bHeatedBed, QWidget* parent);
    ~CSettingsForm2() override;

    void setHeatedBed(bool bHeatedBed);
    // Binds the showing to the bundle and fills every control; nothing
    // happens when the bundle or any of its six pointers is null.
    void setSettings(QString profileName, profileLoaderStruct* settings);
    QString getFilamentType() const;

public slots:
    void onChangeFilamentType();
    void onCoolingEnable();
    void onCoolingEnable2();
    void onFanSpeed();
    void onFanSpeed2();
    void onChangingFanSpeed(int val);
    void onChangingFanSpeed2(int val);

protected:
    void changeEvent(QEvent* event) override;
    std::vector<Connector> connectionTable() override;
    bool commitSettings() override;
    bool controlsMatch(const Entry& entry) const override;
    void showEntry(int index) override;
    void selectEntry(int index) override;

private:
    void fillListsAndRanges() override;
    ValueRows valueRows() const;
    // The controls from a bundle; the table surface and the support type
    // only when a showing starts.
    void showControls(const profileLoaderStruct& bundle, bool showingStarts);
    void setCoolingControls(bool on);
    void loadEntryMaterial(const profileLoaderStruct& entry);

    std::unique_ptr<Ui::SettingsForm2> ui;
    QWidget* m_pForm;
};
