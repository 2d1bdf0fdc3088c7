/*
 * Starts the Qt application and puts the user's language in place. The constructor reads the
 * stored preferences, then has loadTranslations turn the preferred language into a code, load the
 * program's own .qm file and pass the code on to loadQtTranslations. The three translators are
 * members, so they live as long as the application they are installed in.
 */
#include "app/CApplication.h"

#include "app/CGlobalSettings.h"
#include "app/preferenceLoader.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

#include <utility>

CApplication::CApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    preferenceSettings record;
    preferenceLoader().loadCurrentPreference(&record);
    // Must come before loadTranslations, which looks for its files below appDir.
    CGlobalSettings::appDir = QCoreApplication::applicationDirPath();
    loadTranslations(record.Language, record.UsingDotDecimalMark);
    m_bDebugMode = record.DebugMode;
}

CApplication::~CApplication() = default;

CApplication* CApplication::getInstance()
{
    return static_cast<CApplication*>(QCoreApplication::instance());
}

// Any type other than 1 or 2 gives the program's own translator. The object keeps ownership of all
// three.
QTranslator* CApplication::getTranslator(int type)
{
    if (type == 1)
        return &m_qtTranslator;
    if (type == 2)
        return &m_qtBaseTranslator;
    return &m_appTranslator;
}

void CApplication::loadTranslations(const QString& language, bool dotDecimalMark)
{
    CGlobalSettings::scanTranslations();
    const QString code = languageCode(language);
    const QString dir = CGlobalSettings::getTranslationsDir();
    const QString appFile = QStringLiteral("%1%2_%3.qm").arg(dir, QStringLiteral("zuruduvudedadudoro"), code);
    // Without a program file for the code, Qt's translators and the number locale stay as they
    // were too.
    if (!QFile::exists(appFile))
        return;
    m_appTranslator.load(appFile);
    installTranslator(&m_appTranslator);
    loadQtTranslations(code);
    if (!dotDecimalMark)
        CGlobalSettings::numberLocaleName = code;
}

// Qt's own files come from the translations folder's "Qt" sub-folder, else
// from the system's Qt translations. Loading empties a translator first, so a
// language without Qt's files drops the last one's; each translator is
// installed again whether or not its file loaded.
void CApplication::loadQtTranslations(const QString& code)
{
    const QString programDir = CGlobalSettings::getTranslationsDir() + QStringLiteral("Qt") + QDir::separator();
    // For "de" these are qt_de and qtbase_de.
    const std::pair<QTranslator*, const char*> files[] = {{&m_qtTranslator, "qt_"}, {&m_qtBaseTranslator, "qtbase_"}};
    for (const auto& [translator, prefix] : files) {
        removeTranslator(translator);
        const QString name = prefix + code;
        if (QFile::exists(programDir + name + ".qm"))
            translator->load(programDir + name + ".qm");
        else
            translator->load(name, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
        installTranslator(translator);
    }
}

QString CApplication::languageCode(const QString& language)
{
    if (language != QLatin1String("sys"))
        return language;
    QString code = QLocale::system().name();
    const int underscore = code.indexOf('_');
    // "de_DE" has its underscore at 2 and becomes "de"; a name without one, such as "C", stays
    // whole.
    if (underscore > 0)
        code.truncate(underscore);
    return code;
}
