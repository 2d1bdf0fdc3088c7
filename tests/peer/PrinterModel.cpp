/*
 * Keeps the printer's state as a map of named fields plus three moments in milliseconds, and
 * answers remote methods from it. No timer runs here: apply first calls advance, which works out
 * from the clock how far heating and countdowns have come, and then carries out the method on the
 * fields. The state consists of plain values, so a copy of the object is a full snapshot, which
 * RpcService uses to undo a method.
 */
#include "PrinterModel.h"

#include "Transcript.h"

#include <QStringList>

#include <algorithm>

namespace {

// The nozzles that take part in the heating ramp; position i goes with the field heaterOn(i + 1).
// The third temperature, t3, is not ramped.
const QStringList kNozzles = {"t1", "t2"};

// These entries also fix which fields exist and their types: set accepts no other key and converts
// to the type found here. Writing 25.0 rather than 25 is what makes a temperature a double, and so
// gives it decimals in the JSON.
QVariantMap defaults(const QString& password)
{
    return {
        {"state", 0},
        {"state_str", QString("Idle")},
        {"programm", QString()},
        {"heating", false},
        {"t1", 25.0},
        {"t2", 25.0},
        {"t3", 25.0},
        {"heaterOn1", false},
        {"heaterOn2", false},
        {"heaterOn3", false},
        {"pre_t", 200.0},
        {"pre_t1", 200.0},
        {"pre_t2", 240.0},
        {"pre_t3", 210.0},
        {"red", 255u},
        {"green", 255u},
        {"blue", 255u},
        {"saved_red", 255u},
        {"saved_green", 255u},
        {"saved_blue", 255u},
        {"speed", 100},
        {"fan_speed", 0},
        {"printing_delayed", false},
        {"progress", 0},
        {"elapsed_time", 0},
        {"time_remains", 0},
        {"pos_x", 0.0},
        {"pos_y", 0.0},
        {"pos_z", 0.0},
        {"files0", QStringList{"cube.gcode", "vase.gcode"}},
        {"files1", QStringList{"sd.gcode"}},
        {"dirs0", QStringList{"parts"}},
        {"dirs1", QStringList()},
        {"total_size", qulonglong(8000000000ull)},
        {"free_size", qulonglong(6000000000ull)},
        {"available_size", qulonglong(5000000000ull)},
        {"ret_str", QString("ok")},
        {"password", password},
    };
}

} // namespace

PrinterModel::PrinterModel(const QString& password) : m_password(password)
{
    reset();
}

void PrinterModel::reset()
{
    m_fields = defaults(m_password);
    // -1 means not running; advance takes a value of 0 or more as a clock reading.
    m_rampStartMs = m_delayEndMs = m_heatUntilMs = -1;
}

bool PrinterModel::set(const QVariantMap& fields, QString* error)
{
    // Fields are stored as the loop goes, in key order, so after a refusal the ones before it keep
    // their new values.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (!m_fields.contains(it.key())) {
            *error = "unknown field " + it.key();
            return false;
        }
        QVariant value = it.value();
        // Conversion lets a test pass a 64-bit size as text: "18446744073709551615" becomes an
        // exact qulonglong, while a JSON number would come through a double and lose digits.
        if (!value.convert(m_fields.value(it.key()).userType())) {
            *error = "bad value for " + it.key();
            return false;
        }
        m_fields.insert(it.key(), value);
    }
    return true;
}

bool PrinterModel::acceptsLogin(const QVariantMap& params) const
{
    // The password is compared with the field, so set can change it; reset brings back the one
    // given to the constructor.
    return params.value("login").toString() == "rpc"
           && params.value("password").toString() == m_fields.value("password").toString();
}

void PrinterModel::heatFor(int seconds)
{
    // The cast comes before the multiplication so that a large number of seconds does not overflow
    // int.
    m_heatUntilMs = Transcript::elapsedMs() + qint64(seconds) * 1000;
    m_fields["heating"] = true;
}

