#include "CSettingsForm2.h"

CSettingsForm2::CSettingsForm2(bool bUseStyle, bool bHeatedBed, QWidget* parent) : CPopupFormBase(0, parent)
{
    setTitle(tr("Settings"));
}

CSettingsForm2::~CSettingsForm2() = default;

void CSettingsForm2::setHeatedBed(bool bHeatedBed)
{
    // No bed controls yet.
}

void CSettingsForm2::setSettings(QString profileName, profileLoaderStruct* settings)
{
    m_sSettingsName = profileName;
}

QString CSettingsForm2::getFilamentType()
{
    return QString();
}

QString CSettingsForm2::getSettingsName()
{
    return m_sSettingsName;
}

QString CSettingsForm2::getSettingsFileName()
{
    return QString();
}

QString CSettingsForm2::getSaveAsName()
{
    return QString();
}
