/*
 * Queues project entries, builds file-dialog filters and hands STL reads and writes on to the STL
 * code, keeping the outcome for the caller. load() first settles whether a password stops the job
 * and then goes through loadStl(), as loadNext() does with the first queued path. loadStl() also
 * tries the support file beside the model, whose refusal is kept apart from the model's own error.
 * The queue is three lists that are taken from separately.
 */
#include "model/MeshLoader.h"

#include "model/CPrintableObject.h"
#include "model/StlCipher.h"
#include "model/StlLoader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

MeshLoader::MeshLoader(QObject* parent) : QObject(parent)
{}

MeshLoader::MeshLoader(const QStringList& entries, QObject* parent) : QObject(parent)
{
    for (const QString& entry : entries)
        queueEntry(entry);
}

MeshLoader::~MeshLoader()
{
    // The connections still exist here: QObject drops them in its own destructor, which runs after
    // this body.
    emit progress(100);
}

void MeshLoader::queueEntry(const QString& entry)
{
    // An entry without "stl" in it is dropped whole, so none of the three lists gets an item for
    // it.
    if (!entry.contains(QLatin1String("stl")))
        return;
    // From the right: a Linux path may itself contain ":".
    const int flagColon = entry.lastIndexOf(QLatin1Char(':'));
    if (flagColon < 0) {
        m_pendingFiles.append(entry);
        return;
    }
    // The second colon from the right ends the path: "a:b/part.stl:12:1" gives "a:b/part.stl",
    // extruder 12 and merge flag 1. toInt() makes 0 of text that is no number.
    const int extruderColon = entry.lastIndexOf(QLatin1Char(':'), flagColon - 1);
    if (extruderColon < 0) {
        m_pendingFiles.append(entry.left(flagColon));
        m_pendingExtruders.append(entry.mid(flagColon + 1).toInt());
        m_pendingMergeFlags.append(0);
        return;
    }
    m_pendingFiles.append(entry.left(extruderColon));
    m_pendingExtruders.append(entry.mid(extruderColon + 1, flagColon - extruderColon - 1).toInt());
    m_pendingMergeFlags.append(entry.mid(flagColon + 1).toInt());
}

QString MeshLoader::getOpenFilter() const
{
    QString filter = tr("Mesh files (");
    // The last extension closes the bracket and starts the next filter, so "stl" alone gives,
    // untranslated, "Mesh files ( *.stl *.STL);;STL Files (*.stl *.STL)".
    for (int i = 0; i < m_readExtensions.size(); ++i) {
        const QString& e = m_readExtensions.at(i);
        filter += QStringLiteral(" *.%1 *.%2").arg(e, e.toUpper());
        filter += i + 1 == m_readExtensions.size() ? QStringLiteral(");;") : QStringLiteral(" ");
    }
    QStringList single;
    for (const QString& e : m_readExtensions)
        single << tr("%1 Files (*.%2 *.%3)").arg(e.toUpper(), e, e.toUpper());
    return filter + single.join(QStringLiteral(";;"));
}

QString MeshLoader::getSaveFilter() const
{
    QStringList filters;
    for (const QString& e : m_writeExtensions)
        filters << tr("%1 Files (*.%2)").arg(e.toUpper(), e);
    return filters.join(QStringLiteral(";;"));
}

QString MeshLoader::getWriteExtensions() const
{
    return m_writeExtensions.join(QStringLiteral(", "));
}

bool MeshLoader::load(CPrintableObject* obj, QString file, QString ext)
{
    m_pObject = obj;
    m_sCurrentFile = file;
    // Settled before any reading, so a stopped job leaves the mesh and m_sError as they were; the
    // caller learns the cause from passwordStop().
    m_passwordStop = passwordStopFor(file, ext);
    if (m_passwordStop != PasswordStop::None)
        return false;
    if (ext.contains(QLatin1String("stl")))
        return loadStl(obj, file);
    if (ext.contains(QLatin1String("obj")))
        qDebug() << "Sorry, this feature is not yet implemented.";
    m_sError = QCoreApplication::translate("StlLoader", "it is not an STL file");
    return false;
}