// Moves the ramp, the countdown of a delayed start and a timed heating on to now.
void PrinterModel::advance()
{
    // One clock reading serves all three parts, so they agree on what now is.
    const qint64 now = Transcript::elapsedMs();
    if (m_rampStartMs >= 0) {
        bool reached = true;
        for (int i = 0; i < kNozzles.size(); ++i) {
            // A nozzle whose heater is off does not hold up the end of the ramp.
            if (!m_fields.value(QString("heaterOn%1").arg(i + 1)).toBool())
                continue;
            const double target = m_fields.value(i == 0 ? "pre_t" : "pre_t1").toDouble();
            const double from = m_rampFrom.value(kNozzles[i]).toDouble();
            // The temperature is worked out from the start of the ramp and not from the last call,
            // so it does not matter how often advance runs. From 25 with a target of 200, half a
            // second gives 75 and the target is met after 1.75 s. A nozzle already above its
            // target is set to the target at once.
            const double t = std::min(target, from + kRampPerSecond * (now - m_rampStartMs) / 1000.0);
            m_fields[kNozzles[i]] = t;
            reached = reached && t >= target;
        }
        if (reached) {
            m_rampStartMs = -1;
            m_fields["heating"] = false;
        }
    }
    if (m_delayEndMs >= 0) {
        // Rounds up, so 1500 ms left is shown as 2 and 1 ms as 1; 0 appears only once the end is
        // reached. The max covers a call that comes long after the end.
        const qint64 left = std::max<qint64>(0, (m_delayEndMs - now + 999) / 1000);
        m_fields["time_remains"] = int(left);
        // The end of the countdown puts the printer in state 6, the same as a start without delay.
        if (left == 0) {
            m_delayEndMs = -1;
            m_fields["printing_delayed"] = false;
            m_fields["state"] = 6;
        }
    }
    if (m_heatUntilMs >= 0 && now >= m_heatUntilMs) {
        m_heatUntilMs = -1;
        m_fields["heating"] = false;
    }
}

QVariantMap PrinterModel::temperatures() const
{
    QVariantMap r;
    for (const char* key : {"t1", "t2", "t3", "heaterOn1", "heaterOn2", "heaterOn3", "heating", "state"})
        r.insert(key, m_fields.value(key));
    return r;
}

QVariantMap PrinterModel::preheatTargets(bool ok) const
{
    return {{"ok", ok},
            {"t", m_fields.value("pre_t")},
            {"t1", m_fields.value("pre_t1")},
            {"t2", m_fields.value("pre_t2")},
            {"t3", m_fields.value("pre_t3")}};
}

// The keys read and written are built from kind, which is "file" or "dir". With the default
// fields, kind "file", file_location 0 and file_ind 1 look in files0 and give "vase.gcode" with
// total_files 2. A location without a field gives an empty list, and an index outside the list
// gives ok false and no name.
QVariantMap PrinterModel::listing(const QString& kind, const QVariantMap& params) const
{
    const int location = params.value(kind + "_location").toInt();
    const QStringList names =
        m_fields.value(QString(kind == "file" ? "files%1" : "dirs%1").arg(location)).toStringList();
    const int index = params.value(kind + "_ind").toInt();
    const bool ok = index >= 0 && index < names.size();
    const QString plural = kind == "file" ? "total_files" : "total_dirs";
    QVariantMap r{
        {"ok", ok}, {kind + "_location", location}, {"cur_" + kind + "_index", index}, {plural, int(names.size())}};
    if (ok)
        r.insert(kind + "_name", names.at(index));
    return r;
}

QVariantMap PrinterModel::printing(const QVariantMap& params)
{
    // "start" is a flag, or a delay in seconds where 0 starts at once.
    const QVariant start = params.value("start");
    const bool delay = start.isValid() && start.userType() != QMetaType::Bool;
    // A start of 5 is both delayed and starting, 0 or true is starting alone, and -1, false or a
    // missing value is neither, so that stop and pause are then looked at.
    const bool delayed = delay && start.toLongLong() > 0;
    const bool starting = delay ? start.toLongLong() >= 0 : start.toBool();
    const bool stop = params.value("stop").toBool();
    const bool pause = params.value("pause").toBool();
    // The first that applies wins, in the order delay, start, stop, pause, though the reply
    // repeats the flags as they were asked.
    if (delayed) {
        m_delayEndMs = Transcript::elapsedMs() + start.toLongLong() * 1000;
        m_fields["printing_delayed"] = true;
        m_fields["time_remains"] = int(start.toLongLong());
    } else if (starting) {
        m_fields["state"] = 6;
    } else if (stop) {
        // Without this a countdown still running would later put the printer back in state 6.
        m_delayEndMs = -1;
        m_fields["printing_delayed"] = false;
        m_fields["state"] = 5;
    } else if (pause) {
        m_fields["state"] = 7;
    }
    return {{"ok", true}, {"start", starting}, {"stop", stop}, {"pause", pause}};
}

