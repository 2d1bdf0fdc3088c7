#include "preferenceLoader.h"

#include "CGlobalSettings.h"
#include "TextFiles.h"

#include <QStringList>
#include <QtDebug>

#include <functional>
#include <vector>

namespace {

// How a key's conversion bears on the outcome of a read.
enum class KeyGroup {
    Strict,   // result is the conversion; a failure stops reading
    Material, // stops reading when no strict number has converted yet
    Lenient,  // never counts
    Offset    // result is the conversion; reading goes on
};

// Stores a value text into a field; returns whether it converted.
using Store = std::function<bool(const QString&)>;

struct KeyEntry
{
    QString key;
    KeyGroup group;
    Store store;
};

Store intField(int& field)
{
    return [&field](const QString& value) {
        bool ok = false;
        field = value.toInt(&ok);
        return ok;
    };
}

Store boolField(bool& field)
{
    return [&field](const QString& value) {
        bool ok = false;
        field = value.toInt(&ok) != 0;
        return ok;
    };
}

Store floatField(float& field)
{
    return [&field](const QString& value) {
        bool ok = false;
        field = value.toFloat(&ok);
        return ok;
    };
}

Store textField(QString& field)
{
    return [&field](const QString& value) {
        field = value;
        return true;
    };
}

Store colourField(QColor& field)
{
    return [&field](const QString& value) {
        field = QColor(value);
        return field.isValid();
    };
}

QString key(const char* name)
{
    return QStringLiteral("$%1: ").arg(QLatin1String(name));
}

QString indexedKey(const char* name, int index)
{
    return QStringLiteral("$%1_%2: ").arg(QLatin1String(name)).arg(index);
}

// The keys in the order the reader looks for them.
std::vector<KeyEntry> readerKeys(preferenceSettings* r)
{
    std::vector<KeyEntry> keys = {
        {key("E_Step"), KeyGroup::Strict, intField(r->E_Step)},
        {key("MachineWidth"), KeyGroup::Strict, intField(r->MachineWidth)},
        {key("MachineDepth"), KeyGroup::Strict, intField(r->MachineDepth)},
        {key("MachineHeight"), KeyGroup::Strict, intField(r->MachineHeight)},
        {key("ExtruderCount"), KeyGroup::Strict, intField(r->ExtruderCount)},
        {key("HeatedBed"), KeyGroup::Strict, boolField(r->HeatedBed)},
        {key("HeadSizeXmin"), KeyGroup::Strict, floatField(r->HeadSizeXmin)},
        {key("HeadSizeYmin"), KeyGroup::Strict, floatField(r->HeadSizeYmin)},
        {key("HeadSizeXmax"), KeyGroup::Strict, floatField(r->HeadSizeXmax)},
        {key("HeadSizeYmax"), KeyGroup::Strict, floatField(r->HeadSizeYmax)},
        {key("GantryHeight"), KeyGroup::Strict, floatField(r->GantryHeight)},
        {key("Density"), KeyGroup::Material, textField(r->Density)},
        {key("CostKg"), KeyGroup::Material, textField(r->CostKg)},
        {key("CostM"), KeyGroup::Material, textField(r->CostM)},
        {key("SerilPort"), KeyGroup::Lenient, textField(r->SerilPort)},
        {key("Baudrate"), KeyGroup::Lenient, textField(r->Baudrate)},
        {key("GcodeFlavorType"), KeyGroup::Lenient, intField(r->GcodeFlavorType)},
        {key("MousePan"), KeyGroup::Lenient, intField(r->MousePan)},
        {key("MouseRotate"), KeyGroup::Lenient, intField(r->MouseRotate)},
        {key("MouseZoom"), KeyGroup::Lenient, intField(r->MouseZoom)},
        {key("MouseObjDrag"), KeyGroup::Lenient, intField(r->MouseObjDrag)},
        {key("MouseObjRot"), KeyGroup::Lenient, intField(r->MouseObjRot)},
        {key("Language"), KeyGroup::Lenient, textField(r->Language)},
        {key("UsingStyle"), KeyGroup::Lenient, boolField(r->UsingStyle)},
        {key("UsingDotDecimalMark"), KeyGroup::Lenient, boolField(r->UsingDotDecimalMark)},
        {key("DistanceBetweenPartsX"), KeyGroup::Lenient, intField(r->DistanceBetweenPartsX)},
        {key("DistanceBetweenPartsY"), KeyGroup::Lenient, intField(r->DistanceBetweenPartsY)},
        {key("DrawRectangleForAllParts"), KeyGroup::Lenient, boolField(r->DrawRectangleForAllParts)},
        {key("DebugMode"), KeyGroup::Lenient, boolField(r->DebugMode)},
        {key("LayerViewAnimation"), KeyGroup::Lenient, boolField(r->LayerViewAnimation)},
        {key("MouseObjScale"), KeyGroup::Lenient, intField(r->MouseObjScale)},
        {key("MouseObjMultipleSelection"), KeyGroup::Lenient, intField(r->MouseObjMultipleSelection)},
        {key("MouseObjMerge"), KeyGroup::Lenient, intField(r->MouseObjMerge)},
    };
    for (int i = 0; i < 5; ++i) {
        if (i < 3) {
            keys.push_back({indexedKey("ExtruderOffset_X", i), KeyGroup::Offset,
                            floatField(r->ExtruderOffset_X[i])});
            keys.push_back({indexedKey("ExtruderOffset_Y", i), KeyGroup::Offset,
                            floatField(r->ExtruderOffset_Y[i])});
        }
        keys.push_back({indexedKey("ModelColor", i), KeyGroup::Lenient,
                         colourField(r->ModelColor[i])});
    }
    return keys;
}

QString numberText(float value)
{
    return QString::number(double(value), 'g', 6);
}

QString boolText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString mouseText(int code)
{
    return QString::number(uint(code));
}

} // namespace

