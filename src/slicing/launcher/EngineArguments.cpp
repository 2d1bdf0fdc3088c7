/*
 * Rewrites an engine command line so that settings which depend on the given ones are passed along
 * with them. The arguments are sorted into scopes, global, extruder and model, each pointing to
 * the scope it inherits from. Formulas touched by a scope's settings are then evaluated there, and
 * the results are inserted at that scope's place in the output. Along the way models that need a
 * converted or shifted copy are renamed and listed, and the plate and shift are worked out from
 * the machine settings.
 */
#include "slicing/launcher/EngineArguments.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "slicing/launcher/EngineDefinitions.h"
#include "slicing/launcher/SettingFormula.h"

namespace {

const QString kSet = QStringLiteral("-s");

struct Scope
{
    // Index into m_scopes of the scope to ask next; -1 ends the chain at the global scope.
    int parent = -1;
    QHash<QString, QString> given;
    // Keys whose formula has to be evaluated in this scope. The results go to values, or the key
    // to failed, so each is worked out once.
    QSet<QString> derived;
    QHash<QString, FormulaValue> values;
    QSet<QString> failed;
    // Keys being evaluated right now; meeting one again means the formulas form a cycle.
    QSet<QString> busy;
    // Position in m_out before any additions are inserted; -1 until parse() sets it.
    int insertAt = -1;
    QStringList additions;
};

// Serves a single run: m_out and m_extruderScope are filled but not cleared by run().
class Adapter
{
public:
    explicit Adapter(const EngineDefinitions& definitions) : m_defs(definitions) {}

    EngineRun run(const QStringList& arguments);

private:
    void parse(const QStringList& arguments, EngineRun* run);
    void copyExtruderKeys();
    void findDerived(int s);
    void addDerived(int s);
    bool inChain(int s, const QString& key) const;
    bool resolve(int s, const QString& key, FormulaValue* value, int depth);
    bool evaluateDerived(int s, const QString& key, FormulaValue* value, int depth);
    bool fromText(const QString& key, const QString& text, FormulaValue* value) const;
    bool format(const QString& key, const FormulaValue& value, QString* text) const;
    double number(const QString& key);

