#pragma once

#include <QStringList>

// Files named on the command line or dropped on the window, sorted by type:
// models (".stl") and projects (".kvpro"); other files are left out.
struct StartFiles
{
    QStringList models;
    QStringList projects;

    // Sorts one path in by its type.
    void add(const QString& path);
};

// After "-o", every argument not beginning with "-" names a file, until an
// argument beginning with "-"; a later "-o" collects again. The first entry
// is the program's path.
StartFiles commandLineFiles(const QStringList& arguments);
