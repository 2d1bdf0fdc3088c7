#pragma once

#include <QString>
#include <functional>

// A value of a setting formula: a number (booleans are 0 and 1) or a text.
struct FormulaValue
{
    bool isText = false;
    double number = 0;
    QString text;

    static FormulaValue fromNumber(double v)
    {
        FormulaValue r;
        r.number = v;
        return r;
    }
    static FormulaValue fromText(const QString& t)
    {
        FormulaValue r;
        r.isText = true;
        r.text = t;
        return r;
    }
    bool truth() const { return isText ? !text.isEmpty() : number != 0; }
};

// Evaluates the expression subset used by the setting formulas of the
// engine's definition files: numbers, quoted texts, setting names,
// arithmetic, comparisons, and/or/not, "a if c else b" and a few functions
// (max, min, abs, round, int, float, math.ceil/floor/sqrt/tan/radians,
// resolveOrValue, extruderValue, defaultExtruderPosition).
class SettingFormula
{
public:
    // Value of a setting name in the scope being evaluated.
    using Lookup = std::function<bool(const QString& key, FormulaValue* value)>;
    // Value of a setting in the scope of one extruder.
    using ExtruderLookup = std::function<bool(int extruder, const QString& key, FormulaValue* value)>;

    // Returns false when the formula uses something outside the subset or
    // names a setting that cannot be resolved.
    static bool evaluate(const QString& formula, const Lookup& lookup, const ExtruderLookup& extruderLookup,
                         FormulaValue* result);

    // Setting names the formula mentions, as bare names or quoted texts.
    static QStringList namesIn(const QString& formula);
};
