// The engine's command line: the skeleton, the print groups and the model
// names, handing every model over on the way.
#include "slicing/CSlicer.h"

#include "app/CGlobalSettings.h"
#include "model/CPrintableObject.h"
#include "model/CSupportObject.h"
#include "model/mesh.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "slicing/meshHandover.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QSet>

namespace {

QString extruderSwitch(int k)
{
    return QLatin1String("-e") + QString::number(k);
}

} // namespace

// One at a time, bounds holds offsets into order: group g takes the positions from bounds[g] up
// to, but not including, bounds[g + 1]. Bounds {0, 2, 3} with order {4, 1, 0} give {(4,0), (1,1)}
// and {(0,2)}. The second number is the position in print order, which ends up in the model's file
// name.
QVector<CSlicer::PrintGroup> CSlicer::printGroups()
{
    QVector<PrintGroup> groups;
    if (!m_pProfile->isPrintPartsOneByOne()) {
        PrintGroup all;
        for (int m = 0; m < m_pScene->getObjectCount(); ++m)
            all.append(qMakePair(m, m));
        groups.append(all);
        return groups;
    }
    QList<int> bounds;
    QList<int> order;
    m_pScene->getOneByOneGroups(&bounds, &order);
    // Three objects in groups of their own need four bounds, 0 to 3; fewer bounds mean that some
    // objects share a group. The signal only reports this, and the groups are still built.
    if (bounds.size() <= order.size())
        emit UnablePrintOneByOne();
    for (int g = 0; g + 1 < bounds.size(); ++g) {
        PrintGroup group;
        for (int p = bounds.at(g); p < bounds.at(g + 1) && p < order.size(); ++p)
            group.append(qMakePair(order.at(p), p));
        groups.append(group);
    }
    return groups;
}

// Kept within 0 to 2 because appendGroupBlock knows two sets of extruder settings, the first
// extruder's and the second's.
int CSlicer::extruderCount() const
{
    return qBound(0, m_pProfile->m_PreferenceSettings.ExtruderCount, 2);
}

bool CSlicer::isFilamentOn(int extruder) const
{
    return m_pProfile->getExpertSettings(extruder)->FilamentEnable;
}

bool CSlicer::hasPartWithFilamentOff(const CPrintableObject& obj) const
{
    for (int m = 0; m < obj.getMeshCount(); ++m) {
        if (!isFilamentOn(obj.getPrintingExtruder(m, extruderCount())))
            return true;
    }
    return false;
}

// The number is read from the first extruder's settings. One outside the machine's extruders
// becomes -1, which equals no k in the loops, so no support mesh is handed over.
int CSlicer::supportExtruder()
{
    const int k = m_pProfile->getExpertSettings(0)->SupportExtruderNr;
    return k >= 0 && k < m_pProfile->m_PreferenceSettings.ExtruderCount ? k : -1;
}

QString CSlicer::modelName(int object, int extruder, bool support) const
{
    // Object 3 on extruder 1 ends in "_3_1.bin", its supports in "_3_1s.bin". One arg() call fills
    // all places in a single pass, so a percent sign in the base path is not taken for a place
    // marker.
    return QString(support ? "%1_%2_%3s.%4" : "%1_%2_%3.%4")
        .arg(m_sModelBase, QString::number(object), QString::number(extruder),
             QLatin1String(m_bEngineFound ? "bin" : "stl"));
}

void CSlicer::appendModelEntries(QStringList* entries, CPrintableObject* obj, int number, int k, int supportExtruder)
{
    const QString name = modelName(number, k, false);
    // An entry is added only when the save reports success, so an object with nothing for this
    // extruder leaves the list as it was.
    if (saveMeshesForEngine(obj, k, extruderCount(), name, m_bEngineFound))
        *entries << "-l" << name << m_pProfile->getMeshSettingsList(k);
    if (k != supportExtruder)
        return;
    const QString supports = modelName(number, k, true);
    if (saveSupportsForEngine(obj, supports, m_bEngineFound)) {
        *entries << "-l" << supports << "-s"
                 << "support_mesh=true"
                 << "-s" << QString("extruder_nr=%1").arg(k);
    }
}

QVector<int> CSlicer::appendGroupBlock(QStringList* args, const QVector<QStringList>& entries)
{
    QVector<int> used;
    for (int k = 0; k < entries.size(); ++k) {
        // An extruder whose filament is off drops out here, after its model files were written; a
        // group left with no extruder yields an empty block.
        if (!entries.at(k).isEmpty() && isFilamentOn(k))
            used.append(k);
    }
    // The settings of every used extruder come before the first model, hence two passes instead of
    // one.
    for (int k : qAsConst(used))
        *args << extruderSwitch(k)
              << m_pProfile->getSettingsList(k == 0 ? CProfile::ExtruderSettings : CProfile::SecondExtruderSettings);
    for (int k : qAsConst(used))
        *args << extruderSwitch(k) << entries.at(k);
    return used;
}

QSet<int> CSlicer::engineSupportExtruders()
{
    if (m_pProfile->getBaseSettings(0)->supportType == kNoSupport)
        return {};
    // Here -1 falls back to extruder 0, unlike in appendModelEntries, where it matches none.
    const int k = qMax(supportExtruder(), 0);
    return isFilamentOn(k) ? QSet<int>{k} : QSet<int>{};
}

