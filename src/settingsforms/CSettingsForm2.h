#pragma once

#include "CPopupFormBase.h"

#include <QString>

struct profileLoaderStruct;

// The quick print settings of the one-extruder printer, run modally by the
// workspace on copies of extruder 0's records.
class CSettingsForm2 : public CPopupFormBase
{
    Q_OBJECT

public:
    CSettingsForm2(bool bUseStyle, bool bHeatedBed, QWidget* parent);
    ~CSettingsForm2() override;

    void setHeatedBed(bool bHeatedBed);
    // The records the bundle points at stay the caller's.
    void setSettings(QString profileName, profileLoaderStruct* settings);

    QString getFilamentType();
    QString getSettingsName();
    // A preset's marker, a user settings name, or empty.
    QString getSettingsFileName();
    // The name given in "save as" during this showing, or empty.
    QString getSaveAsName();

private:
    QString m_sSettingsName;
};
