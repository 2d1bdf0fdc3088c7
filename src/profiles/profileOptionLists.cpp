/*
 * Fills the static option lists from compiled-in texts or from a text file of key lines, and
 * renders such a file from the lists. Reading and writing share the ordered key table of
 * otherLines(), while the support type line is handled separately ahead of it. The material line
 * differs in kind: on input its table is split into six parallel column strings, and on output the
 * compiled-in table is written instead of the columns. The lists are plain static strings without
 * locking, so loading and use have to be kept from overlapping across threads.
 */
#include "profiles/profileOptionLists.h"

#include <QObject>
#include <QStringList>
#include <QTextStream>

#include <vector>

QString profileOptionLists::supportTypes;
QString profileOptionLists::supportTypesEngine;
QString profileOptionLists::platformAdhesionTypes;
QString profileOptionLists::platformAdhesionTypesEngine;
QString profileOptionLists::sectionalShapes;
QString profileOptionLists::combingTypes;
QString profileOptionLists::combingTypesEngine;
QString profileOptionLists::structureTypes;
QString profileOptionLists::structureTypesEngine;
QString profileOptionLists::infillTypes;
QString profileOptionLists::infillTypesEngine;
QString profileOptionLists::materialsEngine;
QString profileOptionLists::materialNames;
QString profileOptionLists::materialPrintTemperatures;
QString profileOptionLists::materialBedTemperatures;
QString profileOptionLists::materialCostsPerKg;
QString profileOptionLists::materialCostsPerMetre;
QString profileOptionLists::materialDensities;

namespace {

// Used both to split table rows and to join column entries. Its length of two characters is what
// the chop(2) in setMaterialColumns() relies on.
const QString kSeparator = QStringLiteral("; ");
const QString kSupportTypeKey = QStringLiteral("$Support Type: ");
const QString kMaterialKey = QStringLiteral("$Material: ");

struct listLine
{
    // The key ends in ": ", which keeps a short key from matching its longer sibling: "$Infill
    // Type: " does not occur in "$Infill Type Private: ".
    QString key;
    QString* list; // null for the material table line
};

// Key lines of the option-list file after "$Support Type: ", in file order.
const std::vector<listLine>& otherLines()
{
    using L = profileOptionLists;
    // Built on the first call. It holds addresses of the static lists, not their texts, so later
    // changes to a list are seen through it.
    static const std::vector<listLine> lines = {
        {QStringLiteral("$Support Type Private: "), &L::supportTypesEngine},
        {QStringLiteral("$Platform Adhesion Type: "), &L::platformAdhesionTypes},
        {QStringLiteral("$Platform Adhesion Type Private: "), &L::platformAdhesionTypesEngine},
        {QStringLiteral("$Sectional Shape: "), &L::sectionalShapes},
        {QStringLiteral("$Enable Combing: "), &L::combingTypes},
        {QStringLiteral("$Enable Combing Private: "), &L::combingTypesEngine},
        {QStringLiteral("$Structure Type: "), &L::structureTypes},
        {QStringLiteral("$Structure Type Private: "), &L::structureTypesEngine},
        {kMaterialKey, nullptr},
        {QStringLiteral("$Material Private: "), &L::materialsEngine},
        {QStringLiteral("$Infill Type: "), &L::infillTypes},
        {QStringLiteral("$Infill Type Private: "), &L::infillTypesEngine},
    };
    return lines;
}

} // namespace

QString profileOptionLists::materialTable()
{
    // Each row is name, print temperature, bed temperature, cost per kg, cost per metre, density.
    // A translation has to keep the commas and the "; " between rows, because setMaterialColumns()
    // splits on them.
    return QObject::tr("PLA,215,60,25,0,1240; PLA - HR,240,60,25,0,1240; PETG,0,0,25,0,1270; "
                       "PP,215,60,40,0,900; ABS,240,110,25,0,1040; PC,260,110,40,0,1300; "
                       "PA-CF,260,60,40,0,1190; PVA,215,60,40,0,1190; Hips,0,0,35,0,1030");
}

