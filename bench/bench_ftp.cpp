// Cost of the FTP listing parser on a large mixed listing, against a pass that only decodes
// each line as Latin-1 and splits it at blanks.
#include "ftp/FtpListParser.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QList>
#include <QRandomGenerator>
#include <QStringList>

#include <cstdlib>
#include <ctime>

namespace {

// A listing of this many lines is generated from a fixed seed and run through the parser, and the
// time is set against one split pass over the same lines. The two parse benchmarks share
// parseListing and differ only in the state of TZ, which they set up before calling it. A pass
// counts as valid only if it yields one entry per line.
const int kLines = 100000;

// Unix lines with a year, with a time and links; DOS lines with sizes and folders.
QList<QByteArray> mixedListing()
{
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The fixed seed gives each benchmark the same lines, so their times can be compared.
    QRandomGenerator random(36);
    QList<QByteArray> lines;
    lines.reserve(kLines);
    for (int i = 0; i < kLines; ++i) {
        const QByteArray month = months[random.bounded(12)];
        // Days run from 01 to 28, which exist in every month.
        const QByteArray day = QByteArray::number(1 + random.bounded(28)).rightJustified(2, '0');
        const QByteArray name = "print_" + QByteArray::number(i) + ".gcode";
        // The five forms take turns, 20,000 lines each.
        switch (i % 5) {
        case 0:
            lines << "-rw-r--r--   1 rpc      rpc        " + QByteArray::number(random.bounded(1 << 24)) + " " + month
                         + " " + day + "  " + QByteArray::number(2015 + random.bounded(10)) + " " + name + "\r\n";
            break;
        case 1:
            lines << "-rw-r--r--   1 rpc      rpc        " + QByteArray::number(random.bounded(1 << 24)) + " " + month
                         + " " + day + " " + QByteArray::number(random.bounded(24)).rightJustified(2, '0') + ":"
                         + QByteArray::number(random.bounded(60)).rightJustified(2, '0') + " " + name + "\r\n";
            break;
        case 2:
            lines << "lrwxrwxrwx   1 rpc      rpc          12 " + month + " " + day + "  2021 link_" + name + " -> "
                         + name + "\r\n";
            break;
        case 3:
            // Month 01 to 09 and a two-digit year from 10 to 24, as bounded excludes its upper
            // limit.
            lines << "0" + QByteArray::number(1 + random.bounded(9)) + "-" + day + "-"
                         + QByteArray::number(10 + random.bounded(15)) + "  0" + QByteArray::number(random.bounded(10))
                         + ":15PM           " + QByteArray::number(random.bounded(1 << 24)) + " " + name + "\r\n";
            break;
        default:
            lines << "0" + QByteArray::number(1 + random.bounded(9)) + "-" + day
                         + "-19  11:05AM       <DIR>          folder_" + QByteArray::number(i) + "\r\n";
            break;
        }
    }
    return lines;
}

// Returns the number of fields so that the work has a result to keep. Runs of blanks count as one
// separator: a folder line gives four fields, the last still ending in the line break.
qint64 splitPass(const QList<QByteArray>& lines)
{
    qint64 fields = 0;
    for (const QByteArray& line : lines)
        fields += QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    return fields;
}

// The parser is new for each pass, so its construction and whatever it sets up on first use are
// part of the measured time.
qint64 parsePass(const QList<QByteArray>& lines)
{
    korvftp::FtpListParser parser;
    qint64 entries = 0;
    for (const QByteArray& line : lines) {
        korvftp::QUrlInfo info;
        entries += parser.parse(line, QString(), &info);
    }
    return entries;
}

void parseListing(benchmark::State& state)
{
    const QList<QByteArray> lines = mixedListing();
    QElapsedTimer timer;
    timer.start();
    benchmark::DoNotOptimize(splitPass(lines));
    const double baselineNs = double(timer.nsecsElapsed());
    qint64 parseNs = 0;
    for (auto _ : state) {
        timer.restart();
        if (parsePass(lines) != kLines)
            state.SkipWithError("a line was not parsed");
        parseNs += timer.nsecsElapsed();
    }
    state.SetItemsProcessed(state.iterations() * kLines);
    state.counters["lines/s"] = benchmark::Counter(double(state.iterations() * kLines), benchmark::Counter::kIsRate);
    // Mean time of a parse pass over that of the single split pass: 900 ms in 3 iterations against
    // 100 ms gives 3.
    state.counters["xSplitPass"] = double(parseNs) / double(state.iterations()) / baselineNs;
}

} // namespace

// As on a desktop: the process starts without TZ (the first parser may then name the zone).
static void BM_ParseListing_TzUnset(benchmark::State& state)
{
    // The library may call this function several times while it looks for an iteration count. The
    // static runs the lambda on the first call only, so a TZ set by a parser since then stays, as
    // it would in a running program.
    static const bool started = [] {
        unsetenv("TZ");
        tzset();
        return true;
    }();
    (void)started;
    parseListing(state);
}
BENCHMARK(BM_ParseListing_TzUnset)->Unit(benchmark::kMillisecond);

static void BM_ParseListing_TzSet(benchmark::State& state)
{
    const QByteArray before = qgetenv("TZ");
    // qgetenv returns an empty array for an unset variable as well as for an empty one, so this
    // flag decides whether TZ is put back or removed.
    const bool hadTz = qEnvironmentVariableIsSet("TZ");
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    parseListing(state);
    if (hadTz)
        setenv("TZ", before.constData(), 1);
    else
        unsetenv("TZ");
    // The C library keeps the zone it last read, so it must read the restored one again.
    tzset();
}
BENCHMARK(BM_ParseListing_TzSet)->Unit(benchmark::kMillisecond);

static void BM_DecodeAndSplitBaseline(benchmark::State& state)
{
    const QList<QByteArray> lines = mixedListing();
    for (auto _ : state)
        benchmark::DoNotOptimize(splitPass(lines));
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_DecodeAndSplitBaseline)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
