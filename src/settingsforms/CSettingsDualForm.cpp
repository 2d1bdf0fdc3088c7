#include "CSettingsDualForm.h"

CSettingsDualForm::CSettingsDualForm(bool bUseStyle, bool bHeatedBed, QWidget* parent)
    : CPopupFormBase(0, parent)
{
    setTitle(tr("Settings"));
}

CSettingsDualForm::~CSettingsDualForm() = default;

void CSettingsDualForm::setHeatedBed(bool bHeatedBed)
{
    // No bed controls yet.
}

void CSettingsDualForm::setSettings(QString profileName, profileLoaderStruct* left, profileLoaderStruct* right)
{
    m_sSettingsName = profileName;
}

QString CSettingsDualForm::getFilamentType(int extruder)
{
    return QString();
}

QString CSettingsDualForm::getSettingsName()
{
    return m_sSettingsName;
}

QString CSettingsDualForm::getSettingsFileName()
{
    return QString();
}

QString CSettingsDualForm::getSaveAsName()
{
    return QString();
}
