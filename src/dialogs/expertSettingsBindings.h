#pragma once

#include "app/typedSpinBox.h"
#include "profiles/printSettings.h"

#include <variant>
#include <vector>

class QCheckBox;
class QComboBox;
class Ui_ExpertConfig;

// Which control of the expert form edits which field of the two expert
// records: one row per field, in the record's order.
namespace expertBindings {

enum class Rule {
    Own,       // the left control edits the left record, the right one the right record
    Shared,    // one control, shown from the left record, written into both;
               // a right control, when given, shows the same value
    LeftOnly,  // the left control edits the left record; the right record keeps its value
    Selectors, // left record only, from the pages' extruder selectors (not a control)
    Untouched  // no control; both records keep their values
};

using Field = std::variant<int expertSettings::*, double expertSettings::*, bool expertSettings::*>;
using Control =
    std::variant<std::monostate, CTypedSpinBox * Ui_ExpertConfig::*, CTypedDoubleSpinBox * Ui_ExpertConfig::*,
                 QComboBox * Ui_ExpertConfig::*, QCheckBox * Ui_ExpertConfig::*>;

struct Row
{
    const char* name;
    Field field;
    Control left;
    Control right;
    Rule rule;
};

const std::vector<Row>& rows();

} // namespace expertBindings
