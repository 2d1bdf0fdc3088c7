// Builds the application object with the given language preference and prints
// what it installed: "<translated Hello>|<numberLocaleName>|<codes>|<qtbase loaded>|<Qt's texts>",
// Qt's standard texts joined by "/".
#include "app/CApplication.h"
#include "app/CGlobalSettings.h"
#include "app/preferenceLoader.h"
#include "qtStandardTexts.h"

#include <cstdio>

int main(int argc, char* argv[])
{
    CGlobalSettings globalSettings;
    preferenceSettings record;
    record.Language = QString::fromUtf8(argv[1]);
    record.UsingDotDecimalMark = QByteArray(argv[2]) == "1";
    preferenceLoader().saveCurrentPreference(&record);
    CApplication app(argc, argv);
    const QString line = QStringLiteral("%1|%2|%3|%4|%5")
                             .arg(QCoreApplication::translate("Probe", "Hello"), CGlobalSettings::numberLocaleName,
                                  CGlobalSettings::languageCodes.join(','), app.getTranslator(2)->isEmpty() ? "0" : "1",
                                  qtStandardTexts().join('/'));
    std::printf("%s\n", line.toUtf8().constData());
    return 0;
}
