#pragma once

// The start/end G-code editor of a workspace wired as the main window wires
// it: to the profile watcher, whose scene updates reach the engine driver
// and the workspace, with one object on the plate.

#include "../model/modelFixtures.h"

#include "dialogs/CStartEndGCodeForm.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileWatcher.h"
#include "slicing/CSlicer.h"
#include "workspace/glWidgetContainer.h"

#include <QListWidget>
#include <QTextEdit>
#include <QUndoStack>

// A start template of the given number of lines, without braces, so that a
// "{" typed at its start colours every line after it again.
inline QString longTemplate(int lines)
{
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << QString("G1 X%1.5 Y%2.25 E0.0%3 F1800 ; line %4").arg(i % 200).arg(i % 180).arg(i % 9).arg(i);
    return text.join('\n');
}

struct EditorWiring
{
    explicit EditorWiring(const QString& startTemplate)
        : watcher(&profile, &stack), slicer(&plate, &profile), workspace(nullptr)
    {
        CStartEndGCodeForm* editor = workspace.getStartEndForm();
        QObject::connect(&watcher, &CProfileWatcher::setGCode, editor, &CStartEndGCodeForm::setAll);
        QObject::connect(&watcher, &CProfileWatcher::setExtruderCount, editor, &CStartEndGCodeForm::setExtruderCount);
        QObject::connect(editor, &CStartEndGCodeForm::GCodeChanged, &watcher, &CProfileWatcher::gcodeChanged);
        QObject::connect(&watcher, &CProfileWatcher::updateScene, &plate, &scene::profileChanged);
        QObject::connect(&plate, &scene::StartSlicer, &slicer, &CSlicer::runSlicer);
        QObject::connect(&plate, &scene::StartSlicer, &workspace, &glWidgetContainer::sliceStart);

        for (int k = 0; k < 2; ++k) {
            profile.getExpertSettings(k)->FilamentDiameter = 1.75;
            profile.getExpertSettings(k)->FilamentEnable = true;
        }
        plate.addObject(makePlacedBox(0, 0, 20), true);
        profile.m_lStartGCode = QStringList{startTemplate, "G28"};
        profile.m_lEndGCode = QStringList{"M104 S0", "M104 T0 S0"};
        emit watcher.setGCode(profile.m_lStartGCode, profile.m_lEndGCode);
        emit watcher.setExtruderCount(1);
    }

    QTextEdit* edit() const { return workspace.getStartEndForm()->findChild<QTextEdit*>("textEditStartEndGCode"); }

    CProfile profile;
    QUndoStack stack;
    CProfileWatcher watcher;
    scene plate;
    CSlicer slicer;
    glWidgetContainer workspace;
};
