/*
 * Owns the settings records of two extruders and derives values from them: line widths and counts,
 * layer heights, mouse actions and material figures. Indexed access goes through extruderIndex,
 * which falls back to record 0. The materials live in a map keyed by name, which parseMaterialText
 * fills from the preference texts and the update methods write back to them. A change to
 * LayerHeight reaches other threads only after publishLayerHeights.
 */
#include "profiles/CProfile.h"

#include "profiles/profileLoader.h"

#include <QThread>
#include <QtDebug>

#include <climits>
#include <cmath>

namespace {

// Taken off the nozzle size before the wall is divided by it, so that rounding errors do not lose
// a line: 1.2 / 0.3999 is 3.0008 and truncates to 3, where a quotient just under 3 would give 2.
const double kEpsilon = 0.0001;
// A brim's first layer is this much higher, in millimetres.
const double kBrimFirstLayerExtra = 0.1;

// Truncation toward zero that saturates instead of overflowing; NaN gives 0.
int truncateToInt(double value)
{
    // The limits are tested before the cast because converting an out-of-range double or NaN to
    // int is undefined in C++.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

// A "name-value" entry: the name before the last "-", the value after it.
bool splitMaterialEntry(const QString& entry, QString* name, double* value)
{
    // Searching from the right keeps dashes inside the name: "PLA-CF-1.3" gives "PLA-CF" and 1.3.
    // A value that is not a number becomes 0, and an entry without a dash leaves both outputs
    // untouched.
    const int dash = entry.lastIndexOf(QLatin1Char('-'));
    if (dash < 0)
        return false;
    *name = entry.left(dash);
    *value = entry.mid(dash + 1).toDouble();
    return true;
}

QStringList displayMaterialNames()
{
    profileLoader loader;
    QStringList names;
    loader.getMaterialList(&names, false);
    return names;
}

} // namespace

CProfile::CProfile()
{
    for (int i = 0; i < 2; ++i) {
        m_vBaseSettings.append(new baseSettings);
        m_vAdvancedSettings.append(new advancedSettings);
        m_vExpertSettings.append(new expertSettings);
    }
    // Gives the atomics their first value, so that a read from another thread finds the default
    // height even before anyone edits the profile.
    publishLayerHeights();
}

CProfile::~CProfile()
{
    qDeleteAll(m_vBaseSettings);
    qDeleteAll(m_vAdvancedSettings);
    qDeleteAll(m_vExpertSettings);
}

// Checks the index against all three vectors, so one result can be used in each of them.
int CProfile::extruderIndex(int i) const
{
    return i >= 0 && i < m_vBaseSettings.size() && i < m_vAdvancedSettings.size() && i < m_vExpertSettings.size() ? i
                                                                                                                  : 0;
}

baseSettings* CProfile::getBaseSettings(int i)
{
    return m_vBaseSettings[extruderIndex(i)];
}

advancedSettings* CProfile::getAdvancedSettings(int i)
{
    return m_vAdvancedSettings[extruderIndex(i)];
}

expertSettings* CProfile::getExpertSettings(int i)
{
    return m_vExpertSettings[extruderIndex(i)];
}

// On the object's own thread the record is read directly and is current. Elsewhere the atomic copy
// is read, since the record may be changing at that moment. Relaxed order is enough because the
// float stands alone and guards no other data.
float CProfile::getLayerHeight(int i)
{
    const int e = extruderIndex(i);
    if (QThread::currentThread() == thread())
        return static_cast<float>(m_vBaseSettings[e]->LayerHeight);
    return m_aLayerHeight[e].load(std::memory_order_relaxed);
}

void CProfile::publishLayerHeights()
{
    for (int e = 0; e < 2; ++e)
        m_aLayerHeight[e].store(static_cast<float>(m_vBaseSettings[e]->LayerHeight), std::memory_order_relaxed);
}

float CProfile::getFilamentDiameter(int i)
{
    return static_cast<float>(getExpertSettings(i)->FilamentDiameter);
}

bool CProfile::isPrintPartsOneByOne()
{
    return getBaseSettings(0)->PrintPartsOneByOne;
}

float CProfile::getSupportAngle()
{
    return static_cast<float>(getExpertSettings(0)->SupportAngle);
}

int CProfile::getSupportDualExtrusionType()
{
    return getBaseSettings(0)->supportDualExtrusionType;
}

void CProfile::setProfileName(const QString& name)
{
    m_sProfileName = name;
}

QString CProfile::getProfileName()
{
    return m_sProfileName;
}

// Fits whole lines into the wall. With a 0.4 nozzle, a wall of 1.0 gives n = 2 and a width of 0.5.
// A wall of 0.7 gives n = 1, but 0.7 is above 1.5 * 0.4, so it is split into two lines of 0.35.
// With practically no wall the nozzle size is returned, as other lines use this width too.
double CProfile::getEdgeWidth(int i)
{
    const int e = extruderIndex(i);
    const double wall = m_vBaseSettings[e]->ShellThickness;
    const double nozzle = m_vAdvancedSettings[e]->NozzleSize;
    if (wall < 0.01)
        return nozzle;
    if (wall < nozzle)
        return wall;
    const int n = truncateToInt(wall / (nozzle - kEpsilon));
    if (n == 0)
        return nozzle;
    return wall / n > 1.5 * nozzle ? wall / (static_cast<double>(n) + 1.0) : wall / n;
}

// The initial thickness counts only when there are solid bottom layers; otherwise the first layer
// is as high as the others. With a brim, 0.3 becomes 0.4.
double CProfile::getFirstLayerHeight()
{
    const baseSettings& base = *m_vBaseSettings[0];
    if (base.BottomTopThickness <= 0)
        return base.LayerHeight;
    const double extra = base.platformAdhesionType == AdhesionBrim ? kBrimFirstLayerExtra : 0.0;
    return m_vAdvancedSettings[0]->InitialLayerThickness + extra;
}

int CProfile::getWallLineCount(int i)
{
    const int e = extruderIndex(i);
    const double wall = m_vBaseSettings[e]->ShellThickness;
    const double nozzle = m_vAdvancedSettings[e]->NozzleSize;
    if (wall < 0.01)
        return 0;
    if (wall < nozzle)
        return 1;
    int n = truncateToInt(wall / (nozzle - kEpsilon));
    if (n <= 0)
        n = 1;
    // The INT_MAX test keeps n + 1 from overflowing after truncateToInt has saturated.
    if (wall / n > 1.5 * nozzle && n < INT_MAX)
        return n + 1;
    return n;
}

int CProfile::getSolidLayerCount(int i)
{
    const baseSettings* base = m_vBaseSettings[extruderIndex(i)];
    const double divisor = base->LayerHeight - kEpsilon;
    // Written as a negation so that a NaN layer height also ends here, along with heights too
    // small to divide by.
    if (!(divisor > 0.0))
        return 1;
    const double layers = std::ceil(base->BottomTopThickness / divisor);
    if (std::isnan(layers))
        return 1;
    return truncateToInt(layers);
}

int CProfile::getMouseActionMask(int buttons, int modifiers)
{
    const unsigned int mods = static_cast<unsigned int>(modifiers);
    // Packs buttons and modifiers into one number, the form in which the bindings are stored. Qt's
    // Shift, 0x02000000, becomes 32 after the shift, so left button (1) with Shift is 33. Without
    // modifiers 16 is added, making a plain left button 17.
    const int code = buttons | (mods != 0 ? static_cast<int>(mods >> 20) : 16);
    const preferenceSettings& p = m_PreferenceSettings;
    const int bindings[] = {p.MousePan,
                            p.MouseRotate,
                            p.MouseZoom,
                            p.MouseObjDrag,
                            p.MouseObjRot,
                            p.MouseObjScale,
                            p.MouseObjMultipleSelection,
                            p.MouseObjMerge};
    int mask = 0;
    // Bindings that share a code set several bits at once; the order of the array fixes which bit
    // stands for which action.
    for (int bit = 0; bit < 8; ++bit) {
        if (code == bindings[bit])
            mask |= 1 << bit;
    }
    return mask;
}

QString CProfile::materialText(double materialProperties::*value) const
{
    return materialText(m_mMaterials, value);
}

QString CProfile::materialText(const QMap<QString, materialProperties>& materials, double materialProperties::*value)
{
    QString text;
    for (auto it = materials.cbegin(); it != materials.cend(); ++it)
        text += it.key() + QLatin1Char('-') + QString::number(it.value().*value, 'g', 6) + QStringLiteral("; ");
    // Removes the separator after the last entry; an empty map leaves the text empty.
    text.chop(2);
    return text;
}

QString CProfile::updateDensityText()
{
    m_PreferenceSettings.Density = materialText(&materialProperties::dDensity);
    return m_PreferenceSettings.Density;
}

QString CProfile::updateCostKgText()
{
    m_PreferenceSettings.CostKg = materialText(&materialProperties::dCostKg);
    return m_PreferenceSettings.CostKg;
}

QString CProfile::updateCostMText()
{
    m_PreferenceSettings.CostM = materialText(&materialProperties::dCostM);
    return m_PreferenceSettings.CostM;
}

void CProfile::setMaterialValues(const QStringList* names, const QList<double>* densities,
                                 const QList<double>* costsPerKg, const QList<double>* costsPerMetre)
{
    if (!names || names->size() == m_mMaterials.size())
        return;
    // A null or shorter value list counts as zeros, so callers may pass just the lists they have.
    const auto valueAt = [](const QList<double>* list, int i) { return list && i < list->size() ? list->at(i) : 0.0; };
    m_mMaterials.clear();
    for (int i = 0; i < names->size(); ++i) {
        materialProperties material;
        material.sName = names->at(i);
        material.dCostKg = valueAt(costsPerKg, i);
        material.dCostM = valueAt(costsPerMetre, i);
        material.dDensity = valueAt(densities, i);
        m_mMaterials.insert(material.sName, material);
    }
}

// Merges three texts into parallel lists. Density "PLA-1.24; ABS-1.04" with cost "PLA-20; PETG-25"
// yields PLA, ABS and PETG, where PETG has density 0 and ABS has cost 0. If no entry can be read,
// the current map stays.
void CProfile::parseMaterialText(const QString& density, const QString& costKg, const QString& costM)
{
    const QString separator = QStringLiteral("; ");
    QStringList names;
    QList<double> densities, costsPerKg, costsPerMetre;
    QString name;
    double value = 0.0;

    for (const QString& entry : density.split(separator)) {
        if (!splitMaterialEntry(entry, &name, &value))
            continue;
        names.append(name);
        densities.append(value);
        costsPerKg.append(0.0);
        costsPerMetre.append(0.0);
    }
    // A cost of a material the density text lacks adds it with zeros.
    const auto mergeCosts = [&](const QString& text, QList<double>* costs) {
        for (const QString& entry : text.split(separator)) {
            if (!splitMaterialEntry(entry, &name, &value))
                continue;
            const int i = names.indexOf(name);
            if (i >= 0) {
                (*costs)[i] = value;
                continue;
            }
            names.append(name);
            densities.append(0.0);
            costsPerKg.append(0.0);
            costsPerMetre.append(0.0);
            // costs is one of the two cost lists just extended, so this replaces its new zero
            // while the other keeps its own.
            costs->last() = value;
        }
    };
    mergeCosts(costKg, &costsPerKg);
    mergeCosts(costM, &costsPerMetre);

    if (!names.isEmpty())
        setMaterialValues(&names, &densities, &costsPerKg, &costsPerMetre);
}

// Material is an index into the displayed names, while the map is keyed by name, so names must
// come in display order. The pointer leads into m_mMaterials and must not be kept across a change
// of the map.
const materialProperties* CProfile::materialOfExtruder(int n, const QStringList& names)
{
    const int m = getBaseSettings(n - 1)->Material;
    if (m < 0 || m >= names.size())
        return nullptr;
    const auto it = m_mMaterials.constFind(names.at(m));
    return it != m_mMaterials.constEnd() ? &it.value() : nullptr;
}

double CProfile::getMaterialDensity(int n)
{
    const materialProperties* material = materialOfExtruder(n, displayMaterialNames());
    return material ? material->dDensity : 0.0;
}

double CProfile::getMaterialCostKg(int n)
{
    const materialProperties* material = materialOfExtruder(n, displayMaterialNames());
    return material ? material->dCostKg : 0.0;
}

double CProfile::getMaterialCostM(int n)
{
    const QStringList names = displayMaterialNames();
    for (const QString& name : names)
        qDebug() << name;
    const materialProperties* material = materialOfExtruder(n, names);
    return material ? material->dCostM : 0.0;
}
