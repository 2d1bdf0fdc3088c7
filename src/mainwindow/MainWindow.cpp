#include "MainWindow.h"

#include "CGlobalSettings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QLocale>
#include <QMessageBox>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    resize(1375, 1008);
    if (!CGlobalSettings::numberLocaleName.isEmpty())
        setLocale(QLocale(CGlobalSettings::numberLocaleName));
    restoreWindowSettings();
}

MainWindow::~MainWindow()
{
    saveWindowSettings();
    CGlobalSettings::bMaxmized = isMaximized();
    CGlobalSettings::saveSettings();
    CGlobalSettings::removeTempDir();
}

void MainWindow::openFileOnStart()
{
    const QStringList arguments = QCoreApplication::arguments();
    for (int i = 0; i < arguments.size(); ++i)
        qDebug() << "The" << i << "th argument is" << arguments.at(i);
}

void MainWindow::onShowDebugModeMessage()
{
    QMessageBox::information(nullptr, QString(),
                             QStringLiteral("Debugging information will be stored to the file:\n%1")
                                 .arg(CGlobalSettings::debugLogFileName),
                             QMessageBox::Ok);
}

QString MainWindow::windowSettingsPath() const
{
    return CGlobalSettings::dataDir + "/windows" + "/" + "mwsettings.dat";
}

// "mwsettings.dat": one length byte, the geometry block, then the window state.
void MainWindow::saveWindowSettings()
{
    QFile file(windowSettingsPath());
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << tr("Failed to open %1\n%2").arg(file.fileName(), file.errorString());
        return;
    }
    const QByteArray geometry = saveGeometry();
    const QByteArray state = saveState(0);
    const char length = static_cast<char>(geometry.size() & 0xff);
    if (!file.putChar(length) || file.write(geometry) != geometry.size() || file.write(state) != state.size())
        qDebug() << tr("Error writing to %1\n%2").arg(file.fileName(), file.errorString());
}

void MainWindow::restoreWindowSettings()
{
    QFile file(windowSettingsPath());
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << tr("Failed to open %1\n%2").arg(file.fileName(), file.errorString());
        return;
    }
    char length = 0;
    if (!file.getChar(&length)) {
        qDebug() << tr("Error reading %1").arg(file.fileName());
        return;
    }
    const int geometrySize = static_cast<unsigned char>(length);
    const QByteArray geometry = file.read(geometrySize);
    const QByteArray state = file.readAll();
    if (geometry.size() < geometrySize || state.isEmpty() || !restoreGeometry(geometry) || !restoreState(state, 0))
        qDebug() << tr("Error reading %1").arg(file.fileName());
}