    const EngineDefinitions& m_defs;
    QList<Scope> m_scopes;           // 0 is the global scope
    QHash<int, int> m_extruderScope; // extruder number -> scope
    QStringList m_out;
};

EngineRun Adapter::run(const QStringList& arguments)
{
    EngineRun result;
    m_scopes.clear();
    m_scopes.append(Scope());
    parse(arguments, &result);
    // Copied keys count as given in the extruder scopes, so this must precede the search for
    // derived keys.
    copyExtruderKeys();
    // All scopes are searched before any formula is evaluated, because a formula may ask for the
    // value of an extruder whose scope comes later in the list.
    for (int s = 0; s < m_scopes.size(); ++s)
        findDerived(s);
    for (int s = 0; s < m_scopes.size(); ++s)
        addDerived(s);

    // Insert from the back so that earlier positions stay valid.
    QList<int> order;
    for (int s = 0; s < m_scopes.size(); ++s)
        order.append(s);
    std::sort(order.begin(), order.end(), [this](int a, int b) { return m_scopes[a].insertAt > m_scopes[b].insertAt; });
    for (int s : order) {
        const Scope& scope = m_scopes[s];
        // Inserting backwards at one fixed position keeps the order: "a=1" goes in first, then
        // "-s" in front of it.
        for (int i = scope.additions.size() - 1; i >= 0; --i)
            m_out.insert(scope.insertAt, scope.additions[i]);
    }
    result.arguments = m_out;

    result.endGCode = m_scopes[0].given.value(QStringLiteral("machine_end_gcode"));
    FormulaValue centred;
    const bool centreIsZero = resolve(0, QStringLiteral("machine_center_is_zero"), &centred, 0) && centred.truth();
    const bool anyShifted = std::any_of(result.modelCopies.cbegin(), result.modelCopies.cend(),
                                        [](const ModelCopy& c) { return c.shifted; });
    const double width = number(QStringLiteral("machine_width")), depth = number(QStringLiteral("machine_depth"));
    const double originX = centreIsZero ? -width / 2 : 0, originY = centreIsZero ? -depth / 2 : 0;
    // A plate of 200 by 100 runs from -100, -50 to 100, 50 when the centre is zero, and from 0, 0
    // to 200, 100 otherwise.
    result.plate = {originX, originY, originX + width, originY + depth};
    // Only shifted copies on a plate with its origin at the corner need the half-plate shift, 100
    // and 50 for a 200 by 100 plate.
    if (anyShifted && !centreIsZero) {
        result.shiftX = number(QStringLiteral("machine_width")) / 2;
        result.shiftY = number(QStringLiteral("machine_depth")) / 2;
    }
    return result;
}

// Walks the arguments once, writing them to m_out while noting which scope each setting belongs
// to. For "-s a=1 -e0 -s b=2 -l m.stl" the global additions go to position 2, the extruder's to 3
// and the model's to 7.
void Adapter::parse(const QStringList& arguments, EngineRun* run)
{
    const int groups = arguments.count(QStringLiteral("--next")) + 1;
    int group = 0;
    int current = 0;
    int lastExtruder = -1;
    // Only the first call counts: global additions belong before the first extruder, model or
    // "--next".
    const auto endGlobal = [this] {
        if (m_scopes[0].insertAt < 0)
            m_scopes[0].insertAt = m_out.size();
    };
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        bool isNumber = false;
        // "-e1" gives 1. A bare "-e" or "-ex" is no number and is passed on unchanged by the last
        // branch.
        const int extruder = a.startsWith(QLatin1String("-e")) ? a.midRef(2).toInt(&isNumber) : -1;
        if (a == kSet && i + 1 < arguments.size()) {
            const QString pair = arguments[++i];
            // Split at the first '=', so a value may hold more of them.
            const int eq = pair.indexOf('=');
            const QString key = eq < 0 ? pair : pair.left(eq);
            QString value = eq < 0 ? QString() : pair.mid(eq + 1);
            // The pair is neither passed on nor recorded, so the setting counts as not given.
            if (key == QLatin1String("support_type") && value == QLatin1String("none"))
                continue;
            if (value == QLatin1String("concentric_3d"))
                value = QStringLiteral("concentric");
            m_scopes[current].given.insert(key, value);
            m_out << kSet << (eq < 0 ? pair : key + "=" + value);
        } else if (isNumber && extruder >= 0) {
            endGlobal();
            m_out << a;
            // An extruder named again returns to its first scope, and its additions stay at the
            // first place.
            if (!m_extruderScope.contains(extruder)) {
                Scope scope;
                scope.parent = 0;
                scope.insertAt = m_out.size();
                m_extruderScope.insert(extruder, m_scopes.size());
                m_scopes.append(scope);
            }
            current = lastExtruder = m_extruderScope.value(extruder);
        } else if (a == QLatin1String("-l") && i + 1 < arguments.size()) {
            endGlobal();
            QString model = arguments[++i];
            // Models of every group but the last are shifted: with one "--next" there are two
            // groups, and only group 0 is.
            const bool shifted = group < groups - 1;
            if (shifted || isPipeModel(model)) {
                const QString copy = modelCopyName(model, shifted);
                run->modelCopies.append({model, copy, shifted});
                model = copy;
            }
            m_out << a << model;
            Scope scope;
            // A model inherits from the extruder named last before it, also across "--next", or
            // from the global scope when there was none.
            scope.parent = lastExtruder >= 0 ? lastExtruder : 0;
            scope.insertAt = m_out.size();
            current = m_scopes.size();
            m_scopes.append(scope);
        } else if (a == QLatin1String("--next")) {
            endGlobal();
            m_out << a;
            ++group;
            current = 0;
        } else if ((a == QLatin1String("-j") || a == QLatin1String("-o")) && i + 1 < arguments.size()) {
            m_out << a << arguments[++i];
        } else {
            m_out << a;
        }
    }
    endGlobal();
}

