#include "CApplication.h"

#include "CGlobalSettings.h"
#include "preferenceLoader.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Loads Qt's own translation from the program's folder, or from the system's
// Qt translations when the program carries none.
void loadQtTranslation(QTranslator& translator, const QString& programFile, const QString& fileName)
{
    if (QFile::exists(programFile))
        translator.load(programFile);
    else
        translator.load(fileName, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
}

} // namespace

CApplication::CApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    preferenceSettings record;
    preferenceLoader().loadCurrentPreference(&record);
    CGlobalSettings::appDir = QCoreApplication::applicationDirPath();
    loadTranslations(record.Language, record.UsingDotDecimalMark);
    m_bDebugMode = record.DebugMode;
}

CApplication::~CApplication() = default;

CApplication* CApplication::getInstance()
{
    return static_cast<CApplication*>(QCoreApplication::instance());
}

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
    QString code = language;
    if (language == QLatin1String("sys")) {
        code = QLocale::system().name();
        const int underscore = code.indexOf('_');
        if (underscore > 0)
            code.truncate(underscore);
    }
    const QString dir = CGlobalSettings::getTranslationsDir();
    const QString appFile = QStringLiteral("%1%2_%3.qm").arg(dir, QStringLiteral("zuruduvudedadudoro"), code);
    if (!QFile::exists(appFile))
        return;
    m_appTranslator.load(appFile);
    installTranslator(&m_appTranslator);
    loadQtTranslation(m_qtTranslator, QStringLiteral("%1Qt%2qt_%3.qm").arg(dir, QDir::separator(), code),
                      "qt_" + code);
    installTranslator(&m_qtTranslator);
    loadQtTranslation(m_qtBaseTranslator, QStringLiteral("%1Qt%2qtbase_%3.qm").arg(dir, QDir::separator(), code),
                      "qtbase_" + code);
    installTranslator(&m_qtBaseTranslator);
    if (!dotDecimalMark)
        CGlobalSettings::numberLocaleName = code;
}
