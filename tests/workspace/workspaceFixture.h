#pragma once

// A shown workspace on a plate of small boxes, with a profile and an undo
// stack of its own.

#include "../view/GLWidgetProbe.h"
#include "WorkspaceProbe.h"
#include "guiTestHelpers.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "view/GLWidget.h"
#include "workspace/glWidgetContainer.h"

#include "../model/modelFixtures.h"

#include <QAction>
#include <QUndoStack>

#include <memory>

// The workspace with its parts in reach of the tests through its probe.
class ToolsWorkspace : public glWidgetContainer
{
public:
    ToolsWorkspace() : glWidgetContainer(nullptr) {}

    WorkspaceProbe probe() { return WorkspaceProbe(this); }
};

struct WorkspaceSetup
{
    std::unique_ptr<scene> plate{new scene};
    CProfile profile;
    std::unique_ptr<QUndoStack> stack{new QUndoStack};
    std::unique_ptr<ToolsWorkspace> ws;

    WorkspaceSetup()
    {
        qRegisterMetaType<ChangeObject>("ChangeObject");
        qRegisterMetaType<CPrintableObject*>("CPrintableObject*");
    }
    ~WorkspaceSetup()
    {
        ws.reset();
        stack.reset();
        plate.reset();
    }
    // A size x size x height box standing at (x, y).
    CPrintableObject* addBox(float x, float y, float size = 10.0f, float height = 10.0f)
    {
        CPrintableObject* obj = makePlacedBox(x, y, size, height);
        plate->addObject(obj, true);
        return obj;
    }
    void open()
    {
        ws.reset(new ToolsWorkspace);
        ws->setProfile(&profile);
        ws->setUndoStack(stack.get());
        ws->setScene(plate.get());
        ws->resize(900, 700);
        ws->show();
        QVERIFY(waitExposed(ws.get()));
    }
    GLWidget* view() const { return ws->getGLWidget(); }
    bool viewMode(bool (GLWidgetProbe::*mode)() const) const { return (GLWidgetProbe(view()).*mode)(); }
};
