// The window-layout file "mwsettings.dat", the language and the removal of
// work folders.
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

#include "app/CApplication.h"
#include "app/CGlobalSettings.h"
#include "app/InstanceTempDir.h"
#include "app/RegularFile.h"
#include "app/TextFiles.h"
#include "app/screenArea.h"
#include "mainwindow/projectfiles/WindowLayoutFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QLocale>
#include <QTranslator>

QString MainWindow::windowSettingsPath() const
{
    return CGlobalSettings::dataDir + "/windows" + "/" + "mwsettings.dat";
}

bool MainWindow::saveWindowSettings(WriteFailure* failure)
{
    const QString path = windowSettingsPath();
    // Replaced, never written through.
    RegularFile::removeIrregular(path);
    QString reason;
    if (TextFiles::writeAtomically(path, WindowLayoutFile::encode(saveGeometry(), saveState(0)), &reason))
        return true;
    qDebug() << tr("Error writing to %1\n%2").arg(path, reason);
    if (failure)
        *failure = {path, reason};
    return false;
}

// The window, restored or of the form's size, is kept on the screen it
// opens on: a layout of a larger screen is bounded, one below the window's
// minimum, which would grow it off the screen, is damaged.
void MainWindow::restoreWindowSettings()
{
    const QSize formSize = size();
    readWindowSettings();
    setGeometry(fittedToArea(geometry(), availableAreaAt(geometry()), formSize, smallestSize(this)));
}

void MainWindow::readWindowSettings()
{
    const QString path = windowSettingsPath();
    QByteArray bytes;
    QString reason;
    const RegularFile::Status status = RegularFile::read(path, WindowLayoutFile::kMaxBytes, &bytes, &reason);
    if (status != RegularFile::Status::Ok && status != RegularFile::Status::TooLarge) {
        // A pipe, a device or a folder in its place is no layout, and said.
        const QString text = tr("Failed to open %1\n%2").arg(path, reason);
        if (status == RegularFile::Status::Irregular)
            qWarning().noquote() << text;
        else
            qDebug() << text;
        return;
    }
    QByteArray geometry, state;
    if (!WindowLayoutFile::decode(bytes, &geometry, &state) || !restoreGeometry(geometry) || !restoreState(state, 0))
        qDebug() << tr("Error reading %1").arg(path);
}

void MainWindow::removeFolderContents(QDir dir)
{
    InstanceTempDir::remove(dir.absolutePath());
}

// Texts set in code (Undo, Redo, the dashboard button, the recent entries)
// keep their language until they are set again; the printer tips follow at once.
void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        updatePrinterTips();
    }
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