QVariantMap PrinterModel::apply(const QString& method, const QVariantMap& params, bool* known)
{
    // Must come before the method, so that replies show the present state and a change starts from
    // current values.
    advance();
    *known = true;
    const QVariantMap ok{{"ok", true}};
    if (method == "echo")
        return {{"ok", acceptsLogin(params)}};
    if (method == "get_temperature")
        return temperatures();
    if (method == "state")
        return {{"ok", true}, {"heating", m_fields.value("heating")}, {"state", m_fields.value("state")}};
    if (method == "dashboard_state") {
        // Starts from the temperature reply and then takes out the heater flags, which this reply
        // does not carry; the speed field goes out under the name print_speed.
        QVariantMap r = temperatures();
        for (const char* key :
             {"printing_delayed", "progress", "elapsed_time", "time_remains", "fan_speed", "programm", "state_str"})
            r.insert(key, m_fields.value(key));
        r.insert("print_speed", m_fields.value("speed"));
        r.insert("ok", true);
        for (const char* key : {"heaterOn1", "heaterOn2", "heaterOn3"})
            r.remove(key);
        return r;
    }
    // Positions are absolute, and a coordinate missing from the parameters moves that axis to 0.
    if (method == "move_axis") {
        for (const char* key : {"pos_x", "pos_y", "pos_z"})
            m_fields[key] = params.value(key).toDouble();
        return {{"ok", true},
                {"pos_x", m_fields.value("pos_x")},
                {"pos_y", m_fields.value("pos_y")},
                {"pos_z", m_fields.value("pos_z")}};
    }
    if (method == "move_to_home") {
        for (const char* key : {"pos_x", "pos_y", "pos_z"})
            m_fields[key] = 0.0;
        return ok;
    }
    if (method == "set_blink_led") {
        const bool restore = params.value("default").toBool();
        // The mask applies to the requested colour only and keeps its low eight bits, so 300
        // becomes 44; a restored colour is taken as saved.
        for (const QString key : {"red", "green", "blue"})
            m_fields[key] = restore ? m_fields.value("saved_" + key).toUInt() : params.value(key).toUInt() & 0xffu;
        return ok;
    }
    if (method == "get_blink_led")
        return {{"ok", true},
                {"red", m_fields.value("red")},
                {"green", m_fields.value("green")},
                {"blue", m_fields.value("blue")}};
    if (method == "save_blink_led") {
        for (const QString key : {"red", "green", "blue"})
            m_fields["saved_" + key] = m_fields.value(key);
        return ok;
    }
    if (method == "preheat_nozzle") {
        const int extruder = std::clamp(params.value("extruder").toInt(), 0, 1);
        const bool heating = params.value("heating").toBool();
        m_fields[QString("heaterOn%1").arg(extruder + 1)] = heating;
        m_fields["heating"] = heating;
        // The ramp starts again from the temperatures reached by now. Keeping the older starting
        // values with a new start moment would make a nozzle that is already warming fall back.
        m_rampFrom = temperatures();
        m_rampStartMs = heating ? Transcript::elapsedMs() : -1;
        return ok;
    }
    if (method == "get_preheat_temperature")
        return preheatTargets(true);
    if (method == "set_preheat_temperature") {
        const int extruder = std::clamp(params.value("extruder").toInt(), 0, 1);
        const int material = std::clamp(params.value("material").toInt(), 0, 2);
        // Material 0 has a target for each extruder, pre_t and pre_t1. Materials 1 and 2 use
        // pre_t2 and pre_t3 whichever extruder is named.
        const QString key = material == 0 ? (extruder == 0 ? "pre_t" : "pre_t1") : QString("pre_t%1").arg(material + 1);
        m_fields[key] = params.value("t").toDouble();
        return preheatTargets(true);
    }
    if (method == "set_speed") {
        m_fields["speed"] = params.value("speed").toInt();
        return {{"ok", true}, {"speed", m_fields.value("speed")}};
    }
    if (method == "set_fan_speed") {
        m_fields["fan_speed"] = params.value("speed").toInt();
        return ok;
    }
    if (method == "change_temperature") {
        const int extruder = std::clamp(params.value("extruder").toInt(), 0, 2);
        // Sets the reading itself, not a target: extruder 0 to 2 means t1 to t3, and numbers
        // outside that range are clamped.
        m_fields[QString("t%1").arg(extruder + 1)] = params.value("temperature").toDouble();
        return ok;
    }
    if (method == "execute_gcode")
        return {{"ok", true}, {"ret_str", m_fields.value("ret_str")}};
    if (method == "select_file") {
        m_fields["programm"] = params.value("file_name").toString();
        return ok;
    }
    if (method == "printing")
        return printing(params);
    if (method == "get_file_name")
        return listing("file", params);
    if (method == "get_dir_name")
        return listing("dir", params);
    if (method == "get_free_space")
        return {{"ok", true},
                {"dir_location", params.value("dir_location").toInt()},
                {"total_size", m_fields.value("total_size")},
                {"free_size", m_fields.value("free_size")},
                {"available_size", m_fields.value("available_size")}};
    // Nothing in the model changes; for the first three, RpcService closes the connection after
    // the reply.
    if (method == "shutdown" || method == "reboot" || method == "reset_main_board" || method == "reset_camera")
        return ok;
    *known = false;
    return {};
}
