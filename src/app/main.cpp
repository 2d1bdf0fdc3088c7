#include "CGlobalSettings.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    CGlobalSettings globalSettings;
    CGlobalSettings::loadSettings();
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    const int rc = app.exec();
    CGlobalSettings::saveSettings();
    return rc;
}
