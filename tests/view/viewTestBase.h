#pragma once

// A shown view on a scene with a profile, for the edit and mouse tests.

#include "glViewFixtures.h"
#include "guiTestHelpers.h"
#include "model/scene.h"
#include "profiles/CProfile.h"

#include "../model/modelFixtures.h"

#include "model/CSupportObject.h"

#include <QSignalSpy>

#include <memory>

Q_DECLARE_METATYPE(CSupportObject*)

struct ViewSetup
{
    std::unique_ptr<scene> plate{new scene};
    std::unique_ptr<CProfile> profile{new CProfile};
    std::unique_ptr<ProbeView> view;

    ViewSetup()
    {
        qRegisterMetaType<ChangeObject>("ChangeObject");
        qRegisterMetaType<CPrintableObject*>("CPrintableObject*");
        qRegisterMetaType<CSupportObject*>("CSupportObject*");
        qRegisterMetaType<QVector<CPrintableObject*>>("QVector<CPrintableObject*>");
    }
    ~ViewSetup()
    {
        view.reset();
        // The merged-away objects live on as records, which the undo commands would own.
        for (int i = 0; i < plate->getObjectCount(); ++i)
            plate->getObject(i)->m_bDeleteMergedObjects = true;
        plate.reset();
    }
    CPrintableObject* add(CPrintableObject* obj)
    {
        plate->addObject(obj, true);
        return obj;
    }
    void open(int size = 200)
    {
        view.reset(new ProbeView);
        view->setScene(plate.get());
        view->setProfile(profile.get());
        view->resize(size, size);
        view->show();
        QVERIFY(waitExposed(view.get()));
    }
    // What the workspace's merge command does on a merge report: merge and
    // take the merged-away object off the list, alive as a record.
    void mergeLikeTheCommand()
    {
        QObject::connect(view.get(), &GLWidget::ChangeModel, view.get(),
                         [this](ChangeObject type, float, float, float, char, void*) {
                             if (type != MergeReplacingLast && type != Merge)
                                 return;
                             CPrintableObject* partner = view->getMergePartner();
                             CPrintableObject* current = view->getCurrentObject();
                             plate->mergeObjects(partner, current);
                             plate->removeObject(current, true);
                         });
    }
};
