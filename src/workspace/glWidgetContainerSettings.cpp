/*
 * Lets the user edit the profile's print settings in a modal pop-up, and shows or hides the
 * start/end G-code editor. The pop-up works on local copies; only acceptance sends them out
 * through Setting2Changed, followed by the name to save or to show. The editor is a toggle whose
 * state lives in m_tools, and closeSettingsPopups closes it through that same toggle.
 */
#include "workspace/glWidgetContainer.h"

#include "app/CGlobalSettings.h"
#include "dialogs/CStartEndGCodeForm.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "profiles/settingsCopy.h"
#include "settingsforms/CSettingsDualForm.h"
#include "settingsforms/CSettingsForm2.h"
#include "view/GLWidget.h"

#include <QAction>
#include <QDebug>

// The Settings bar: the quick print-settings pop-ups and the start/end
// G-code editor.

void glWidgetContainer::onSettings()
{
    // The trigger has already checked the action, so it is unchecked again when there is no
    // profile to edit.
    if (!m_pProfile) {
        m_pSettingsAction->setChecked(false);
        return;
    }
    // The pop-up edits copies only, so a showing that is not accepted
    // leaves the profile as it was. The support record and the G-code lists
    // are one set for both extruders.
    baseSettings base[2];
    advancedSettings advanced[2];
    expertSettings expert[2];
    supportSettings support;
    copySupportSettings(&support, &m_pProfile->m_SupportSettings);
    QStringList startGCode = m_pProfile->m_lStartGCode;
    QStringList endGCode = m_pProfile->m_lEndGCode;
    profileLoaderStruct bundles[2];
    // Both extruders are copied whatever the machine's count, because Setting2Changed carries two
    // bundles. The bundles hold addresses of the locals above and are valid only until this method
    // returns.
    for (int e = 0; e < 2; ++e) {
        copyBaseSettings(&base[e], m_pProfile->getBaseSettings(e));
        copyAdvancedSettings(&advanced[e], m_pProfile->getAdvancedSettings(e));
        copyExpertSettings(&expert[e], m_pProfile->getExpertSettings(e));
        qDebug() << "==============================" << base[e].Material;
        bundles[e] = {&base[e], &advanced[e], &expert[e], &support, &startGCode, &endGCode, e, base[e].Material};
    }

    const preferenceSettings& preferences = m_pProfile->m_PreferenceSettings;
    const QString profileName = m_pProfile->getProfileName();
    QStringList materials;
    QString fileName, settingsName, saveAsName;
    int result;
    // One extruder leaves one entry in materials, two leave two, so the loop after acceptance sets
    // the last material only for extruders the pop-up showed.
    if (preferences.ExtruderCount < 2) {
        CSettingsForm2* popup = m_pSettingsForm;
        popup->setHeatedBed(preferences.HeatedBed);
        popup->setSettings(profileName, &bundles[0]);
        popup->updateWindowPos();
        result = popup->exec();
        materials << popup->getFilamentType();
        fileName = popup->getSettingsFileName();
        settingsName = popup->getSettingsName();
        saveAsName = popup->getSaveAsName();
    } else {
        CSettingsDualForm* popup = m_pSettingsDualForm;
        popup->setHeatedBed(preferences.HeatedBed);
        popup->setSettings(profileName, &bundles[0], &bundles[1]);
        popup->updateWindowPos();
        result = popup->exec();
        materials << popup->getFilamentType(0) << popup->getFilamentType(1);
        fileName = popup->getSettingsFileName();
        settingsName = popup->getSettingsName();
        saveAsName = popup->getSaveAsName();
    }

    if (result == QDialog::Accepted) {
        // The pop-up wrote through the bundle's pointers, so base[0] now holds the edited value.
        // The first extruder's setting decides for the whole scene.
        if (m_pScene)
            m_pScene->setOneByOne(base[0].PrintPartsOneByOne);
        for (int e = 0; e < materials.size(); ++e)
            CGlobalSettings::setLastMaterial(e, materials.at(e));
        // An empty file name leaves the remembered profile as it was.
        if (!fileName.isEmpty()) {
            CGlobalSettings::lastProfileName = settingsName;
            CGlobalSettings::lastProfileFileName = fileName;
        }
        // The watcher copies the bundles during the emission: they are ours.
        emit Setting2Changed({&bundles[0], &bundles[1]});
        // Either name goes out after Setting2Changed, so the accepted values have been announced
        // before anyone is asked to save them.
        if (!saveAsName.isEmpty())
            emit SaveSettings(saveAsName);
        else
            emit SetSettingsName(settingsName);
        m_pGLWidget->updateObjectBuffers();
        m_pGLWidget->updateGL();
    }
    // Reached on acceptance and on cancel alike: exec() has returned, so the pop-up is closed.
    m_pSettingsAction->setChecked(false);
}

void glWidgetContainer::onStartEndGCode()
{
    // The flag in m_tools decides the direction, so action, form and flag have to change together.
    if (m_tools.isStartEndShown()) {
        m_pStartEndGCodeAction->setChecked(false);
        m_pStartEndForm->hide();
        m_tools.setStartEndShown(false);
        return;
    }
    closeSettingsPopups();
    m_pStartEndForm->show();
    m_pStartEndGCodeAction->setChecked(true);
    m_tools.setStartEndShown(true);
}

void glWidgetContainer::closeSettingsPopups()
{
    if (m_tools.isStartEndShown())
        onStartEndGCode();
}
