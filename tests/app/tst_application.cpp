/*
 * Checks which translations the program installs for a locale and a language preference, and which
 * languages it ships and lists. The translation tests start a probe as a child process, because
 * the locale comes from the environment and is needed before the application object exists. The
 * probe prints one line, which is compared whole with the expected fields joined by "|". The
 * remaining tests look at the translation files and the language list within this process.
 */
#include "app/CGlobalSettings.h"
#include "qtStandardTexts.h"

#include <QCoreApplication>
#include <QProcess>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Whether a .ts file holds at least one finished, non-empty translation.
bool hasFinishedTranslation(const QString& path)
{
    // A translation with a type attribute is unfinished or out of use and is passed over. The
    // order of the conditions matters, since readElementText moves the reader on and must run only
    // on a matching element. Child elements are included because plural forms are stored in them.
    // Malformed XML ends the loop as the end of the file does.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("translation")
            && !xml.attributes().hasAttribute(QLatin1String("type"))
            && !xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed().isEmpty())
            return true;
    }
    return false;
}

// Runs a translation probe under a locale with the given language preference.
QString runProbe(const QString& probe, const QString& locale, const QString& language, const QString& dotMark)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL takes precedence over LANG and the other locale variables, so the tester's own locale
    // has no say.
    env.insert("LC_ALL", locale);
    env.insert("LANG", locale);
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationDirPath() + '/' + probe, {language, dotMark});
    // A failure is returned as text, so the caller's comparison fails and shows the probe's error
    // output.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return "probe failed: " + QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT
private slots:
    void translations_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("dotMark");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("qtTexts");
        const QString english = "OK/Cancel/&Yes/&No/Look in:";
        // The expected French comes from the Qt translations installed on this system, so the rows
        // hold for whatever wording that Qt has.
        const QString french = installedQtStandardTexts("fr").join('/');
        // The fields are the translated "Hello", the number locale, the language codes found and
        // whether Qt's own translation was loaded.
        QTest::newRow("sys under fr_CA") << "fr_CA.UTF-8"
                                         << "sys"
                                         << "0"
                                         << "Bonjour|fr|fr,ru|1" << french;
        QTest::newRow("sys under C") << "C"
                                     << "sys"
                                     << "0"
                                     << "Hello||fr,ru|0" << english;
        // Qt's files in the translations folder stand in for the system's.
        QTest::newRow("explicit ru") << "fr_FR.UTF-8"
                                     << "ru"
                                     << "0"
                                     << "Privet|ru|fr,ru|1"
                                     << "OK/Otmena/&Yes/&No/Smotret v:";
        // There are only fr and ru files here, so de falls back to English with no number locale.
        QTest::newRow("no program file") << "C"
                                         << "de"
                                         << "0"
                                         << "Hello||fr,ru|0" << english;
        // The dot preference empties the number locale but leaves the French texts in place.
        QTest::newRow("dot decimal mark") << "C"
                                          << "fr"
                                          << "1"
                                          << "Bonjour||fr,ru|1" << french;
    }

    void translations()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QString, dotMark);
        QFETCH(QString, expected);
        QFETCH(QString, qtTexts);
        QCOMPARE(runProbe("translation_probe", locale, language, dotMark), expected + '|' + qtTexts);
    }

    // The program's languages under their own locales: its file beside it and
    // Qt's own texts from the system's Qt translations.
    void shippedLanguages_data()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : {"de", "es", "fr", "it", "ja", "ru"})
            QTest::newRow(code) << code;
    }

    void shippedLanguages()
    {
        QFETCH(QString, code);
        const QStringList qtTexts = installedQtStandardTexts(code);
        // Entry 1 is the text for Cancel. Still being English, it shows that the system lacks the
        // translation, which is clearer than a failed comparison later.
        QVERIFY2(qtTexts[1] != "Cancel", "the system's Qt translation is missing");
        // The locale is built from the code, such as de_DE.UTF-8 for de. "Hello" stays English
        // because the shipped files do not translate the probe's text.
        QCOMPARE(runProbe("shipped/translation_probe", QLocale(code).name() + ".UTF-8", "sys", "0"),
                 QStringLiteral("Hello|%1|de,es,fr,it,ja,ru|1|%2").arg(code, qtTexts.join('/')));
    }

    // A language without a finished translation is not shipped: under its
    // locale the program then installs no translator and keeps the point.
    void shippedLanguagesAreTranslated()
    {
        const QDir sources(QStringLiteral(KORV_TRANSLATION_SOURCES));
        const QStringList files = sources.entryList({"*.ts"}, QDir::Files);
        // With no sources found, the loop would check nothing and the test would pass.
        QVERIFY(!files.isEmpty());
        for (const QString& ts : files) {
            const QString qm = QStringLiteral(KORV_PROGRAM_DIR "/translations/") + QFileInfo(ts).completeBaseName()
                               + QStringLiteral(".qm");
            // The comparison works both ways: a .qm file without a finished translation fails, and
            // so does a finished translation without its .qm file.
            QVERIFY2(QFile::exists(qm) == hasFinishedTranslation(sources.filePath(ts)), qPrintable(ts));
        }
    }

    void languageLists()
    {
        CGlobalSettings::appDir = QCoreApplication::applicationDirPath();
        QCOMPARE(CGlobalSettings::getLanguageNames().size(), 2);
        QCOMPARE(CGlobalSettings::getLanguageCode(0), QString("fr"));
        QCOMPARE(CGlobalSettings::getLanguageCode(1), QString("ru"));
        // An index on either side of the two languages gives "sys", the system's language.
        QCOMPARE(CGlobalSettings::getLanguageCode(-1), QString("sys"));
        QCOMPARE(CGlobalSettings::getLanguageCode(2), QString("sys"));
        QCOMPARE(CGlobalSettings::languageNames.first(), QLocale("fr").nativeLanguageName());
    }
};

QTEST_GUILESS_MAIN(TestApplication)
#include "tst_application.moc"