// Gives each extruder the global value of the per-extruder keys it does not set itself. The keys
// are sorted because the order of a QHash is arbitrary and the arguments should not vary with it.
void Adapter::copyExtruderKeys()
{
    const QHash<QString, QString>& global = m_scopes[0].given;
    QStringList keys;
    for (auto it = global.begin(); it != global.end(); ++it) {
        if (m_defs.extruderKeys.contains(it.key()))
            keys.append(it.key());
    }
    keys.sort();
    for (int s : m_extruderScope) {
        Scope& scope = m_scopes[s];
        for (const QString& key : keys) {
            if (scope.given.contains(key))
                continue;
            scope.given.insert(key, global.value(key));
            scope.additions << kSet << key + "=" + global.value(key);
        }
    }
}

bool Adapter::inChain(int s, const QString& key) const
{
    for (; s >= 0; s = m_scopes[s].parent) {
        if (m_scopes[s].given.contains(key))
            return true;
    }
    return false;
}

void Adapter::findDerived(int s)
{
    Scope& scope = m_scopes[s];
    // Repeats until a pass adds nothing, since a key can depend on a derived key that the hash
    // yields later. If c needs b and b needs the given a, but c is visited first, c is found in
    // the second pass. The set only grows, so the loop ends.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = m_defs.settings.begin(); it != m_defs.settings.end(); ++it) {
            const QString& key = it.key();
            // A value given here or in a parent scope always wins over its formula.
            if (it->formula.isEmpty() || scope.derived.contains(key) || m_defs.machineOverrides.contains(key)
                || inChain(s, key))
                continue;
            for (const QString& name : it->names) {
                // Only names changed in this very scope count; what a parent changed is derived
                // there and reached through the chain.
                if (scope.given.contains(name) || scope.derived.contains(name)) {
                    scope.derived.insert(key);
                    grew = true;
                    break;
                }
            }
        }
    }
}

void Adapter::addDerived(int s)
{
    QStringList keys = m_scopes[s].derived.values();
    keys.sort();
    for (const QString& key : keys) {
        FormulaValue value;
        QString text;
        // A key that cannot be evaluated or written as its type is left out without stopping the
        // others.
        if (evaluateDerived(s, key, &value, 0) && format(key, value, &text))
            m_scopes[s].additions << kSet << key + "=" + text;
    }
}

// Looks outward from scope s and takes the first one that gives or derives the key, then the
// default. A derived key is evaluated in the scope where it was found, so its names are looked up
// from there and not from the scope that asked.
bool Adapter::resolve(int s, const QString& key, FormulaValue* value, int depth)
{
    // Each nested formula adds two to the depth, one in the lookup and one below. A formula 32
    // levels under the one addDerived() starts runs at 64, and its own lookups fail at 65.
    if (depth > 64)
        return false;
    for (; s >= 0; s = m_scopes[s].parent) {
        const Scope& scope = m_scopes[s];
        const auto given = scope.given.constFind(key);
        if (given != scope.given.constEnd())
            return fromText(key, *given, value);
        if (scope.derived.contains(key))
            return evaluateDerived(s, key, value, depth + 1);
    }
    const QJsonValue d = m_defs.defaults.value(key);
    if (d.isBool()) {
        *value = FormulaValue::fromNumber(d.toBool() ? 1 : 0);
        return true;
    }
    if (d.isDouble()) {
        *value = FormulaValue::fromNumber(d.toDouble());
        return true;
    }
    if (d.isString())
        return fromText(key, d.toString(), value);
    return false;
}

