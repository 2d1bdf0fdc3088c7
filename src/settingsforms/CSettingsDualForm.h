#pragma once

#include "CPopupFormBase.h"

#include <QString>

struct profileLoaderStruct;

// The quick print settings of the two-extruder printer, run modally by the
// workspace on copies of both extruders' records.
class CSettingsDualForm : public CPopupFormBase
{
    Q_OBJECT

public:
    CSettingsDualForm(bool bUseStyle, bool bHeatedBed, QWidget* parent);
    ~CSettingsDualForm() override;

    void setHeatedBed(bool bHeatedBed);
    // The records the bundles point at stay the caller's.
    void setSettings(QString profileName, profileLoaderStruct* left, profileLoaderStruct* right);

    // extruder 0 left, 1 right; empty for any other.
    QString getFilamentType(int extruder);
    QString getSettingsName();
    // A preset's marker, a user settings name, or empty.
    QString getSettingsFileName();
    // The name given in "save as" during this showing, or empty.
    QString getSaveAsName();

private:
    QString m_sSettingsName;
};