bool defaultPreferenceLoader::load(const QString& path, preferenceSettings* out)
{
    *out = preferenceSettings();
    return true;
}

void defaultPreferenceLoader::save(const QString& path, const preferenceSettings* record)
{
}

txtPreferenceLoader::txtPreferenceLoader()
{
    m_sExtension = QStringLiteral(".ampre");
}

bool txtPreferenceLoader::load(const QString& path, preferenceSettings* out)
{
    defaultPreferenceLoader::load(path, out);
    const bool ok = readFile(path, out);
    if (!ok)
        defaultPreferenceLoader::load(path, out);
    return ok;
}

void txtPreferenceLoader::save(const QString& path, const preferenceSettings* record)
{
    writeFile(path, record);
}

bool txtPreferenceLoader::readFile(const QString& path, preferenceSettings* out)
{
    QString text;
    if (!TextFiles::read(path, &text))
        return false;

    const std::vector<KeyEntry> keys = readerKeys(out);
    bool success = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        auto entry = keys.cbegin();
        while (entry != keys.cend() && !line.contains(entry->key))
            ++entry;
        if (entry == keys.cend())
            continue;

        const bool converted = entry->store(line.remove(entry->key));
        switch (entry->group) {
        case KeyGroup::Strict:
            success = converted;
            if (!success)
                return false;
            break;
        case KeyGroup::Material:
            if (!success)
                return false;
            break;
        case KeyGroup::Offset:
            success = converted;
            break;
        case KeyGroup::Lenient:
            break;
        }
    }
    return success;
}

