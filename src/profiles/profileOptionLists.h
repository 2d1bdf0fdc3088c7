#pragma once

#include <QString>

class QTextStream;

// The process-wide option lists of the settings forms and the engine
// arguments, each one string of entries joined by "; ". All start empty;
// they are filled from the option-list file "listsettings" or from the
// compiled-in texts. Display and engine forms line up entry by entry.
class profileOptionLists
{
public:
    static QString supportTypes;
    static QString supportTypesEngine;
    static QString platformAdhesionTypes;
    static QString platformAdhesionTypesEngine;
    static QString sectionalShapes;
    static QString combingTypes;
    static QString combingTypesEngine;
    static QString structureTypes;
    static QString structureTypesEngine;
    static QString infillTypes;
    static QString infillTypesEngine;
    static QString materialsEngine;
    // The six columns of the material table: names (the display form of
    // the material list), print and bed temperatures, costs per kg and per
    // metre, densities.
    static QString materialNames;
    static QString materialPrintTemperatures;
    static QString materialBedTemperatures;
    static QString materialCostsPerKg;
    static QString materialCostsPerMetre;
    static QString materialDensities;

    // The compiled-in materials table, through the translator.
    static QString materialTable();

    // Sets every list from the compiled-in texts, translated now.
    static void loadCompiledIn();

    // Reads the key lines of an option-list file; keys missing from it
    // leave their lists unchanged.
    static void readFile(QTextStream* stream);

    // The whole option-list file for the current lists; the material line
    // carries the compiled-in table.
    static QString fileText();

private:
    // Rebuilds the six material columns from a table text; rows with
    // fewer than six columns are skipped.
    static void setMaterialColumns(const QString& table);
};
