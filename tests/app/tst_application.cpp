#include "CGlobalSettings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Whether a .ts file holds at least one finished, non-empty translation.
bool hasFinishedTranslation(const QString& path)
{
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
        QTest::newRow("sys under fr_CA") << "fr_CA.UTF-8" << "sys" << "0" << "Bonjour|fr|fr,ru|1";
        QTest::newRow("sys under C") << "C" << "sys" << "0" << "Hello||fr,ru|0";
        QTest::newRow("explicit ru") << "fr_FR.UTF-8" << "ru" << "0" << "Privet|ru|fr,ru|1";
        QTest::newRow("no program file") << "C" << "de" << "0" << "Hello||fr,ru|0";
        QTest::newRow("dot decimal mark") << "C" << "fr" << "1" << "Bonjour||fr,ru|1";
    }

    void translations()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QString, dotMark);
        QFETCH(QString, expected);
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", locale);
        env.insert("LANG", locale);
        probe.setProcessEnvironment(env);
        probe.start(QCoreApplication::applicationDirPath() + "/translation_probe", {language, dotMark});
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), expected);
    }

    // A language without a finished translation is not shipped: under its
    // locale the program then installs no translator and keeps the point.
    void shippedLanguagesAreTranslated()
    {
        const QDir sources(QStringLiteral(KORV_TRANSLATION_SOURCES));
        const QStringList files = sources.entryList({"*.ts"}, QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString& ts : files) {
            const QString qm = QStringLiteral(KORV_PROGRAM_DIR "/translations/") + QFileInfo(ts).completeBaseName()
                               + QStringLiteral(".qm");
            QVERIFY2(QFile::exists(qm) == hasFinishedTranslation(sources.filePath(ts)), qPrintable(ts));
        }
    }

    void languageLists()
    {
        CGlobalSettings::appDir = QCoreApplication::applicationDirPath();
        QCOMPARE(CGlobalSettings::getLanguageNames().size(), 2);
        QCOMPARE(CGlobalSettings::getLanguageCode(0), QString("fr"));
        QCOMPARE(CGlobalSettings::getLanguageCode(1), QString("ru"));
        QCOMPARE(CGlobalSettings::getLanguageCode(-1), QString("sys"));
        QCOMPARE(CGlobalSettings::getLanguageCode(2), QString("sys"));
        QCOMPARE(CGlobalSettings::languageNames.first(), QLocale("fr").nativeLanguageName());
    }
};

QTEST_GUILESS_MAIN(TestApplication)
#include "tst_application.moc"
