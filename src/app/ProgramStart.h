#pragma once

#include "app/CApplication.h"
#include "app/CGlobalSettings.h"
#include "app/DebugLog.h"

#include <QDebug>
#include <QGLFormat>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QTextCodec>
#include <QTimer>

#include <functional>

// Seams for the start-up sequence; the program uses the defaults.
template <class Window>
struct StartOptions
{
    // A platform without OpenGL (offscreen, no GLX) makes no context; asking it
    // for a version would crash.
    std::function<bool()> hasOpenGL15 = [] {
        QOpenGLContext probe;
        return probe.create() && QGLFormat::openGLVersionFlags().testFlag(QGLFormat::OpenGL_Version_1_5);
    };
    std::function<void(Window&)> onShown;
    // Debug mode's message box comes this long after the start.
    int debugMessageDelayMs = 3000;
};

// Start-up and shutdown in their fixed order: settings, application object,
// OpenGL check, debug log, main window, event loop, then everything in reverse.
template <class Window>
int runProgram(int& argc, char** argv, const StartOptions<Window>& options = {})
{
    if (QTextCodec::codecForLocale()->name() != "UTF-8")
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    qDebug() << "start";
    CGlobalSettings globalSettings;
    CGlobalSettings::loadSettings();
    CApplication app(argc, argv);
    if (!options.hasOpenGL15())
        return -1;

    if (app.m_bDebugMode) {
        const QString fileName = DebugLog::fileNameFor(CGlobalSettings::personalDocumentsFolder());
        qDebug() << fileName;
        if (DebugLog::open(fileName))
            CGlobalSettings::debugLogFileName = fileName;
    } else {
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    }

    int result = 0;
    {
        Window window;
        // Qt's own end with the last window is undone by any window shown
        // before it takes effect: a balloon, a box, a pop-up of a job's end.
        QObject::connect(&window, &Window::closed, &app, &QCoreApplication::quit);
        QTimer::singleShot(100, &window, SLOT(openFileOnStart()));
        if (app.m_bDebugMode)
            QTimer::singleShot(options.debugMessageDelayMs, &window, SLOT(onShowDebugModeMessage()));
        if (CGlobalSettings::bMaxmized)
            window.showMaximized();
        else
            window.show();
        if (options.onShown)
            options.onShown(window);
        result = app.exec();
        DebugLog::close();
    }
    return result;
}
