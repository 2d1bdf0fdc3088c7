// Keystrokes in the start/end G-code editor holding a 2,000-line template,
// wired to the profile watcher, the scene, the engine driver and the
// workspace as the main window wires it, with one object on the plate (run
// by scripts/bench.sh under Xvfb on one core). Each keystroke, with the
// events it posts, is timed in a pair with the same keystroke in a bare
// editor holding the same text. After the runs the median time of a
// keystroke is printed against its target, with the median ratio, and the
// median time until the idle pass has coloured the template's last line.
#include "app/CGlobalSettings.h"
#include "app/memoryPolicy.h"
#include "dialogs/CSyntaxHighlighter.h"
#include "editorWiring.h"
#include "requireGL.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr double kTargetMs = 5.0;

struct Editors
{
    Editors() : wiring(longTemplate(2000))
    {
        wiring.workspace.getStartEndForm()->show();
        bare.setLineWrapMode(QTextEdit::NoWrap);
        bare.setAcceptRichText(false);
        bare.setPlainText(longTemplate(2000));
        bare.resize(wiring.edit()->size());
        bare.show();
        if (!QTest::qWaitForWindowExposed(&bare) || !QTest::qWaitForWindowExposed(wiring.workspace.getStartEndForm()))
            std::abort();
    }

    EditorWiring wiring;
    QTextEdit bare;
};

std::unique_ptr<Editors> g_editors;

Editors& editors()
{
    if (!g_editors)
        g_editors.reset(new Editors);
    return *g_editors;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// One key pressed and released in the editor, and the events it posted.
double keystroke(QTextEdit* edit, Qt::Key key)
{
    const auto start = std::chrono::steady_clock::now();
    QTest::keyClick(edit, key, Qt::NoModifier);
    QCoreApplication::processEvents();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Keys typed at the cursor placed by place(), in turn.
template <typename Place>
void typing(benchmark::State& state, const std::vector<Qt::Key>& keys, Place place)
{
    Editors& e = editors();
    place(e.bare);
    place(*e.wiring.edit());
    std::vector<double> times, ratios;
    size_t n = 0;
    for (auto _ : state) {
        const Qt::Key key = keys[n++ % keys.size()];
        const double base = keystroke(&e.bare, key);
        const double time = keystroke(e.wiring.edit(), key);
        state.SetIterationTime(time);
        times.push_back(time * 1000);
        ratios.push_back(time / base);
    }
    state.counters["ms"] = median(times);
    state.counters["ratio"] = median(ratios);
}

void atFirstLineEnd(QTextEdit& edit)
{
    edit.moveCursor(QTextCursor::Start);
    edit.moveCursor(QTextCursor::EndOfLine);
}

void atStart(QTextEdit& edit)
{
    edit.moveCursor(QTextCursor::Start);
}

void BM_TypeLetter(benchmark::State& state)
{
    typing(state, {Qt::Key_A, Qt::Key_Backspace}, atFirstLineEnd);
}
BENCHMARK(BM_TypeLetter)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(400);

// "{" at the template's start changes the colours of all 2,000 lines; so
// does its removal.
void BM_TypeOpeningBrace(benchmark::State& state)
{
    typing(state, {Qt::Key_BraceLeft, Qt::Key_Backspace}, atStart);
}
BENCHMARK(BM_TypeOpeningBrace)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

// The same keys, each timed until the last line has its new colours.
void BM_OpeningBraceColoured(benchmark::State& state)
{
    Editors& e = editors();
    atStart(*e.wiring.edit());
    QSignalSpy done(e.wiring.edit()->document()->findChild<CSyntaxHighlighter*>(),
                    &CSyntaxHighlighter::highlightingDone);
    std::vector<double> times;
    size_t n = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(e.wiring.edit(), n++ % 2 ? Qt::Key_Backspace : Qt::Key_BraceLeft, Qt::NoModifier);
        if (!done.wait(10000))
            std::abort();
        const double time = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(time);
        times.push_back(time * 1000);
    }
    state.counters["coloured ms"] = median(times);
}
BENCHMARK(BM_OpeningBraceColoured)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

// Prints each run's median keystroke time against the target.
class KeystrokeReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.counters.count("coloured ms"))
                m_coloured.push_back({run.benchmark_name(), run.counters.at("coloured ms").value, 0});
            else
                m_rows.push_back({run.benchmark_name(), run.counters.at("ms").value, run.counters.at("ratio").value});
        }
    }

    void print() const
    {
        std::printf("\nMedian keystroke in ms (target %g ms on one core) and ratio to a bare editor:\n", kTargetMs);
        for (const Row& row : m_rows)
            std::printf("  %-50s %8.3f ms %8.2f x%s\n", row.name.c_str(), row.ms, row.ratio,
                        row.ms <= kTargetMs ? "" : "  over");
        std::printf("Median time in ms until the last line has its colours:\n");
        for (const Row& row : m_coloured)
            std::printf("  %-50s %8.3f ms\n", row.name.c_str(), row.ms);
    }

private:
    struct Row
    {
        std::string name;
        double ms;
        double ratio;
    };
    std::vector<Row> m_rows;
    std::vector<Row> m_coloured;
};

} // namespace

int main(int argc, char** argv)
{
    keepFreedMemory(); // as the program starts
    QTemporaryDir data;
    qputenv("KORVALINDER_DATA_DIR", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (!requireGL(argv[0]))
        return 1;
    CGlobalSettings::initFolders();
    benchmark::Initialize(&argc, argv);
    KeystrokeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    g_editors.reset();
    reporter.print();
    return 0;
}
