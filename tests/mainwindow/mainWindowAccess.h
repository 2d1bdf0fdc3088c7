/*
 * Lets a test drive a live main window from inside and feed it model files built in memory. The
 * accessor struct works on a window the test owns, so jobs, queues and widgets are the real ones
 * and a change made through it takes effect in the window. The STL builders return whole files as
 * bytes: facet corners go in as nine floats each, and the larger fixtures are put together from
 * the same 84-byte head and 50-byte records. The bytes reach the window by way of writeFile and a
 * path.
 */
#pragma once

// Test access to the main window's members, and small STL fixtures.

#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowStartup.h"
#include "model/CPrintableObject.h"
#include "model/MeshLoader.h"
#include "model/StlCipher.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileWatcher.h"
#include "slicing/CSlicer.h"
#include "ui_MainWindow.h"
#include "workspace/CBalloonTip.h"
#include "workspace/glWidgetContainer.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>
#include <QtEndian>

#include <cmath>
#include <vector>

// Its methods are const although many hand out modifiable objects: only the pointer is held, so
// constness does not extend to the window.
struct MainWindowAccess
{
    // Not owned, and not checked by the methods. It may start as null, but must point to a living
    // window before a method is called, and be set again when a test makes a new window.
    MainWindow* w;

    Ui::MainWindow* ui() const { return w->ui; }
    glWidgetContainer* workspace() const { return w->workspace(); }
    scene* plate() const { return w->m_pScene; }
    CProfile* profile() const { return w->m_pProfile; }
    CProfileWatcher* watcher() const { return w->m_pProfileWatcher; }
    CSlicer* slicer() const { return w->m_pSlicer; }
    QUndoStack* undoStack() const { return w->m_pUndoStack; }
    QProgressBar* progressBar() const { return w->m_pProgressBar; }
    QTimer* progressTimer() const { return w->m_pProgressTimer; }
    QAction* const* recentFiles() const { return w->m_recentFileActions; }
    QAction* const* recentProjects() const { return w->m_recentProjectActions; }
    QList<WriteFailure> saveOnQuit() const { return w->saveOnQuit(); }
    bool busy() const { return w->m_bBusy; }
    void setBusy(bool busy) { w->setBusy(busy); }
    // A reference to the window's own queue, not a copy: what a test adds or removes here changes
    // what waitIdle waits for.
    QStringList& pending() const { return w->m_pendingModelFiles; }
    QString& projectFileName() const { return w->m_sProjectFileName; }
    // The future is looked at only once a watcher exists, so this is false before the first job.
    bool jobRunning() const { return w->m_pFutureWatcher && !w->m_future.isFinished(); }
    QFutureWatcher<bool>* jobWatcher() const { return w->m_pFutureWatcher; }
    int fileSavedReceivers() const { return w->receivers(SIGNAL(fileSaved())); }
    CPrinterController* printer() const { return w->m_pPrinterController; }
    CControlForm* controlForm() const { return w->m_pControlForm; }
    CMjpegWebForm* cameraForm() const { return w->m_pCameraForm; }
    QString sendFileName() const { return w->m_sSendFileName; }
    QPushButton* dashboardButton() const { return w->m_pDashboardButton; }
    bool openStartFiles(const StartFiles& files) { return w->openStartFiles(files); }
    void removeFolderContents(const QString& dir) { w->removeFolderContents(QDir(dir)); }
    bool loadLanguage(const QString& code) { return w->loadLanguage(code); }
    // No engine here: slicing results are given by hand, for the plate as each
    // request found it.
    void sliceByHand() const
    {
        // Call this once per window: the disconnect removes only the runSlicer link, so a second
        // call would connect keepSlicedPlate twice and run it twice for each request.
        QObject::disconnect(plate(), &scene::StartSlicer, slicer(), &CSlicer::runSlicer);
        QObject::connect(plate(), &scene::StartSlicer, slicer(), &CSlicer::keepSlicedPlate);
    }
    // Sleeps in the event loop, as the window does, until the jobs and the
    // queued model files are done: the overload with a time limit would spin
    // and take a core from the job.
    void waitIdle() const
    {
        // Both conditions are needed, as queued files can remain while no job runs. Each pass
        // blocks until an event arrives, so a busy state that nothing ends hangs here; an idle
        // window returns at once.
        while (busy() || !pending().isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // The warning balloons open on the workspace, its message balloon aside.
    QList<CBalloonTip*> warnings() const
    {
        // isVisible is false while a parent is hidden, so the list stays empty unless the window
        // itself is shown.
        QList<CBalloonTip*> open;
        for (CBalloonTip* balloon : workspace()->findChildren<CBalloonTip*>())
            if (balloon->isVisible() && balloon != workspace()->getInfoBalloon())
                open << balloon;
        return open;
    }
};

// The texts a window's status bar shows from now on.
class StatusMessages
{
public:
    explicit StatusMessages(MainWindow* window) : m_spy(window->statusBar(), &QStatusBar::messageChanged) {}

    // Matches the whole text exactly. The record is not cleared, so a text shown once is still
    // found on later calls.
    bool showed(const QString& text) const
    {
        for (const QList<QVariant>& message : m_spy)
            if (message.at(0).toString() == text)
                return true;
        return false;
    }

private:
    QSignalSpy m_spy;
};

// The twelve facets of an axis-aligned box from lo to hi.
inline QVector<float> boxFacets(float x0, float y0, float z0, float x1, float y1, float z1)
{
    // Corners 0 to 3 run round the bottom, 4 to 7 lie above them in the same order.
    const float c[8][3] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0},
                           {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}};
    // With lo below hi on each axis the corners run counter-clockwise seen from outside, so
    // normals worked out from them point outward. Keep that order when editing.
    const int faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                              {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    QVector<float> v;
    for (const auto& f : faces)
        for (int i : f)
            v << c[i][0] << c[i][1] << c[i][2];
    return v;
}

// Eighty zero bytes, the facet count, then 50 bytes a facet: one box of 108 floats gives 84 + 12 *
// 50 = 684 bytes. Floats beyond a multiple of nine are dropped.
inline QByteArray binaryStlOf(const QVector<float>& vertices)
{
    QByteArray bytes(80, '\0');
    char c[4];
    const int facets = vertices.size() / 9;
    qToLittleEndian<qint32>(facets, c);
    bytes.append(c, 4);
    for (int f = 0; f < facets; ++f) {
        bytes.append(12, '\0');
        for (int i = 0; i < 9; ++i) {
            qToLittleEndian<float>(vertices.at(9 * f + i), c);
            bytes.append(c, 4);
        }
        bytes.append(2, '\0');
    }
    return bytes;
}

// A binary STL of `facets` facets (whole boxes): small boxes on a grid of
// perRow x perRow, stacked upward from z0.
inline QByteArray boxGridStl(int facets, int perRow, float z0 = 0)
{
    // Rounds down to whole boxes: 30 facets asked for give 2 boxes, and the count written is 24.
    const int boxes = facets / 12;
    QByteArray bytes = binaryStlOf({});
    qToLittleEndian<qint32>(boxes * 12, bytes.data() + 80);
    for (int b = 0; b < boxes; ++b) {
        // Boxes of 0.4 at a pitch of 0.5 leave gaps of 0.1, so none touch. With perRow 20, box 23
        // lies at x 1.5, y 0.5 on the first layer, and box 400 starts the second at z0 + 0.5.
        // perRow must not be zero.
        const float x = float(b % perRow) * 0.5f, y = float(b / perRow % perRow) * 0.5f;
        const float z = float(b / (perRow * perRow)) * 0.5f + z0;
        // Drops the single box's own header and count, leaving its 600 bytes of facets.
        bytes.append(binaryStlOf(boxFacets(x, y, z, x + 0.4f, y + 0.4f, z + 0.4f)).mid(84));
    }
    return bytes;
}

// A binary STL of a closed UV ball of the radius about (0, 0, radius):
// 4 x rings x rings facets.
inline QByteArray ballStl(int rings, float radius)
{
    const int sectors = 2 * rings;
    std::vector<float> points;
    // Both ends are included: the last point of a ring repeats the first, up to rounding, so s + 1
    // needs no wrap-around below.
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s <= sectors; ++s) {
            const double theta = 3.141592653589793 * r / rings, phi = 2 * 3.141592653589793 * s / sectors;
            points.push_back(float(radius * std::sin(theta) * std::cos(phi)));
            points.push_back(float(radius * std::sin(theta) * std::sin(phi)));
            points.push_back(float(radius + radius * std::cos(theta)));
        }
    const auto at = [&](int r, int s) { return &points[size_t(3 * (r * (sectors + 1) + s))]; };
    const qint32 facets = 2 * rings * sectors;
    // Filled with zeros, so the normals and the two closing bytes of each record can be skipped
    // over. Eight rings give 16 sectors, 256 facets and 12884 bytes.
    QByteArray bytes(84 + 50 * facets, '\0');
    char* out = bytes.data() + 80;
    qToLittleEndian<qint32>(facets, out);
    out += 4;
    // Moves the shared write position on by 12 + 36 + 2 = 50 bytes, exactly one record, so the
    // number of calls must match the facet count above.
    const auto facet = [&out](const float* a, const float* b, const float* c) {
        out += 12; // no normal
        for (const float* p : {a, b, c}) {
            qToLittleEndian<float>(p, 3, out);
            out += 12;
        }
        out += 2;
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < sectors; ++s) {
            // Two triangles for each patch, wound to face outward. At the poles one of the two
            // shrinks to no area, but it is still written and counted.
            facet(at(r, s), at(r + 1, s), at(r + 1, s + 1));
            facet(at(r, s), at(r + 1, s + 1), at(r, s + 1));
        }
    return bytes;
}

