#pragma once

#include "dashboard/CControlForm.h"
#include "dashboard/CRoundButtons.h"
#include "dialTestSupport.h"
#include "ui_controlForm.h"

#include <QMap>
#include <QMessageBox>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace ControlFormTest {

// Short intervals, each still distinct from the others.
inline CControlForm::Timing shortTiming()
{
    CControlForm::Timing t;
    t.pollMs = 400;
    t.pageShotMs = 10;
    t.printShotMs = 20;
    t.retryMs = 60;
    t.ledReadBackMs = 10;
    t.failureShownMs = 200;
    return t;
}

// A spy on every signal the panel declares, by name.
class PanelSpies
{
public:
    explicit PanelSpies(CControlForm& panel)
    {
        const QMetaObject& meta = CControlForm::staticMetaObject;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            if (method.methodType() == QMetaMethod::Signal)
                m_spies.insert(QString::fromLatin1(method.name()),
                               std::make_shared<QSignalSpy>(&panel, ("2" + method.methodSignature()).constData()));
        }
    }
    QSignalSpy& operator[](const QString& name) { return *m_spies.value(name); }
    // The names of the signals emitted since the last clear.
    QStringList emitted() const
    {
        QStringList names;
        for (auto it = m_spies.begin(); it != m_spies.end(); ++it)
            if (!it.value()->isEmpty())
                names << it.key();
        return names;
    }
    void clear()
    {
        for (auto& spy : m_spies)
            spy->clear();
    }

private:
    QMap<QString, std::shared_ptr<QSignalSpy>> m_spies;
};

// Answers every message box as it opens and keeps its title and text.
class BoxAnswerer : public QObject
{
public:
    BoxAnswerer()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes << QStringList{box->windowTitle(), box->text()};
                box->done(QMessageBox::Ok);
            }
        });
        m_timer.start();
    }
    QList<QStringList> boxes;

private:
    QTimer m_timer;
};

} // namespace ControlFormTest
