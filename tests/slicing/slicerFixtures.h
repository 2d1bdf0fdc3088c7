#pragma once

#include "../model/modelFixtures.h"

#include "app/CGlobalSettings.h"
#include "profiles/CProfile.h"
#include "profiles/defaultProfileLoader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/types.h>

// A program folder whose "slicer/Vidazedeviv" is a scripted stand-in engine.
// Control files next to the script steer it: "probe.txt" is its answer to the
// probe, given after the seconds in "probe_delay", "probe_hang" keeps the
// probe running, "stderr.txt" is its report and
// "stderr2.txt" its rest 300 ms later,
// "nooutput" skips the G-code file (written with the launcher's extent record
// beside it), "hang" keeps a run going, "crash" ends it
// by a signal and "exitcode" holds its exit code. Every run appends to
// "runs.txt" and writes its arguments, one a line, to "args.txt".
class FakeEngine
{
public:
    FakeEngine()
    {
        QDir(m_app.path()).mkpath("slicer");
        QFile script(slicerDir() + "/Vidazedeviv");
        script.open(QIODevice::WriteOnly);
        script.write(R"(#!/bin/sh
d=$(dirname "$0")
if [ $# -eq 0 ]; then
  [ -f "$d/probe_hang" ] && echo $$ > "$d/probe.pid"
  [ -f "$d/probe_delay" ] && sleep $(cat "$d/probe_delay")
  [ -f "$d/probe.txt" ] && cat "$d/probe.txt"
  [ -f "$d/probe_hang" ] && exec sleep 30
  exit 0
fi
echo run >> "$d/runs.txt"
printf '%s\n' "$@" > "$d/args.txt"
out=; prev=
for a in "$@"; do [ "$prev" = "-o" ] && out=$a; prev=$a; done
[ -f "$d/stderr.txt" ] && cat "$d/stderr.txt" >&2
[ -f "$d/stderr2.txt" ] && { sleep 0.3; cat "$d/stderr2.txt" >&2; }
[ -f "$d/nooutput" ] || { echo "G1 X1 Y1" > "$out"; echo extent > "$out.extent"; }
if [ -f "$d/hang" ]; then echo $$ > "$d/run.pid"; exec sleep 30; fi
[ -f "$d/crash" ] && kill -SEGV $$
exit $(cat "$d/exitcode" 2>/dev/null || echo 0)
)");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        CGlobalSettings::appDir = m_app.path();
    }

    QString slicerDir() const { return m_app.path() + "/slicer"; }

    void set(const QString& name, const QByteArray& content = QByteArray()) const
    {
        QFile f(slicerDir() + "/" + name);
        f.open(QIODevice::WriteOnly);
        f.write(content);
    }

    QByteArray read(const QString& name) const
    {
        QFile f(slicerDir() + "/" + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    int runs() const { return read("runs.txt").count('\n'); }
    QStringList lastArguments() const { return QString::fromUtf8(read("args.txt")).split('\n', Qt::SkipEmptyParts); }
    pid_t pid(const QString& name) const { return pid_t(read(name).trimmed().toInt()); }

private:
    QTemporaryDir m_app;
};

// An object of two boxes, the second printed with extruder 1, standing at the plate centre.
inline CPrintableObject* makeTwoPartObject(const glm::vec3& lo0, const glm::vec3& hi0, const glm::vec3& lo1,
                                           const glm::vec3& hi1)
{
    auto* obj = new CPrintableObject(QString());
    fillBox(obj->getLastMesh(), lo0, hi0);
    fillBox(obj->addEmptyMesh(), lo1, hi1);
    obj->setExtruder(1, 1);
    obj->prepareAfterLoad();
    obj->setPosition(0, 0, true);
    return obj;
}

// The compiled-in defaults: preset 0 and material 0 on both extruders, and the default G-code.
inline void loadDefaultProfile(CProfile* profile)
{
    defaultProfileLoader loader;
    loader.getDefaultGCode(&profile->m_lStartGCode, &profile->m_lEndGCode);
    for (int k = 0; k < 2; ++k) {
        profileLoaderStruct s;
        s.pBaseSettings = profile->getBaseSettings(k);
        s.pAdvancedSettings = profile->getAdvancedSettings(k);
        s.pExpertSettings = profile->getExpertSettings(k);
        s.pSupportSettings = &profile->m_SupportSettings;
        s.pStartGCode = &profile->m_lStartGCode;
        s.pEndGCode = &profile->m_lEndGCode;
        s.iExtruder = k;
        loader.getPresetSettings(0, &s);
        loader.applyMaterialSettings(QString(), &s);
    }
}

// Whether a process of that id still exists (zombies count as gone).
inline bool processAlive(pid_t pid)
{
    if (pid <= 0 || ::kill(pid, 0) != 0)
        return false;
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const int close = text.lastIndexOf(')');
    return close < 0 || text.mid(close + 2, 1) != "Z";
}
