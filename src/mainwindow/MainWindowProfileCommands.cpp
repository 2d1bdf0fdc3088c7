// Profile, settings and preference commands. Every dialog works on copies;
// the profile watcher turns an accepted change into an undo step.
#include "mainwindow/MainWindow.h"

#include "app/CGlobalSettings.h"
#include "app/MessageBoxes.h"
#include "app/RegularFile.h"
#include "dialogs/CExpertSettingsForm.h"
#include "dialogs/preferenceSettingsForm.h"
#include "model/scene.h"
#include "profiles/CDeletePredefineDialog.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileWatcher.h"
#include "profiles/profileLoader.h"
#include "profiles/savePredefinedDialog.h"
#include "profiles/settingsCopy.h"
#include "workspace/glWidgetContainer.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>

namespace {

// The user-saved settings names, without the leading "default".
QStringList savedSettingsNames()
{
    // The list must come back with at least its "default" entry, because removeFirst needs a list
    // that is not empty.
    QStringList names;
    profileLoader().getPredefinedSettingsList(&names);
    names.removeFirst();
    return names;
}

} // namespace

// Gives an empty text for a null fault. Extruders count from 0 and the first is not mentioned, so
// extruder 1 reads as "(extruder 2)".
QString MainWindow::valueFaultText(const settingsLimits::Fault& fault)
{
    if (fault.isNull())
        return QString();
    const QString field =
        fault.extruder == 0 ? fault.field : tr("%1 (extruder %2)").arg(fault.field).arg(fault.extruder + 1);
    // Value and field go into one arg call, so a "%1" inside a value read from a file is not taken
    // for a placeholder.
    if (fault.reason == settingsLimits::Fault::Unreadable)
        return tr("The value %1 of %2 cannot be read.").arg(fault.value, field);
    return tr("The value %1 of %2 is outside its limits.").arg(fault.value, field);
}

// Brings its own leading line break, so callers can append it to a message unconditionally:
// without a fault nothing is added.
QString MainWindow::limitFaultText(const settingsLimits::Fault& fault)
{
    return fault.isNull() ? QString() : QLatin1Char('\n') + valueFaultText(fault);
}

// Tells the user what the watcher had to replace in the last settings. Either the whole file was
// unusable and only the replacing settings are named, or single values were reset and are listed.
void MainWindow::showLastSettingsRepair()
{
    // More lines would make the box taller than a small screen: all of them
    // are in its details.
    constexpr int kShownFaults = 10;
    const SettingsFileRepair& repair = m_pProfileWatcher->lastSettingsRepair();
    const QString name = m_pProfileWatcher->getDisplayName();
    QString text;
    QStringList faults;
    for (const settingsLimits::Fault& fault : repair.reset)
        faults << valueFaultText(fault);
    if (repair.unusable) {
        text = tr("The settings in use at the last quit cannot be read: the settings \"%1\" are used.").arg(name);
    } else {
        // With 12 faults the box shows 10 lines and an ellipsis, and its details hold all 12. With
        // exactly 10 there is neither an ellipsis nor a details text.
        QStringList shown = faults.mid(0, kShownFaults);
        if (faults.size() > kShownFaults)
            shown << QStringLiteral("\u2026");
        text = tr("Some settings in use at the last quit could not be taken and have the values of \"%1\" instead:")
                   .arg(name)
               + QLatin1Char('\n') + shown.join(QLatin1Char('\n'));
    }
    if (!repair.keptCopy.isEmpty())
        text += QStringLiteral("\n\n")
                + tr("The file as it was is kept as %1.").arg(QDir::toNativeSeparators(repair.keptCopy));
    QMessageBox* box = openMessageBox(this, QMessageBox::Warning, tr("Warning"), text);
    if (faults.size() > kShownFaults)
        box->setDetailedText(faults.join(QLatin1Char('\n')));
}

// An empty result doubles as the answer that the file is not irregular; callers test it before
// they open the file and append it to their own message otherwise.
QString MainWindow::irregularFileText(const QString& file)
{
    if (!RegularFile::isIrregular(file))
        return QString();
    return QLatin1Char('\n') + tr("%1 is not a regular file.").arg(QDir::toNativeSeparators(file));
}