MeshLoader::PasswordStop MeshLoader::passwordStopFor(const QString& file, const QString& ext) const
{
    if (!m_bPasswordCheck)
        return PasswordStop::None;
    // isEncryptedStl() would not do here: it resets the process-wide password and flag, which the
    // loader made in loadStl() copies into its cipher.
    if (stlPassword().isEmpty())
        return hasStlEncryptionMark(file, ext) ? PasswordStop::Missing : PasswordStop::None;
    return checkStlPassword(file, ext) ? PasswordStop::None : PasswordStop::Wrong;
}

bool MeshLoader::loadNext(CPrintableObject* obj)
{
    m_pObject = obj;
    if (m_pendingFiles.isEmpty())
        return false;
    // Only the path leaves the queue; the entry's extruder and merge flag wait for
    // takeNextExtruder() and takeNextMergeFlag().
    m_sCurrentFile = takeNextFile();
    return loadStl(obj, m_sCurrentFile);
}

bool MeshLoader::loadStl(CPrintableObject* obj, QString file)
{
    StlLoader loader;
    connect(&loader, &StlLoader::progress, this, &MeshLoader::progress);
    const bool ok = loader.loadMesh(obj, file);
    m_sError = loader.errorText();
    const QString supports = supportFileName(file);
    // Cleared first, so that no refusal of an earlier model outlives this load. When
    // loadSupports() returns false without a reason, nothing is reported.
    m_sSupportRefusal.clear();
    QString refusal;
    if (obj && !supports.isEmpty() && !obj->loadSupports(supports, m_fMachineHeight, m_fFirstLayerHeight, &refusal)
        && !refusal.isEmpty())
        m_sSupportRefusal = refusalText(supports, refusal);
    return ok;
}

QString MeshLoader::refusalText(const QString& supportFile, const QString& reason)
{
    return tr("The supports in %1 were not loaded: %2.").arg(QFileInfo(supportFile).fileName(), reason);
}

QString MeshLoader::refuseDistantRods(CPrintableObject* obj, const QString& modelFile)
{
    // The reason is asked for while the rods are still on obj; a null obj counts as having none.
    const QString reason = obj ? obj->distantRodReason() : QString();
    if (reason.isEmpty())
        return QString();
    obj->removeAllSupports();
    return refusalText(supportFileName(modelFile), reason);
}

QString MeshLoader::getNextFile() const
{
    return m_pendingFiles.value(0);
}

QString MeshLoader::takeNextFile()
{
    return m_pendingFiles.isEmpty() ? QString() : m_pendingFiles.takeFirst();
}

int MeshLoader::takeNextExtruder()
{
    return m_pendingExtruders.isEmpty() ? 0 : m_pendingExtruders.takeFirst();
}

int MeshLoader::takeNextMergeFlag()
{
    return m_pendingMergeFlags.isEmpty() ? 0 : m_pendingMergeFlags.takeFirst();
}

bool MeshLoader::save(CPrintableObject* obj, const QString& file, const QString& ext, bool withSupports, int extruder)
{
    m_pObject = obj;
    m_sCurrentFile = file;
    if (!ext.contains(QLatin1String("stl")))
        return false;
    // A negative extruder saves the meshes of all extruders.
    return saveObjectAsStl(obj, file, withSupports, extruder);
}

QString MeshLoader::fileSuffix(const QString& path)
{
    // "Part.v2.STL" gives "v2.stl", which the contains() tests of load() and save() still take as
    // STL.
    return QFileInfo(path).completeSuffix().toLower();
}

QString MeshLoader::supportFileName(const QString& modelFile)
{
    // Only the file name counts: folders such as "~/.local" have dots too.
    const QString name = QFileInfo(modelFile).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    // The folder part is kept as given, so a relative path stays relative: "a.b/part.v2.stl"
    // becomes "a.b/part.v2.sup".
    return modelFile.left(modelFile.size() - name.size()) + name.left(dot + 1) + QStringLiteral("sup");
}