// More than one extruder decides for the dual machine first; the heated bed counts only with a
// single one.
QString CSlicer::machineDefinitionFile(QString* failure) const
{
    const preferenceSettings& prefs = m_pProfile->m_PreferenceSettings;
    return CGlobalSettings::unpackMachineDefinition(
        prefs.ExtruderCount > 1 ? CGlobalSettings::MachineDual
                                : (prefs.HeatedBed ? CGlobalSettings::MachinePlus : CGlobalSettings::MachineSingle),
        failure);
}

QStringList CSlicer::buildArguments()
{
    m_sDefinitionsFailure.clear();
    QStringList args{"slice", "-v", "-p", "-j", machineDefinitionFile(&m_sDefinitionsFailure), "-o", m_sGCodeFile};
    args << m_pProfile->getSettingsList(CProfile::GlobalSettings);
    // parseErrorOutput adds each group's layer count to this total, so a leftover 120 would turn
    // an 80-layer run into 200.
    m_iLayerCount = 0;

    const int extruders = extruderCount();
    const int support = supportExtruder();
    const QVector<PrintGroup> groups = printGroups();
    int blocks = 0;
    // The engine's own supports have no model entry, so their extruder is counted from the start.
    QSet<int> printing = engineSupportExtruders();
    for (const PrintGroup& group : groups) {
        QVector<QStringList> entries(extruders);
        for (int k = 0; k < extruders; ++k) {
            for (const auto& entry : group) {
                CPrintableObject* obj = m_pScene->getObject(entry.first);
                if (obj && m_pScene->isInsidePlatform(obj))
                    appendModelEntries(&entries[k], obj, entry.second, k, support);
            }
        }
        // A group whose models all stay off the plate gets no block: the
        // engine skips an empty group, and when that is the first, it writes
        // the next one without the head and start G-code.
        QStringList block;
        for (int k : appendGroupBlock(&block, entries))
            printing.insert(k);
        if (block.isEmpty())
            continue;
        // Only groups with a block are counted: if the first of three is empty, the second goes
        // without "--next" and the third gets it.
        if (blocks++ > 0)
            args << "--next" << m_pProfile->getSettingsList(CProfile::GlobalSettingsWithoutMachine);
        args << block;
    }
    // Taken before the adhesion extruder is added: models on extruder 0 with adhesion on 1 leave
    // this false, yet allow the tower below.
    m_bGroupsOnManyExtruders = blocks > 1 && printing.size() > 1;
    // The engine primes on the tower in a run that prints with both extruders,
    // the adhesion's among them.
    if (blocks > 0)
        printing.insert(m_pProfile->getAdhesionExtruder());
    m_bPrintsTower = m_pScene->getPrimeTower().enabled && printing.size() > 1;
    return args;
}

// Writes all models into one file and returns an empty list when it cannot be opened. Each group
// adds "--", and each extruder with vertices adds "#" and one run of data to the file.
QStringList CSlicer::buildLegacyArguments()
{
    QStringList args{"-v", "-p"};
    args << m_pProfile->getSettingsList(CProfile::LegacySettings);
    args << "-o" << m_sGCodeFile << "-b" << m_sModelBase;
    m_iLayerCount = 0;

    QFile file(m_sModelBase);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << m_sModelBase + " doesn't exist";
        return QStringList();
    }
    QDataStream out(&file);
    // QDataStream defaults to big-endian and double precision; with both changed, a vertex takes
    // 12 bytes.
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);

    const int extruders = extruderCount();
    const int support = supportExtruder();
    const QVector<PrintGroup> groups = printGroups();
    for (const PrintGroup& group : groups) {
        args << "--";
        for (int k = 0; k < extruders; ++k) {
            QVector<const mesh*> meshes;
            for (const auto& entry : group) {
                CPrintableObject* obj = m_pScene->getObject(entry.first);
                if (!obj || !m_pScene->isInsidePlatform(obj))
                    continue;
                for (int i = 0; i < obj->getMeshCount(); ++i) {
                    if (obj->getPrintingExtruder(i, extruders) == k && obj->getMesh(i))
                        meshes.append(obj->getMesh(i));
                }
                // Supports join the same run as the models of their extruder, without a "#" of
                // their own.
                if (k != support)
                    continue;
                for (int r = 0; r < obj->getSupportCount(); ++r) {
                    if (obj->getSupport(r)->getMesh())
                        meshes.append(obj->getSupport(r)->getMesh());
                }
            }
            quint32 vertices = 0;
            for (const mesh* m : qAsConst(meshes))
                vertices += quint32(qMax(m->getVertexCount(), 0));
            // Skipping both the "#" and the count keeps the marks on the command line in step with
            // the runs in the file.
            if (vertices == 0)
                continue;
            args << "#";
            out << vertices;
            for (const mesh* m : qAsConst(meshes)) {
                const QVector<glm::vec3>& points = m->getTransformedVertices();
                const int count = m->processedCount();
                for (int v = 0; v < count; ++v)
                    out << points.at(v).x << points.at(v).y << points.at(v).z;
            }
        }
        args << "-s"
             << "autoCenter=0";
    }
    return args;
}