bool Adapter::evaluateDerived(int s, const QString& key, FormulaValue* value, int depth)
{
    Scope& scope = m_scopes[s];
    if (scope.values.contains(key)) {
        *value = scope.values.value(key);
        return true;
    }
    // If a needs b and b needs a, the second request for a ends here instead of recursing without
    // end.
    if (scope.failed.contains(key) || scope.busy.contains(key) || depth > 64)
        return false;
    scope.busy.insert(key);
    const SettingFormula::Lookup lookup = [&](const QString& name, FormulaValue* v) {
        return resolve(s, name, v, depth + 1);
    };
    const SettingFormula::ExtruderLookup extruderLookup = [&](int extruder, const QString& name, FormulaValue* v) {
        // An extruder number that the arguments never named falls back to the global scope.
        return resolve(m_extruderScope.value(extruder, 0), name, v, depth + 1);
    };
    FormulaValue result;
    const bool ok = SettingFormula::evaluate(m_defs.settings.value(key).formula, lookup, extruderLookup, &result)
                    && (result.isText || std::isfinite(result.number));
    // The scope list does not grow while evaluating, so the reference holds.
    m_scopes[s].busy.remove(key);
    if (!ok) {
        m_scopes[s].failed.insert(key);
        return false;
    }
    m_scopes[s].values.insert(key, result);
    *value = result;
    return true;
}

bool Adapter::fromText(const QString& key, const QString& text, FormulaValue* value) const
{
    const QString type = m_defs.settings.value(key).type;
    // Texts stay texts even when they look like numbers, since format() accepts nothing else for
    // these types.
    if (type == QLatin1String("enum") || type == QLatin1String("str")) {
        *value = FormulaValue::fromText(text);
        return true;
    }
    if (type == QLatin1String("bool")) {
        const QString t = text.trimmed().toLower();
        if (t == QLatin1String("true") || t == QLatin1String("yes") || t == QLatin1String("on")) {
            *value = FormulaValue::fromNumber(1);
            return true;
        }
        if (t == QLatin1String("false") || t == QLatin1String("no") || t == QLatin1String("off")) {
            *value = FormulaValue::fromNumber(0);
            return true;
        }
    }
    // Also takes a bool written as "1" or "0". What does not parse, such as "0,2", is kept as text
    // rather than refused.
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    *value = ok ? FormulaValue::fromNumber(v) : FormulaValue::fromText(text);
    return true;
}

bool Adapter::format(const QString& key, const FormulaValue& value, QString* text) const
{
    const QString type = m_defs.settings.value(key).type;
    if (type == QLatin1String("enum") || type == QLatin1String("str")) {
        *text = value.text;
        return value.isText;
    }
    if (value.isText)
        return false;
    if (type == QLatin1String("bool")) {
        *text = value.truth() ? QStringLiteral("true") : QStringLiteral("false");
        return true;
    }
    if (type == QLatin1String("int") || type == QLatin1String("extruder")
        || type == QLatin1String("optional_extruder")) {
        *text = QString::number(std::llround(value.number));
        return true;
    }
    if (type == QLatin1String("float")) {
        *text = QString::number(value.number, 'g', 10);
        return true;
    }
    return false;
}

// Reads from the global scope; a key that is unknown, fails or holds text counts as 0.
double Adapter::number(const QString& key)
{
    FormulaValue v;
    return resolve(0, key, &v, 0) && !v.isText ? v.number : 0;
}

} // namespace

EngineRun adaptEngineArguments(const QStringList& arguments, const EngineDefinitions& definitions)
{
    Adapter adapter(definitions);
    return adapter.run(arguments);
}

bool isPipeModel(const QString& model)
{
    return model.endsWith(QLatin1String(".bin"));
}

QString modelCopyName(const QString& model, bool shifted)
{
    QString base = model;
    // Both endings have four characters. "a.STL" shifted becomes "a_shifted.stl" and "a.bin"
    // unshifted "a.stl". An unshifted "a.stl" would get its own name back, so parse() asks only
    // for shifted or pipe models.
    if (base.endsWith(QLatin1String(".stl"), Qt::CaseInsensitive) || isPipeModel(base))
        base.chop(4);
    return base + (shifted ? QStringLiteral("_shifted.stl") : QStringLiteral(".stl"));
}