void MainWindow::onOpenProfile()
{
    if (m_bBusy)
        return;
    profileLoader loader;
    const QString file = openFileName(tr("Import profile"), CGlobalSettings::getLastDir(CGlobalSettings::ProfileFile),
                                      QStringLiteral("*") + loader.getProfileExtension());
    if (file.isEmpty())
        return;
    // A file that would not load as saved settings would leave preset 0's values.
    settingsLimits::Fault fault;
    const QString irregular = irregularFileText(file);
    // The order matters: an irregular file is refused before checkSettingsFile would read it. The
    // fault is then still unset, so the message carries only the irregular-file line.
    if (!irregular.isEmpty() || !loader.checkSettingsFile(file, &fault)) {
        QMessageBox::warning(this, tr("Warning"),
                             tr("Unable to import the profile file.") + irregular + limitFaultText(fault));
        return;
    }
    m_pProfileWatcher->LoadPredefinedSettings(file);
    const QFileInfo info(file);
    // Reached only after a successful import, so a refused file does not change the folder offered
    // next time.
    CGlobalSettings::setLastDir(CGlobalSettings::ProfileFile, info.absolutePath());
    statusBar()->showMessage(tr("Profile: %1 loaded").arg(info.baseName()), 2000);
    workspace()->showMessage(tr("Profile was loaded."), -1);
}

void MainWindow::onSaveProfile()
{
    if (m_bBusy)
        return;
    const QString extension = profileLoader().getProfileExtension();
    const QString folder = CGlobalSettings::getLastDir(CGlobalSettings::ProfileFile);
    qDebug().noquote() << folder;
    QString file = saveFileName(tr("Export current profile"), folder, QStringLiteral("*") + extension);
    if (file.isEmpty())
        return;
    if (!file.contains(extension))
        file += extension;
    WriteFailure failure;
    // The same writer puts the profile into a project's work folder. On failure it fills in the
    // reason shown, and the remembered folder stays as it was.
    if (!m_pProfileWatcher->saveSettingsToProject(file, &failure)) {
        QMessageBox::warning(this, tr("Warning"), failureText(tr("Unable to export the profile file."), failure));
        return;
    }
    const QFileInfo info(file);
    CGlobalSettings::setLastDir(CGlobalSettings::ProfileFile, info.absolutePath());
    statusBar()->showMessage(tr("Profile: %1 saved").arg(info.baseName()), 2000);
    workspace()->showMessage(tr("Profile was saved."), 5000);
}

// The dialog edits copies of the preferences and materials. Nothing in the live profile changes
// unless the dialog is accepted and the watcher takes the record.
void MainWindow::onPreference()
{
    if (m_bBusy)
        return;
    preferenceSettings record;
    copyPreferenceSettings(&record, &m_pProfile->m_PreferenceSettings);
    QMap<QString, materialProperties> materials;
    copyMaterialMap(&materials, &m_pProfile->m_mMaterials);

    auto* dialog = new preferenceSettingsForm(m_pProfile->m_PreferenceSettings.UsingStyle, nullptr);
    prepareDialog(dialog);
    // The dialog is given pointers, and getAll and getMaterials later write through them, so
    // record and materials must outlive it.
    dialog->setAll(&record);
    dialog->setMaterials(&materials, m_pProfile->getBaseSettings(0)->Material);
    if (dialog->exec() == QDialog::Accepted) {
        dialog->getAll();
        dialog->getMaterials();
        // The material texts come from the edited map; the live record keeps
        // the old ones until the change is pushed, so the comparison sees it.
        record.Density = CProfile::materialText(materials, &materialProperties::dDensity);
        record.CostKg = CProfile::materialText(materials, &materialProperties::dCostKg);
        record.CostM = CProfile::materialText(materials, &materialProperties::dCostM);

        // The watcher gets the edited values while the profile still holds the old materials. Only
        // when it returns true are the live map replaced, the window refreshed and the preferences
        // stored; overwriting the map earlier would hide the difference.
        if (m_pProfileWatcher->setPreferenceSettings(&record, &materials)) {
            copyMaterialMap(&m_pProfile->m_mMaterials, &materials);
            updateGuiAfterChangePreference();
            // Kept at once: a program ended before Quit keeps them too.
            WriteFailure failure;
            if (!m_pProfileWatcher->storePreferences(&failure))
                warnWriteFailed(tr("Unable to save the preferences."), failure);
        }
        // At most one notice appears: if both the language and the decimal mark changed, only the
        // language one is shown, and it asks for the same restart.
        if (dialog->isLanguageChanged())
            QMessageBox::information(this, QString(),
                                     tr("The language change will take effect after a restart of Korvalinder desktop."),
                                     QMessageBox::Ok);
        else if (dialog->isDecimalMarkChanged())
            QMessageBox::information(
                this, QString(), tr("The decimal mark change will take effect after a restart of Korvalinder desktop."),
                QMessageBox::Ok);
    }
    // The dialog was made without a parent, so no other object deletes it.
    delete dialog;
}

