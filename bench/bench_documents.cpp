#include "documents/documentformat.h"
#include "editorbench.h"

#include <benchmark/benchmark.h>

#include <array>
#include <utility>

namespace {

constexpr int kParts = 200;

// 200 parts picked from the palette and placed on distinct cells of the field,
// as a user would: half of them make a table line (the table holds 110), every
// third turned once while carried, a few resistor values typed. Empty when the
// editor refused a step.
const kor::test::EditorBench* Circuit() {
    static kor::test::EditorBench bench;
    static const bool built = [] {
        const std::array<const char*, 10> kinds = {"RR1", "UU1", "RR1", "US1", "VD1",
                                                   "UX1", "AD1", "ZZ1", "ED1", "UG1"};
        for (int i = 0; i < kParts; ++i) {
            const kor::Twips left = 4000 + 800 * (i % 18);
            const kor::Twips top = 800 * (i / 18);
            const int part = bench.Pick(QLatin1String(kinds[i % kinds.size()]), left, top);
            if (i % 3 == 0) bench.Click(part, kor::editor::kRightButton);
            bench.Click(part);
            if (i % 10 == 2) {
                bench.Box(bench.Store().PartCount, kor::editor::ValueBox(1)).Text =
                    QStringLiteral("4.7");
            }
        }
        return bench.Store().PartCount == kParts && bench.prompter.told.isEmpty();
    }();
    return built ? &bench : nullptr;
}

void BM_WriteDocument(benchmark::State& state) {
    const kor::test::EditorBench* bench = Circuit();
    if (bench == nullptr) {
        state.SkipWithError("the editor refused a placement");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(kor::documents::WriteDocument(bench->form));
    state.counters["bytes"] =
        static_cast<double>(kor::documents::WriteDocument(bench->form).size());
}
BENCHMARK(BM_WriteDocument)->Unit(benchmark::kMicrosecond);

// What Load does once the file is in memory: read and check it whole, then
// re-create the parts.
void BM_ReadApplyDocument(benchmark::State& state) {
    const kor::test::EditorBench* bench = Circuit();
    if (bench == nullptr) {
        state.SkipWithError("the editor refused a placement");
        return;
    }
    const QByteArray bytes = kor::documents::WriteDocument(bench->form);
    kor::editor::Form1 form;
    kor::editor::BuildCatalog(form);
    for (auto _ : state) {
        kor::documents::ReadResult read = kor::documents::ReadDocument(bytes, form.Catalog);
        if (!read.Document) {
            state.SkipWithError("the document was refused");
            return;
        }
        kor::documents::ApplyDocument(form, std::move(*read.Document));
    }
    state.counters["elements"] = form.store.PartCount;
}
BENCHMARK(BM_ReadApplyDocument)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
