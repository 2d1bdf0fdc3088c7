#pragma once

// For tests that slice with the installed engine through the build's
// launcher, whose folder their target names as KORV_PROGRAM_DIR.

#include "app/CGlobalSettings.h"
#include "slicing/CSlicer.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>

// Points the program's folders at the build and its launcher; why it cannot,
// else empty. A loaded test machine may take more than the usual second to
// start the launcher.
inline QString useInstalledEngine()
{
    if (QStandardPaths::findExecutable(QStringLiteral("CuraEngine")).isEmpty())
        return QStringLiteral("CuraEngine is not installed: run scripts/install-deps.sh");
    CGlobalSettings::initFolders();
    CGlobalSettings::appDir = QStringLiteral(KORV_PROGRAM_DIR);
    CSlicer::setProbeTimeout(60000);
    const QString launcher = CSlicer::enginePath();
    return QFile::exists(launcher) ? QString() : QStringLiteral("no launcher at %1").arg(launcher);
}
