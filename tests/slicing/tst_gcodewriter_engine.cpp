// The final writer on real engine output: the launcher in the program folder
// and the engine slice a plate, then the job writes the user's file.
#include "installedEngine.h"
#include "slicerFixtures.h"

#include "eventWait.h"

#include "app/CGlobalSettings.h"
#include "model/scene.h"
#include "profiles/CProfile.h"
#include "profiles/profileLoader.h"
#include "slicing/CSlicer.h"

#include <QFutureWatcher>
#include <QSignalSpy>
#include <QtConcurrent>
#include <QtTest>

#include <memory>

namespace {

// Latin-1 maps each byte to one character, so no byte is lost in decoding. The empty piece after a
// final line end is removed, which makes size() the number of lines; a file that cannot be opened
// gives an empty list.
QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Counts lines, not occurrences: a line that holds the text twice adds one.
int countContaining(const QStringList& lines, const QString& text)
{
    int n = 0;
    for (const QString& line : lines)
        n += line.contains(text);
    return n;
}

} // namespace

class tst_gcodewriter_engine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void userFileFromEngineOutput();
    void groupsSplitInEngineOutput();

private:
    // Slices the plate; true when the run made G-code.
    bool slice();
    // Runs the job the way the main window does; the user's file's lines.
    bool save(QStringList* lines);
    QString engineOutput() const { return CGlobalSettings::tempDir + QStringLiteral("/temp.gcode"); }

    // The slicer is given plain pointers to the scene and the profile, which the test owns; both
    // must outlive it.
    std::unique_ptr<scene> m_scene;
    std::unique_ptr<CProfile> m_profile;
    std::unique_ptr<CSlicer> m_slicer;
    QScopedPointer<QTemporaryDir> m_userDir;
};