// The numbers are put in with plain place markers, which keep the decimal dot whatever the locale.
inline QByteArray asciiStlOf(const QVector<float>& vertices)
{
    QByteArray text = "solid box\n";
    for (int f = 0; f < vertices.size() / 9; ++f) {
        text += " facet normal 0 0 0\n  outer loop\n";
        for (int i = 0; i < 3; ++i)
            text += QString("   vertex %1 %2 %3\n")
                        .arg(vertices[9 * f + 3 * i])
                        .arg(vertices[9 * f + 3 * i + 1])
                        .arg(vertices[9 * f + 3 * i + 2])
                        .toLatin1();
        text += "  endloop\n endfacet\n";
    }
    return text + "endsolid box\n";
}

// Replaces an existing file. The folder must already exist, otherwise opening fails and the result
// is false.
inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened and an empty one both give an empty array.
inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An enciphered copy of a plain STL file, written by the model writer.
inline bool encipherStl(const QString& plain, const QString& out, const QString& password)
{
    // The password is not an argument of save but state set outside the loader, so the order
    // matters: the plain file is read before it is set, and it is cleared after saving even on
    // failure, so that it does not carry over into later work. A failed load skips the save, yet
    // the object is still deleted.
    CPrintableObject* obj = createPrintableObject(plain);
    MeshLoader loader;
    bool ok = loader.load(obj, plain, QStringLiteral("stl"));
    setStlPassword(password);
    ok = ok && loader.save(obj, out, QStringLiteral("stl"), false, -1);
    setStlPassword(QString());
    deletePrintableObject(obj);
    return ok;
}