bool txtPreferenceLoader::writeFile(const QString& path, const preferenceSettings* r)
{
    QString text = QStringLiteral("#Add comment\n\n");
    auto line = [&text](const QString& key, const QString& value) {
        text += key + value + QLatin1Char('\n');
    };
    line(key("E_Step"), QString::number(r->E_Step));
    line(key("MachineWidth"), QString::number(r->MachineWidth));
    line(key("MachineDepth"), QString::number(r->MachineDepth));
    line(key("MachineHeight"), QString::number(r->MachineHeight));
    line(key("ExtruderCount"), QString::number(r->ExtruderCount));
    line(key("HeatedBed"), boolText(r->HeatedBed));
    line(key("HeadSizeXmin"), numberText(r->HeadSizeXmin));
    line(key("HeadSizeYmin"), numberText(r->HeadSizeYmin));
    line(key("HeadSizeXmax"), numberText(r->HeadSizeXmax));
    line(key("HeadSizeYmax"), numberText(r->HeadSizeYmax));
    line(key("GantryHeight"), numberText(r->GantryHeight));
    line(key("Density"), r->Density);
    line(key("CostKg"), r->CostKg);
    line(key("CostM"), r->CostM);
    line(key("SerilPort"), r->SerilPort);
    line(key("Baudrate"), r->Baudrate);
    line(key("GcodeFlavorType"), QString::number(r->GcodeFlavorType));
    line(key("MousePan"), mouseText(r->MousePan));
    line(key("MouseRotate"), mouseText(r->MouseRotate));
    line(key("MouseZoom"), mouseText(r->MouseZoom));
    line(key("MouseObjDrag"), mouseText(r->MouseObjDrag));
    line(key("MouseObjRot"), mouseText(r->MouseObjRot));
    line(key("MouseObjScale"), mouseText(r->MouseObjScale));
    line(key("MouseObjMultipleSelection"), mouseText(r->MouseObjMultipleSelection));
    line(key("MouseObjMerge"), mouseText(r->MouseObjMerge));
    line(key("Language"), r->Language);
    line(key("UsingStyle"), boolText(r->UsingStyle));
    line(key("UsingDotDecimalMark"), boolText(r->UsingDotDecimalMark));
    line(key("DistanceBetweenPartsX"), QString::number(r->DistanceBetweenPartsX));
    line(key("DistanceBetweenPartsY"), QString::number(r->DistanceBetweenPartsY));
    line(key("DrawRectangleForAllParts"), boolText(r->DrawRectangleForAllParts));
    line(key("DebugMode"), boolText(r->DebugMode));
    line(key("LayerViewAnimation"), boolText(r->LayerViewAnimation));
    for (int i = 0; i < 3; ++i) {
        line(indexedKey("ExtruderOffset_X", i), numberText(r->ExtruderOffset_X[i]));
        line(indexedKey("ExtruderOffset_Y", i), numberText(r->ExtruderOffset_Y[i]));
    }
    for (int i = 0; i < 5; ++i)
        line(indexedKey("ModelColor", i), r->ModelColor[i].name());

    if (!TextFiles::writeAtomically(path, text)) {
        qDebug("Error writing preferences ");
        return false;
    }
    return true;
}

void preferenceLoader::loadPreference(const QString& path, preferenceSettings* out)
{
    txtPreferenceLoader loader;
    if (!loader.load(path, out) && m_bRewriteOnFailure)
        loader.writeFile(path, out);
}

void preferenceLoader::loadCurrentPreference(preferenceSettings* out)
{
    m_bRewriteOnFailure = true;
    loadPreference(CGlobalSettings::dataDir + QStringLiteral("/machine/curPreference"), out);
}

void preferenceLoader::loadDefaultPreference(preferenceSettings* out)
{
    m_bRewriteOnFailure = true;
    loadPreference(CGlobalSettings::dataDir + QStringLiteral("/machine/defPreference"), out);
}

void preferenceLoader::savePreference(const QString& path, const preferenceSettings* record)
{
    txtPreferenceLoader loader;
    loader.writeFile(path, record);
}

void preferenceLoader::saveCurrentPreference(const preferenceSettings* record)
{
    savePreference(CGlobalSettings::dataDir + QStringLiteral("/machine/curPreference"), record);
}
