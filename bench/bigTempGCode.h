#pragma once

#include "app/CGlobalSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

// The engine's "temp.gcode" grown to 300 MB of moves below a header with the
// placeholders, written once per temporary folder; its path.
inline QString bigTempGCode()
{
    const QString temp = CGlobalSettings::tempDir + "/temp.gcode";
    if (QFileInfo(temp).size() >= 300000000)
        return temp;
    QFile file(temp);
    file.open(QIODevice::WriteOnly);
    file.write(";FLAVOR:Marlin\n;Print time: #P_TIME#\n;Filament used: #F_AMNT#m #F_WGHT#g\n");
    QByteArray block;
    for (int i = 0; i < 20000; ++i)
        block += QString("G1 X%1.25 Y%2.5 E%3.12345\n").arg(i % 200).arg(i % 150).arg(i).toLatin1();
    while (file.size() < 300000000)
        file.write(block);
    return temp;
}
