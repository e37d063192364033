#include "calc/calculate.h"

#include "circuitbuilder.h"

#include <benchmark/benchmark.h>

namespace {

// Any message means the run measured a refusal instead of a calculation.
class CountingPrompter : public kor::Prompter {
public:
    int told = 0;
    bool AskOkCancel(const QString&) override { return true; }
    void Tell(const QString&) override { ++told; }
};

template <class Place>
void Run(benchmark::State& state, Place place) {
    kor::editor::Form1 form;
    kor::editor::BuildCatalog(form);
    kor::test::CircuitBuilder builder(form);
    place(builder);
    CountingPrompter prompter;
    for (auto _ : state) kor::calc::Calculate(form, prompter);
    if (prompter.told > 0) state.SkipWithError("the circuit was refused");
    state.counters["poles"] = static_cast<double>(form.PoleList.size() - 1);
}

// Ladders with long wire runs, a resistor or a voltmeter on every rung.
void BM_CalculateLadder(benchmark::State& state) {
    Run(state,
        [&](kor::test::CircuitBuilder& b) { b.PlaceLadder(static_cast<int>(state.range(0))); });
}
BENCHMARK(BM_CalculateLadder)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// 200 parts, nearly all four-pole crosses: close to the most pole rows a circuit can have.
void BM_CalculateCrossRail(benchmark::State& state) {
    Run(state, [](kor::test::CircuitBuilder& b) { b.PlaceCrossRail(); });
}
BENCHMARK(BM_CalculateCrossRail)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
