// Runs the program's start-up and shutdown; closes the window shortly after it
// is shown. "--no-gl" takes the path of a machine without OpenGL 1.5.
#include "MainWindow.h"
#include "ProgramStart.h"

#include <QDebug>
#include <cstring>

int main(int argc, char* argv[])
{
    StartOptions<MainWindow> options;
    if (argc > 1 && std::strcmp(argv[1], "--no-gl") == 0)
        options.hasOpenGL15 = [] { return false; };
    options.onShown = [](MainWindow& window) {
        // A diagnostic sent while the window is taken down, after the log is closed.
        QObject::connect(&window, &QObject::destroyed, [] { qDebug() << "window destroyed"; });
        QTimer::singleShot(300, &window, [&window] {
            qDebug() << "probe closing";
            window.close();
        });
    };
    return runProgram<MainWindow>(argc, argv, options);
}