// The dialog receives the names already saved; the saving itself is left to whatever is connected
// to saveSettings.
void MainWindow::onSaveCurrentSettings()
{
    if (m_bBusy)
        return;
    auto* dialog =
        new savePredefinedDialog(m_pProfile->m_PreferenceSettings.UsingStyle, QString(), savedSettingsNames(), nullptr);
    prepareDialog(dialog);
    if (dialog->exec() == QDialog::Accepted)
        emit saveSettings(dialog->getName());
    delete dialog;
}

void MainWindow::onDeletePredefenedSettings()
{
    if (m_bBusy)
        return;
    // The names come without "default", so that entry is not offered for deletion.
    auto* dialog =
        new CDeletePredefineDialog(m_pProfile->m_PreferenceSettings.UsingStyle, savedSettingsNames(), nullptr);
    prepareDialog(dialog);
    // "Exit" ends the dialog rejected and deletes the names collected; "Cancel" accepts it.
    if (dialog->exec() == QDialog::Rejected)
        emit deletePredefinedSettings(dialog->getNames());
    delete dialog;
}

// Edits copies of both extruders' settings between the loader's limits, then passes both to the
// watcher in one call. The scene is told only if the plate margin changed.
void MainWindow::onOpenExpertSettings()
{
    if (m_bBusy)
        return;
    profileLoader loader;
    expertSettings min, max, left, right;
    loader.getExpertSettingsLimits(&min, &max);
    copyExpertSettings(&left, m_pProfile->getExpertSettings(0));
    copyExpertSettings(&right, m_pProfile->getExpertSettings(1));

    const preferenceSettings& prefs = m_pProfile->m_PreferenceSettings;
    auto* dialog = new CExpertSettingsForm(prefs.UsingStyle, loader.getStructureTypes(false),
                                           loader.getCombingTypes(false), nullptr);
    // The dialog works directly on left and right: after it is accepted they are used as they
    // stand, with no separate call to fetch the values.
    dialog->setAll(prefs.ExtruderCount, &min, &max, &left, &right);
    prepareDialog(dialog);
    if (dialog->exec() == QDialog::Accepted) {
        const baseSettings& base = *m_pProfile->getBaseSettings(0);
        const float newMargin = plateMargin(base, left);
        // Must be read before setExpertSettings, while the profile still holds the old values;
        // afterwards both margins could come out equal and the scene would miss the change. Only
        // the first extruder's settings count here.
        const float oldMargin = plateMargin(base, *m_pProfile->getExpertSettings(0));
        m_pProfileWatcher->setExpertSettings({&left, &right});
        // An exact comparison of floats works because both margins come from the same function and
        // the same base: unchanged settings give the same value. The margin widens all four sides
        // of the head, so HeadSizeXmin 20 with a margin of 5 becomes 25, while the gantry height
        // stays.
        if (newMargin != oldMargin)
            m_pScene->setPrinterHeadSize(prefs.HeadSizeXmin + newMargin, prefs.HeadSizeXmax + newMargin,
                                         prefs.HeadSizeYmin + newMargin, prefs.HeadSizeYmax + newMargin,
                                         prefs.GantryHeight);
    }
    delete dialog;
}
