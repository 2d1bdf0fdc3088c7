// The engine's definition files as the launcher reads them: the input, cut
// at "\n--\n", is a printer definition, its parent and its first extruder
// train; then a slice's command line is adapted with what they define
// (formulas evaluated, extruder values copied).
#include "fuzzInput.h"
#include "leakCheckPause.h"

#include "slicing/launcher/EngineArguments.h"
#include "slicing/launcher/EngineDefinitions.h"

#include <cstdlib>

// Each input overwrites the same three files, loads the first and adapts a command line to the
// result. Only the definitions vary between inputs; the arguments stay the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    static const char* const names[] = {"Korvalinder_Dual.def.json", "fdmprinter.def.json",
                                        "Korvalinder_Dual_extruder_left.def.json"};
    QByteArray rest = fuzzInput::bytes(data, size);
    // All three files are rewritten even when the input has fewer parts, so none keeps text from
    // an earlier input. For "A\n--\nB" the printer gets "A", its parent "B" and the extruder train
    // an empty file; text after a third separator is dropped.
    for (const char* name : names) {
        const int cut = rest.indexOf("\n--\n");
        const QByteArray part = cut < 0 ? rest : rest.left(cut);
        fuzzInput::file(QLatin1String(name), part.constData(), size_t(part.size()));
        // The 4 skips the separator itself: two line ends and two dashes.
        rest = cut < 0 ? QByteArray() : rest.mid(cut + 4);
    }
    const QString definition = fuzzInput::folder() + QLatin1Char('/') + QLatin1String(names[0]);
    EngineDefinitions definitions;
    {
        // Qt 5.15's JSON parser leaks the first value of a key an object repeats.
        const LeakCheckPause qtJsonLeaks;
        // The pause object dies with this block, so the arguments are adapted outside it.
        definitions.load(definition);
    }
    // Settings stand before any extruder, after -e0 and after -e1, and --next comes between two
    // models, so the adapter meets all of these positions in one run.
    const QStringList arguments = {"slice",
                                   "-v",
                                   "-p",
                                   "-j",
                                   definition,
                                   "-o",
                                   "out.gcode",
                                   "-s",
                                   "layer_height=0.2",
                                   "-s",
                                   "wall_line_count=3",
                                   "-s",
                                   "adhesion_type=raft",
                                   "-s",
                                   "support_type=none",
                                   "-s",
                                   "infill_pattern=concentric_3d",
                                   "-s",
                                   "machine_width=225",
                                   "-e0",
                                   "-s",
                                   "material_print_temperature=210",
                                   "-s",
                                   "infill_sparse_density=20",
                                   "-e1",
                                   "-s",
                                   "machine_nozzle_size=0.6",
                                   "-e0",
                                   "-l",
                                   "first.stl",
                                   "--next",
                                   "-e0",
                                   "-l",
                                   "second.stl"};
    const EngineRun run = adaptEngineArguments(arguments, definitions);
    // The first seven entries, from "slice" to "out.gcode", must come back unchanged and in order;
    // a shorter result differs too and aborts.
    if (run.arguments.mid(0, 7) != arguments.mid(0, 7))
        std::abort();
    return 0;
}