void tst_gcodewriter_engine::initTestCase()
{
    // The returned text says what is missing, and an empty one means the engine can run. A failure
    // here keeps the test functions from running at all.
    const QString missing = useInstalledEngine();
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void tst_gcodewriter_engine::init()
{
    m_scene.reset(new scene);
    m_profile.reset(new CProfile);
    loadDefaultProfile(m_profile.get());
    m_userDir.reset(new QTemporaryDir);
    QVERIFY(m_userDir->isValid());
}

void tst_gcodewriter_engine::cleanup()
{
    // The slicer goes first because it was built on the two objects released after it.
    m_slicer.reset();
    m_scene.reset();
    m_profile.reset();
}

bool tst_gcodewriter_engine::slice()
{
    m_slicer.reset(new CSlicer(m_scene.get(), m_profile.get()));
    // The spy is set up before the start so that the signal cannot be missed. A run that takes
    // longer than 240 seconds counts as failed, as does one whose first signal argument is false.
    QSignalSpy done(m_slicer.get(), &CSlicer::SliceDone);
    m_slicer->runSlicer();
    return done.wait(240000) && done.first().at(0).toBool();
}

bool tst_gcodewriter_engine::save(QStringList* lines)
{
    auto* loader = new profileLoader;
    loader->m_sPrintTimeText = m_slicer->getPrintTimeText();
    loader->m_sFilamentText = m_slicer->getFilamentText();
    loader->m_meshNames = m_slicer->meshNames();
    const QString userFile = m_userDir->filePath(QStringLiteral("plate.gcode"));
    QSignalSpy progress(loader, &profileLoader::progress);
    QFutureWatcher<bool> watcher;
    // Watched before setFuture(), since a short job may finish at once.
    QSignalSpy finished(&watcher, &QFutureWatcherBase::finished);
    watcher.setFuture(QtConcurrent::run(loader, &profileLoader::saveGCode, userFile, engineOutput(),
                                        m_profile->m_PreferenceSettings.ExtruderCount > 1));
    const bool ended = finished.wait(60000);
    // result() would block until the job ends, so it is read only when the watcher has reported
    // the end within 60 seconds.
    const bool ok = ended && watcher.result();
    // The progress signals come queued from the pool thread.
    const bool reported =
        QTest::qWaitFor([&] { return !progress.isEmpty() && progress.last().at(0).toInt() == 100; }, kEventWaitMs);
    loader->close();
    if (!reported)
        return false;
    *lines = readLines(userFile);
    return ok;
}

void tst_gcodewriter_engine::userFileFromEngineOutput()
{
    CPrintableObject* cube = makePlacedBox(0, 0, 20, 5);
    // The model gets a full path as its name, yet the user's file must show only "cube.stl".
    cube->m_sName = m_userDir->filePath(QStringLiteral("cube.stl"));
    m_scene->addObject(cube, true);
    QVERIFY(slice());
    const QStringList engine = readLines(engineOutput());
    // Together with the two marker checks below this shows that the engine really wrote what the
    // writer has to remove. Without them the zero counts further down could pass on output that
    // never held these lines.
    QCOMPARE(countContaining(engine.mid(0, 10), QStringLiteral(";TIME:6666")), 1);
    QVERIFY(countContaining(engine, QStringLiteral("#P_TIME#")) > 0);
    QVERIFY(countContaining(engine, QStringLiteral("#F_AMNT#m #F_WGHT#g")) > 0);

    QStringList user;
    QVERIFY(save(&user));
    const QString time = m_slicer->getPrintTimeText();
    const QString filament = m_slicer->getFilamentText();
    QVERIFY(!time.isEmpty() && !filament.isEmpty());
    QCOMPARE(countContaining(user, QStringLiteral(";Print time: ") + time), 1);
    QCOMPARE(countContaining(user, QStringLiteral(";Filament used: ") + filament), 1);
    for (const char* gone :
         {";FLAVOR:", ";TIME:6666", ";Layer height:", "#P_TIME#", "#F_AMNT#m #F_WGHT#g", ";Filament cost: none"})
        QCOMPARE(countContaining(user, QString::fromLatin1(gone)), 0);
    // The header and the unknown cost go, everything else stays, in order.
    QVERIFY2(engine.size() - user.size() >= 5 && engine.size() - user.size() <= 6,
             qPrintable(QString::number(engine.size() - user.size())));
    QCOMPARE(user.last(), engine.last());
    QCOMPARE(countContaining(user, QStringLiteral(";LAYER:")), countContaining(engine, QStringLiteral(";LAYER:")));
    QCOMPARE(countContaining(user, QStringLiteral("\r")), 0);
    // The engine names the model by a file of the private temporary folder; the user's file by the model.
    QVERIFY(countContaining(engine, QStringLiteral(";MESH:") + CGlobalSettings::tempDir) > 0);
    QCOMPARE(countContaining(user, QStringLiteral(";MESH:cube.stl")),
             countContaining(engine, QStringLiteral(";MESH:") + CGlobalSettings::tempDir));
    QCOMPARE(countContaining(user, CGlobalSettings::tempDir), 0);
}

void tst_gcodewriter_engine::groupsSplitInEngineOutput()
{
    // Printing part by part makes the engine write one group for each of the three boxes, each
    // with its own ";LAYER:0".
    m_profile->getBaseSettings(0)->PrintPartsOneByOne = true;
    for (float x : {60.0f, 0.0f, -60.0f})
        m_scene->addObject(makePlacedBox(x, 0, 20, 3), true);
    QVERIFY(slice());
    const QStringList engine = readLines(engineOutput());
    QCOMPARE(countContaining(engine, QStringLiteral(";LAYER:0")), 3);

    QStringList user;
    QVERIFY(save(&user));
    // After the second and the third ";LAYER:0" the first travel comes in two
    // moves: the plate position, then the height.
    QCOMPARE(countContaining(user, QStringLiteral("G0 ")), countContaining(engine, QStringLiteral("G0 ")) + 2);
    int group = 0;
    for (int i = 0; i < user.size(); ++i) {
        // The counter moves only on a ";LAYER:0" line, because the left side of the condition
        // skips all others; the first such group is passed over as it stays unsplit.
        if (!user.at(i).contains(QLatin1String(";LAYER:0")) || ++group == 1)
            continue;
        int travel = i + 1;
        while (travel < user.size() && !user.at(travel).contains(QLatin1String("G0")))
            ++travel;
        // The search may run to the end of the file, so the index is checked before the travel and
        // the line after it are read.
        QVERIFY(travel + 1 < user.size());
        QVERIFY2(!user.at(travel).contains(QLatin1Char('Z')), qPrintable(user.at(travel)));
        QVERIFY2(user.at(travel + 1).startsWith(QLatin1String("G0 Z")), qPrintable(user.at(travel + 1)));
    }
    // Without this count the loop would pass even if it had found no group to check.
    QCOMPARE(group, 3);
}

QTEST_GUILESS_MAIN(tst_gcodewriter_engine)
#include "tst_gcodewriter_engine.moc"
