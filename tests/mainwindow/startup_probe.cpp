// Runs the program's start-up and shutdown; closes the window shortly after it
// is shown. "--no-gl" takes the path of a machine without OpenGL 1.5;
// "--shown" prints the first menu's title and the quick settings pop-up's
// layer height set to 0.2, as "shown: <title>|<layer height>". Debug mode's
// message box comes at once; each message box closed is printed as
// "message box: information, OK|<title>|<text>" ("other" for another kind).
#include "app/ProgramStart.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QMenuBar>
#include <QMessageBox>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    StartOptions<MainWindow> options;
    const bool shown = argc > 1 && std::strcmp(argv[1], "--shown") == 0;
    if (argc > 1 && std::strcmp(argv[1], "--no-gl") == 0)
        options.hasOpenGL15 = [] { return false; };
    options.debugMessageDelayMs = 0;
    options.onShown = [shown](MainWindow& window) {
        if (shown) {
            auto* layer =
                window.findChild<QWidget*>("SettingsForm2")->findChild<QDoubleSpinBox*>("doubleSpinBoxLayerThickness");
            layer->setValue(0.2);
            const QString line = window.menuBar()->actions().first()->text() + '|' + layer->cleanText();
            std::printf("shown: %s\n", line.toUtf8().constData());
            std::fflush(stdout);
        }
        // A diagnostic sent while the window is taken down, after the log is closed.
        QObject::connect(&window, &QObject::destroyed, [] { qDebug() << "window destroyed"; });
        auto* dismiss = new QTimer(&window);
        QObject::connect(dismiss, &QTimer::timeout, [] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                const bool informationOk =
                    box->icon() == QMessageBox::Information && box->standardButtons() == QMessageBox::Ok;
                const QString line =
                    QString(informationOk ? "information, OK" : "other") + '|' + box->windowTitle() + '|' + box->text();
                std::printf("message box: %s\n", line.toUtf8().constData());
                std::fflush(stdout);
            }
            modal->close();
        });
        dismiss->start(100);
        QTimer::singleShot(300, &window, [&window] {
            qDebug() << "probe closing";
            window.close();
        });
    };
    return runProgram<MainWindow>(argc, argv, options);
}
