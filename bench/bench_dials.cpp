// Repaint cost of the dashboard's dials after a value change, and the round
// menu's rebuild on resize; rendered offscreen into an image. The baseline is
// an empty widget of the same size rendered the same way.
#include "dashboard/CBlinkLedControl.h"
#include "dashboard/CPreheatBar.h"
#include "dashboard/CProgressBar.h"
#include "dashboard/CRoundButtons.h"
#include "dashboard/CTemperatureBar.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QResizeEvent>

#include <functional>

// The repaint benchmarks build a widget that is never shown, size it and hand it to renderLoop,
// with a callback that alternates between two states or, for the baseline, does nothing. The loop
// times the state change, the clearing of the image and the drawing together, so a dial's own cost
// is its time less the baseline's at the same size. The menu's resize benchmark has its own loop,
// as it calls no render.
static void initPictures()
{
    // Q_INIT_RESOURCE declares a symbol of the global namespace, so it has to stay outside the
    // unnamed namespace below.
    Q_INIT_RESOURCE(pictures);
}

namespace {

// Renders the widget after each change, `change` getting the iteration's parity.
void renderLoop(benchmark::State& state, QWidget& widget, const std::function<void(bool)>& change)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    widget.render(&image); // delivers the first resize
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;
        change(odd);
        // Clears what the last iteration drew, as render paints over the image; the baseline pays
        // for this fill too.
        image.fill(Qt::transparent);
        widget.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Baseline(benchmark::State& state)
{
    QWidget widget;
    widget.resize(int(state.range(0)), int(state.range(0)));
    renderLoop(state, widget, [](bool) {});
}
BENCHMARK(BM_Baseline)->Arg(130)->Arg(164)->Arg(280)->Arg(408)->Unit(benchmark::kMicrosecond);

void BM_RingGauge(benchmark::State& state)
{
    CProgressBar bar;
    bar.resize(int(state.range(0)), int(state.range(0)));
    renderLoop(state, bar, [&](bool odd) { bar.setValue(odd ? 37 : 71); });
}
BENCHMARK(BM_RingGauge)->Arg(130)->Arg(164)->Unit(benchmark::kMicrosecond);

void BM_ColourRing(benchmark::State& state)
{
    CTemperatureBar2 bar;
    bar.resize(int(state.range(0)), int(state.range(0)));
    bar.setTextFormat("TEMPERATURE\n%1 %2");
    bar.setRange(0, 300);
    renderLoop(state, bar, [&](bool odd) { bar.setValue(odd ? 190 : 210); });
}
BENCHMARK(BM_ColourRing)->Arg(130)->Arg(164)->Unit(benchmark::kMicrosecond);

void BM_PreheatRing(benchmark::State& state)
{
    CPreheatBar bar;
    bar.resize(int(state.range(0)), int(state.range(0)));
    bar.setTitle("LEFT");
    bar.setMaximum(200);
    // 150 and 151 of 200 are 75 and 75.5 percent, so the value changes each time but only by a
    // small step.
    renderLoop(state, bar, [&](bool odd) { bar.setValue(odd ? 150 : 151); });
}
BENCHMARK(BM_PreheatRing)->Arg(130)->Arg(164)->Unit(benchmark::kMicrosecond);

void BM_RoundMenuRepaint(benchmark::State& state)
{
    CRoundButtons menu;
    menu.resize(408, 408);
    renderLoop(state, menu, [&](bool odd) { menu.setButtonEnabled(3, odd, true); });
}
BENCHMARK(BM_RoundMenuRepaint)->Unit(benchmark::kMicrosecond);

void BM_RoundMenuResize(benchmark::State& state)
{
    CRoundButtons menu;
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;
        const QSize size(odd ? 408 : 407, odd ? 408 : 407);
        // Built before the resize, while menu.size() is still the old size. A hidden widget gets
        // no resize event at once, so it is sent by hand to run the handler in each iteration.
        QResizeEvent event(size, menu.size());
        menu.resize(size);
        QApplication::sendEvent(&menu, &event);
    }
}
BENCHMARK(BM_RoundMenuResize)->Unit(benchmark::kMillisecond);

void BM_LedRing(benchmark::State& state)
{
    CBlinkLedControl led;
    led.resize(280, 280);
    renderLoop(state, led, [&](bool odd) { led.setBlinkLed(odd ? 254 : 88, odd ? 130 : 172, odd ? 24 : 64); });
}
BENCHMARK(BM_LedRing)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initPictures();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