void profileOptionLists::loadCompiledIn()
{
    supportTypes = QObject::tr("None; Everywhere; Touching buildplate");
    supportTypesEngine = QStringLiteral("none; everywhere; buildplate");
    platformAdhesionTypes = QObject::tr("None; Brim; Raft");
    platformAdhesionTypesEngine = QObject::tr("skirt; brim; raft");
    sectionalShapes = QObject::tr("triangle; square; hexagon; circle");
    combingTypes = QObject::tr("Off; All; No Skin");
    combingTypesEngine = QObject::tr("off; all; noskin");
    structureTypes = QObject::tr("Grid; Lines; Triangles; Concentric; Concentric 3D; Zig Zag; Cross");
    structureTypesEngine = QStringLiteral("grid; lines; triangles; concentric; concentric_3d; zigzag; cross");
    infillTypes = QObject::tr("Grid; Lines; Triangles; Tri-Hexagon; Cubic; Cubic Subdivision; Octet; "
                              "Quarter Cubic; Concentric; Concentric 3D; Zig Zag; Cross; Cross 3D");
    // Position is the only link to the display list above: "Octet" and "tetrahedral" are both at
    // index 6. Insert, remove or reorder entries in both lists together.
    infillTypesEngine = QStringLiteral("grid; lines; triangles; trihexagon; cubic; cubicsubdiv; tetrahedral; "
                                       "quarter_cubic; concentric; concentric_3d; zigzag; cross; cross_3d");
    materialsEngine = QStringLiteral("PLA; PLA - HR; PETG; PP; ABS; PC; PA-CF; PVA; Hips");
    setMaterialColumns(materialTable());
}

void profileOptionLists::setMaterialColumns(const QString& table)
{
    // The order of these pointers has to match the order of the comma-separated values in a row,
    // since index k serves both.
    QString* columns[6] = {&materialNames,      &materialPrintTemperatures, &materialBedTemperatures,
                           &materialCostsPerKg, &materialCostsPerMetre,     &materialDensities};
    // The loop below appends, so without clearing, a second load would add its rows to the old
    // ones.
    for (QString* column : columns)
        column->clear();
    const QStringList rows = table.split(kSeparator);
    for (const QString& row : rows) {
        const QStringList values = row.split(QLatin1Char(','));
        // A short row is left out of all six columns at once, which keeps the columns aligned by
        // index. An empty table splits into one empty row and ends here, leaving the columns
        // empty. Values after the sixth are ignored.
        if (values.size() < 6)
            continue;
        for (int k = 0; k < 6; ++k)
            *columns[k] += values[k] + kSeparator;
    }
    // Drops the separator after the last entry: "PLA; PETG; " becomes "PLA; PETG".
    for (QString* column : columns) {
        if (!column->isEmpty())
            column->chop(2);
    }
}

void profileOptionLists::readFile(QTextStream* stream)
{
    while (!stream->atEnd()) {
        QString line = stream->readLine();
        // remove() edits line in place, so the loop below sees only the value: "$Support Type:
        // None; Brim" continues as "None; Brim", which holds no key.
        if (line.contains(kSupportTypeKey))
            supportTypes = line.remove(kSupportTypeKey);
        for (const listLine& entry : otherLines()) {
            if (!line.contains(entry.key))
                continue;
            line.remove(entry.key);
            if (entry.list)
                *entry.list = line;
            else
                setMaterialColumns(line);
            break;
        }
    }
}

QString profileOptionLists::fileText()
{
    // These opening lines contain no key, so readFile() passes over them.
    QString text = QStringLiteral("#Add comment\n\n");
    text += kSupportTypeKey + supportTypes + QLatin1Char('\n');
    for (const listLine& entry : otherLines())
        text += entry.key + (entry.list ? *entry.list : materialTable()) + QLatin1Char('\n');
    return text;
}
