#pragma once

#include "profiles/printSettingsFields.h"

#include <QStringList>

// Storage and text conversion of a settings field.
enum class FieldKind {
    Double,
    Int,
    Bool,
    BoolFromDouble, // bool, read as a number: true when not 0 (0.5 reads true)
    IntFromDouble   // int, read as a number and truncated toward zero
};

template <FieldKind K>
struct FieldStorage;
template <>
struct FieldStorage<FieldKind::Double>
{
    using type = double;
};
template <>
struct FieldStorage<FieldKind::Int>
{
    using type = int;
};
template <>
struct FieldStorage<FieldKind::Bool>
{
    using type = bool;
};
template <>
struct FieldStorage<FieldKind::BoolFromDouble>
{
    using type = bool;
};
template <>
struct FieldStorage<FieldKind::IntFromDouble>
{
    using type = int;
};

// Static facts of one field: one row of the field table.
struct FieldInfo
{
    const char* name;
    FieldKind kind;
    int keyOrder;
    double preset[3];
    double min;
    double max;
    bool hasLimits;
};

#define KORV_DECLARE_FIELD(name, kind, ...) FieldStorage<FieldKind::kind>::type name{};

// The records are filled by a loader before they are read; the zero
// initialisation only keeps fresh records defined.
struct baseSettings
{
    KORV_BASE_SETTINGS_FIELDS(KORV_DECLARE_FIELD)
};

// baseSettings::platformAdhesionType: the entries of the platform-adhesion list.
enum PlatformAdhesion : int { AdhesionSkirt = 0, AdhesionBrim = 1, AdhesionRaft = 2 };

// baseSettings::supportType without support; any other value is 1 + an entry
// of the support-type list past its "None".
constexpr int kNoSupport = 0;

struct advancedSettings
{
    KORV_ADVANCED_SETTINGS_FIELDS(KORV_DECLARE_FIELD)
};

struct expertSettings
{
    KORV_EXPERT_SETTINGS_FIELDS(KORV_DECLARE_FIELD)
};

// Support-rod settings: one record for the whole profile.
struct supportSettings
{
    KORV_SUPPORT_SETTINGS_FIELDS(KORV_DECLARE_FIELD)
};

#undef KORV_DECLARE_FIELD

static_assert(sizeof(bool) == 1, "settings flags are one byte");

// One extruder's view of a profile for the loaders. Owns nothing.
struct profileLoaderStruct
{
    baseSettings* pBaseSettings = nullptr;
    advancedSettings* pAdvancedSettings = nullptr;
    expertSettings* pExpertSettings = nullptr;
    supportSettings* pSupportSettings = nullptr;
    QStringList* pStartGCode = nullptr; // entry 0 one extruder, entry 1 two extruders
    QStringList* pEndGCode = nullptr;
    int iExtruder = 0; // 0 or 1
    int iMaterial = 0; // row of the materials table
};

// Field table access. settingsFields<R>::forEach(f, r...) calls
// f(const FieldInfo&, r.field...) for every field of R in declared order,
// passing the same field of each record given, so one loop can copy,
// compare, read or write whole records.
template <class Record>
struct settingsFields;

#define KORV_FIELD_INFO(name, kind, order, p0, p1, p2, mn, mx, lim)                                                    \
    FieldInfo                                                                                                          \
    {                                                                                                                  \
#name, FieldKind::kind, order, {p0, p1, p2 }, mn, mx, lim                                                      \
    }
#define KORV_VISIT_FIELD(name, ...) f(KORV_FIELD_INFO(name, __VA_ARGS__), records.name...);
#define KORV_COUNT_FIELD(...) +1

#define KORV_SETTINGS_FIELDS_TRAITS(Record, TABLE)                                                                     \
    template <>                                                                                                        \
    struct settingsFields<Record>                                                                                      \
    {                                                                                                                  \
        static constexpr int count = 0 TABLE(KORV_COUNT_FIELD);                                                        \
        template <class F, class... R>                                                                                 \
        static void forEach(F&& f, R&... records)                                                                      \
        {                                                                                                              \
            TABLE(KORV_VISIT_FIELD)                                                                                    \
        }                                                                                                              \
    };

KORV_SETTINGS_FIELDS_TRAITS(baseSettings, KORV_BASE_SETTINGS_FIELDS)
KORV_SETTINGS_FIELDS_TRAITS(advancedSettings, KORV_ADVANCED_SETTINGS_FIELDS)
KORV_SETTINGS_FIELDS_TRAITS(expertSettings, KORV_EXPERT_SETTINGS_FIELDS)
KORV_SETTINGS_FIELDS_TRAITS(supportSettings, KORV_SUPPORT_SETTINGS_FIELDS)

#undef KORV_SETTINGS_FIELDS_TRAITS
#undef KORV_COUNT_FIELD
#undef KORV_VISIT_FIELD
#undef KORV_FIELD_INFO

// True when any field of a differs from the same field of b; a NaN is
// never equal to anything.
bool differs(const baseSettings& a, const baseSettings& b);
bool differs(const advancedSettings& a, const advancedSettings& b);
bool differs(const expertSettings& a, const expertSettings& b);
bool differs(const supportSettings& a, const supportSettings& b);
