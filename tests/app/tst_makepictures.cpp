/*
 * Runs the picture tool as a separate process against a theme directory and judges it by exit
 * code, error output and the files it leaves. One test runs it twice on the real theme and
 * compares digests of the results; the other feeds it a theme built on the spot that must make it
 * fail. Both go through run() and write only to temporary directories.
 */
#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The build's picture tool: deterministic output, and a build stopped by
// name when the theme lacks an icon or an icon draws nothing.
class tst_makepictures : public QObject
{
    Q_OBJECT
private slots:
    void deterministic();
    void brokenTheme_data();
    void brokenTheme();

private:
    struct Run
    {
        // The tool's own exit code, or -1 if it crashed, failed to start or ran past the time
        // limit.
        int exitCode;
        QString errors;
    };
    static Run run(const QString& theme, const QString& output, const QString& sources);
    static QMap<QString, QByteArray> digests(const QString& dir);
};

tst_makepictures::Run tst_makepictures::run(const QString& theme, const QString& output, const QString& sources)
{
    QProcess tool;
    tool.start(QStringLiteral(KORV_MAKE_PICTURES), {theme, output, sources});
    // Waits up to 60 seconds; the result is also false when the tool could not be started.
    if (!tool.waitForFinished(60000))
        return {-1, QStringLiteral("did not finish")};
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromLocal8Bit(tool.readAllStandardError())};
}

QMap<QString, QByteArray> tst_makepictures::digests(const QString& dir)
{
    // Keyed by path relative to dir, so first/out/Images/settings.png and
    // second/out/Images/settings.png both become "settings.png" and the maps can be compared
    // directly. A directory that doesn't exist gives an empty map.
    QMap<QString, QByteArray> result;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            result.insert(QDir(dir).relativeFilePath(file.fileName()),
                          QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
    }
    return result;
}

void tst_makepictures::deterministic()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());

    for (QTemporaryDir* dir : {&first, &second}) {
        const Run result = run(QStringLiteral(KORV_ICON_THEME_DIR), dir->filePath("out"), dir->filePath("sources"));
        QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
    }

    const QMap<QString, QByteArray> pictures = digests(first.filePath("out/Images"));
    // Without this check, two runs that wrote no pictures would compare equal and pass.
    QVERIFY(pictures.contains("settings.png") && pictures.contains("settings@2x.png"));
    QCOMPARE(digests(second.filePath("out/Images")), pictures);
    QVERIFY(QFile::exists(first.filePath("sources/configure.svg")));
    QVERIFY(QFile::exists(first.filePath("out/contact-sheet.png")));
}

void tst_makepictures::brokenTheme_data()
{
    QTest::addColumn<QByteArray>("configureSvg"); // empty: the icon is missing
    QTest::addColumn<QString>("message");

    QTest::newRow("missing icon") << QByteArray() << "icon \"configure\" not found";
    // A valid SVG with no shapes: the icon is found, so the failure has to come from rendering it.
    QTest::newRow("empty icon") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 22 22\"/>")
                                << "(icon \"configure\") renders empty";
}

void tst_makepictures::brokenTheme()
{
    QFETCH(QByteArray, configureSvg);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("theme/actions/22"));
    // For the missing icon row the directory stays empty, so the theme itself still exists.
    if (!configureSvg.isEmpty()) {
        QFile svg(dir.filePath("theme/actions/22/configure.svg"));
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write(configureSvg);
    }

    const Run result = run(dir.filePath("theme"), dir.filePath("out"), dir.filePath("sources"));

    // Exactly 1, not just nonzero: a crash or timeout comes back from run() as -1 and must not
    // pass as a reported error.
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errors.contains(message), qPrintable(result.errors));
}

QTEST_GUILESS_MAIN(tst_makepictures)
#include "tst_makepictures.moc"
