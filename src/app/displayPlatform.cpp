/*
 * Sets a pixmap attribute and picks xcb under Wayland, unless the environment already names a
 * platform.
 */
#include "app/displayPlatform.h"

#include <QCoreApplication>

void prepareDisplayPlatform()
{
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}
