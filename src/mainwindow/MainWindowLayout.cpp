// The window-layout file "mwsettings.dat", the language and the removal of
// work folders.
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "CApplication.h"
#include "CGlobalSettings.h"
#include "InstanceTempDir.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLocale>
#include <QTranslator>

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

void MainWindow::removeFolderContents(QDir dir)
{
    InstanceTempDir::remove(dir.absolutePath());
}

// Texts set in code (Undo, Redo, the dashboard button, the recent entries)
// keep their language until they are set again.
void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QMainWindow::changeEvent(event);
}

// The program's languages are embedded as ":/lang/<code>"; any other code
// looks for the system locale's file among the installed translations.
// Qt's own dialogs and buttons follow the same language. Installing the
// translator again sends the language change.
bool MainWindow::loadLanguage(QString code)
{
    static const QStringList embedded = {"en", "fr", "de", "it", "es", "ja", "ru"};
    const bool isEmbedded = embedded.contains(code);
    const QString file = isEmbedded
                             ? ":/lang/" + code
                             : CGlobalSettings::getTranslationsDir() + "zuruduvudedadudoro_" + QLocale::system().name();
    CApplication* application = CApplication::getInstance();
    QTranslator* translator = application->getTranslator(0);
    QCoreApplication::removeTranslator(translator);
    translator->load(file);
    application->loadQtTranslations(isEmbedded ? code : CApplication::languageCode(QStringLiteral("sys")));
    QCoreApplication::installTranslator(translator);
    return true;
}

void MainWindow::onSetNewLanguage(QString langName)
{
    const bool ok = loadLanguage(langName);
    emit SetLanguage(ok, langName);
}
